#pragma once
// What follows from assuming one digit in one cell, by singles alone: the digit is placed and
// leaves the cell's peers, a cell left with one candidate takes it, a digit left with one place
// in a unit goes there; until nothing more follows or something breaks (a cell without
// candidates, a unit without a place for a digit it still needs).

#include <array>
#include <cstdint>

#include "hints/engine_grid.h"

namespace vexlo::hints {

struct Propagation {
  std::array<Mask, kCells> candidates{};      // afterwards; a placed cell holds its digit
  std::array<std::uint8_t, kCells> placed{};  // the digit the propagation placed, or 0
  int placements = 0;
  bool contradiction = false;
  int emptyCell = -1;    // the cell left without candidates
  int emptyUnit = -1;    // or the unit left without a place
  int missingDigit = 0;  // for that digit
};

class Propagator {
 public:
  // With `chainsOnly` a single follows only from one premise, as along a chain: a cell that
  // held two candidates in the grid, a digit that had two places in a unit.
  explicit Propagator(const std::array<Mask, kCells>& candidates, bool chainsOnly = false);

  // Fills `out` with what follows from "cell k is d" (k must hold d). The grid may change
  // between calls as long as no unit loses a digit it needs.
  void Assume(int k, int d, Propagation& out) const;
  // Fills `out` with what follows from the grid's own singles.
  void Settle(Propagation& out) const;

 private:
  // Runs the singles from the placements `first` (cell, digit) on.
  void Run(const int (*first)[2], int count, Propagation& out) const;

  const std::array<Mask, kCells>& base_;
  std::array<Mask, 27> needed_{};         // by unit: the digits it has not placed yet
  std::array<Mask, 27> hiddenSingles_{};  // by unit: the digits that may become hidden singles
  bool chainsOnly_;
};

}  // namespace vexlo::hints
