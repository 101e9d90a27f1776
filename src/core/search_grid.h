#pragma once
// The solver's working grid, kept digit by digit: for each digit and each band (three rows)
// a 27-bit mask of the cells that may still hold it, plus the cells not yet placed. A placed
// cell stays in its own digit's mask, so every digit always has exactly one cell per row,
// column and box in a solution. Working on whole bands at once lets one table look-up do
// the box-line reasoning of a digit inside a band (or stack of three columns). Fixed-size
// and copied by value, so the search allocates nothing.

#include <array>
#include <cstdint>
#include <string_view>

#include "core/search_level_namespace.h"

namespace vexlo::search {
inline namespace VEXLO_SEARCH_LEVEL {

using Mask = std::uint16_t;  // a set of digits: bit d-1 for digit d
inline constexpr Mask kAllDigits = 0x1FF;

constexpr Mask BitOf(int digit) { return static_cast<Mask>(1u << (digit - 1)); }
int DigitOfBit(Mask bit);

class SearchGrid {
 public:
  // All cells open with every candidate.
  void Reset();
  // Loads "1".."9" givens (other characters empty) and propagates. False when the givens
  // contradict each other or propagation finds no way on.
  bool Load(std::string_view givens);

  bool IsOpen(int cell) const { return (unsolved_[cell / 27] >> (cell % 27)) & 1; }
  int Remaining() const { return remaining_; }
  // An open cell's candidates, or a placed cell's digit.
  Mask Candidates(int cell) const;

  // Places `bit` in an open cell (or accepts it again in a cell holding it). False on a
  // contradiction; the grid is then unusable. Call Propagate afterwards.
  bool Place(int cell, Mask bit);
  // Keeps only the candidates in `mask` of a cell; false when none is left.
  bool Restrict(int cell, Mask mask);
  // Naked and hidden singles, a digit's box-line reasoning inside each band and stack, and
  // (with `triads`) the three digits of each place where a row or column crosses a box,
  // until nothing changes; false on a contradiction. Searches in a fixed order of cells,
  // which mostly meet solutions rather than dead ends, save time without the last rule.
  bool Propagate(bool triads = true);

  // An open cell with the fewest candidates (two when there is one); among equals the
  // first in row-major order, or the last one when `backwards`. -1 when none is open.
  int BranchCell(bool backwards) const;

  // A digit's rows in a band can pair with the band's boxes (one row to each box) in one
  // to six ways, and its columns in a stack with the stack's boxes likewise. Among the
  // three bands and three stacks, the one whose undecided digits have the fewest ways in
  // all, and in it a digit with the fewest, at least two: index 3 * (digit - 1) + band, or
  // 27 + 3 * (digit - 1) + stack, and those ways as a mask (bits 0..5); among equals the
  // first, or the last when `backwards`. Ways 0 when every digit has one way left
  // everywhere.
  struct WayChoice {
    int index;
    unsigned ways;
  };
  WayChoice FewestWays(bool backwards) const;
  // Keeps only the cells of one way (0..5) of a digit in a band or stack, given by its
  // index as above. Call Propagate afterwards.
  void KeepWay(int index, int way);

  // The first open cell in row-major order, or the last one when `fromEnd`; -1 when none.
  int FirstOpenCell(bool fromEnd) const;

  // 81 characters into `out`: digits, "0" for open cells.
  void WriteText(char* out) const;
  // Same cells placed and same candidates left; the bookkeeping of pending work is ignored.
  bool operator==(const SearchGrid& other) const {
    return cells_ == other.cells_ && unsolved_ == other.unsolved_;
  }

 private:
  bool PlaceDigit(int digit, int band, int pos);
  // Places the digit in several cells of one band at once.
  bool PlaceCells(int digit, int band, std::uint32_t placed);
  bool FilterBand(int index);
  bool NakedSingles(bool& placed);
  bool ColumnFilter(bool& placed);
  bool Triads();

  // [3 * (digit - 1) + band]: cells allowing the digit. Levels that work on all 27 masks
  // as two 16-lane words keep five empty slots after them (lane = index; dN = digit N+1,
  // bN = band N):
  //   word 0: d0b0 d0b1 d0b2 d1b0 d1b1 d1b2 ... d4b0 d4b1 d4b2 d5b0
  //   word 1: d5b1 d5b2 d6b0 d6b1 d6b2 ... d8b0 d8b1 d8b2  -  -  -  -  -
  static constexpr int kMaskSlots = VEXLO_SEARCH_VECTOR_BITS >= 512 ? 32 : 27;
  std::array<std::uint32_t, kMaskSlots> cells_;
  std::array<std::uint32_t, 3> unsolved_;  // per band: cells not yet placed
  // As cells_: the pairings of a digit's rows with a band's boxes that are left, and of its
  // columns with a stack's boxes (index 3 * (digit - 1) + stack).
  std::array<std::uint8_t, 27> ways_;
  std::array<std::uint8_t, 27> stackWays_;
  std::uint32_t dirty_;        // digit bands to filter again, by index into cells_
  std::uint32_t columnDirty_;  // digits (bit d-1) whose columns to check again
  int remaining_;              // number of open cells
};

}  // namespace VEXLO_SEARCH_LEVEL
}  // namespace vexlo::search
