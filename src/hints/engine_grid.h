#pragma once
// The hint engine's view of the grid: its own cell numbering, candidate masks and the fixed
// tables every technique shares.
//
// Engine index k = 9r + p, r the row (0..8, board rows A..I) and p a position that
// interleaves the columns: positions 0..8 are board columns 1, 4, 7, 2, 5, 8, 3, 6, 9.
// So p % 3 is the box column and p / 3 the column inside the box, and every unit is an
// arithmetic run of nine indexes (first, step):
//   row r       (9r, 1)
//   column p    (p, 9)
//   box (b, c)  (27b + c, 3)   b the band, c the box column; box number 3b + c

#include <array>
#include <bit>
#include <cstdint>

namespace vexlo::hints {

using Mask = std::uint16_t;  // bit d - 1 set: digit d is a candidate

inline constexpr Mask kAllDigits = 0x1FF;
inline constexpr int kCells = 81;

constexpr Mask DigitBit(int d) { return static_cast<Mask>(1u << (d - 1)); }
constexpr bool Holds(Mask m, int d) { return (m & DigitBit(d)) != 0; }
// Set bits by table and by shifts: without a processor instruction for it (the default
// target has none) std::popcount is a library call, and the techniques count bits a lot.
inline constexpr auto kBitCounts = [] {
  std::array<std::uint8_t, 512> t{};
  for (unsigned m = 1; m < 512; ++m) t[m] = static_cast<std::uint8_t>(t[m >> 1] + (m & 1));
  return t;
}();
constexpr int BitCount(Mask m) { return kBitCounts[m & 0x1FF]; }
constexpr int BitCount64(std::uint64_t w) {
  w = w - ((w >> 1) & 0x5555555555555555ULL);
  w = (w & 0x3333333333333333ULL) + ((w >> 2) & 0x3333333333333333ULL);
  w = (w + (w >> 4)) & 0x0F0F0F0F0F0F0F0FULL;
  return static_cast<int>((w * 0x0101010101010101ULL) >> 56);
}
// The lowest digit of a non-empty mask.
constexpr int LowestDigit(Mask m) { return std::countr_zero(static_cast<unsigned>(m)) + 1; }

constexpr int RowOf(int k) { return k / 9; }
constexpr int PosOf(int k) { return k % 9; }
constexpr int BandOf(int k) { return k / 27; }
constexpr int BoxColOf(int k) { return k % 3; }
constexpr int BoxOfIndex(int k) { return 3 * BandOf(k) + BoxColOf(k); }
constexpr int BoxFirst(int box) { return 27 * (box / 3) + box % 3; }

// Board column (1..9) of position p, and back.
constexpr int BoardColOfPos(int p) { return 3 * (p % 3) + p / 3 + 1; }
constexpr int PosOfBoardCol(int col) { return 3 * ((col - 1) % 3) + (col - 1) / 3; }
// Engine index of board cell (row, col), both 1-based.
constexpr int IndexOfBoardCell(int row, int col) { return 9 * (row - 1) + PosOfBoardCol(col); }

constexpr bool SameBox(int a, int b) {
  return BandOf(a) == BandOf(b) && BoxColOf(a) == BoxColOf(b);
}
constexpr bool ArePeers(int a, int b) {
  return a != b && (RowOf(a) == RowOf(b) || PosOf(a) == PosOf(b) || SameBox(a, b));
}

// A set of cells as a 81-bit map, for quick set tests.
struct CellSet {
  std::uint64_t lo = 0;  // cells 0..63
  std::uint64_t hi = 0;  // cells 64..80

  static constexpr CellSet Of(int k) {
    CellSet s;
    s.Add(k);
    return s;
  }
  constexpr void Add(int k) {
    if (k < 64) {
      lo |= std::uint64_t{1} << k;
    } else {
      hi |= std::uint64_t{1} << (k - 64);
    }
  }
  constexpr void Remove(int k) {
    if (k < 64) {
      lo &= ~(std::uint64_t{1} << k);
    } else {
      hi &= ~(std::uint64_t{1} << (k - 64));
    }
  }
  constexpr bool Contains(int k) const {
    return k < 64 ? ((lo >> k) & 1) != 0 : ((hi >> (k - 64)) & 1) != 0;
  }
  constexpr bool Empty() const { return (lo | hi) == 0; }
  constexpr int Count() const { return BitCount64(lo) + BitCount64(hi); }
  // The lowest cell of a non-empty set.
  constexpr int First() const { return lo != 0 ? std::countr_zero(lo) : 64 + std::countr_zero(hi); }
  // Calls visit(k) for every cell, ascending.
  template <typename Visit>
  constexpr void ForEach(Visit visit) const {
    for (std::uint64_t w = lo; w != 0; w &= w - 1) visit(std::countr_zero(w));
    for (std::uint64_t w = hi; w != 0; w &= w - 1) visit(64 + std::countr_zero(w));
  }
  constexpr bool Includes(CellSet other) const {
    return (other.lo & ~lo) == 0 && (other.hi & ~hi) == 0;
  }
  friend constexpr CellSet operator&(CellSet a, CellSet b) { return {a.lo & b.lo, a.hi & b.hi}; }
  friend constexpr CellSet operator|(CellSet a, CellSet b) { return {a.lo | b.lo, a.hi | b.hi}; }
  // The cells of a that are not in b.
  friend constexpr CellSet operator-(CellSet a, CellSet b) { return {a.lo & ~b.lo, a.hi & ~b.hi}; }
  friend constexpr bool operator==(CellSet a, CellSet b) = default;
  CellSet& operator|=(CellSet b) { return *this = *this | b; }
  CellSet& operator&=(CellSet b) { return *this = *this & b; }
};

// The 20 peers of every cell in ascending engine order, and the same as cell sets.
struct PeerTables {
  std::array<std::array<std::uint8_t, 20>, kCells> list{};
  std::array<CellSet, kCells> set{};
};

constexpr PeerTables BuildPeerTables() {
  PeerTables t;
  for (int k = 0; k < kCells; ++k) {
    int n = 0;
    for (int q = 0; q < kCells; ++q) {
      if (ArePeers(k, q)) {
        t.list[k][n++] = static_cast<std::uint8_t>(q);
        t.set[k].Add(q);
      }
    }
  }
  return t;
}

inline constexpr PeerTables kPeers = BuildPeerTables();

}  // namespace vexlo::hints
