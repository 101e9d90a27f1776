#pragma once
// The 27 units of the grid as tables for the advanced techniques: units 0..8 are the rows A..I,
// 9..17 the columns at engine positions 0..8, 18..26 the boxes 0..8. Each unit lists its nine
// cells in the engine's unit order and holds them as a cell set.

#include <array>
#include <cstdint>

#include "hints/engine_grid.h"

namespace vexlo::hints {

inline constexpr int kUnitCount = 27;

struct UnitCells {
  std::array<std::uint8_t, 9> cells{};
  CellSet set;
};

struct UnitTables {
  std::array<UnitCells, kUnitCount> unit{};
  std::array<std::array<std::uint8_t, 3>, kCells> ofCell{};  // row, column and box unit of a cell
};

constexpr UnitTables BuildUnitTables() {
  UnitTables t;
  for (int n = 0; n < 9; ++n) {
    const int first[3] = {9 * n, n, BoxFirst(n)};
    const int step[3] = {1, 9, 3};
    for (int kind = 0; kind < 3; ++kind) {
      UnitCells& u = t.unit[9 * kind + n];
      for (int i = 0; i < 9; ++i) {
        const int k = first[kind] + i * step[kind];
        u.cells[i] = static_cast<std::uint8_t>(k);
        u.set.Add(k);
        t.ofCell[k][kind] = static_cast<std::uint8_t>(9 * kind + n);
      }
    }
  }
  return t;
}

inline constexpr UnitTables kUnitTables = BuildUnitTables();

constexpr const UnitCells& Unit(int u) { return kUnitTables.unit[u]; }
constexpr int RowUnit(int k) { return kUnitTables.ofCell[k][0]; }
constexpr int ColumnUnit(int k) { return kUnitTables.ofCell[k][1]; }
constexpr int BoxUnit(int k) { return kUnitTables.ofCell[k][2]; }
constexpr bool IsRowUnit(int u) { return u < 9; }
constexpr bool IsColumnUnit(int u) { return u >= 9 && u < 18; }
constexpr bool IsBoxUnit(int u) { return u >= 18; }

// The cells that see every cell of `cells` (none of them included); all cells for an empty set.
constexpr CellSet SeenByAll(CellSet cells) {
  CellSet seen{~std::uint64_t{0}, (std::uint64_t{1} << (kCells - 64)) - 1};
  cells.ForEach([&](int k) { seen &= kPeers.set[k]; });
  return seen;
}

// Where the digits of a grid stand: for each digit the cells that hold it.
struct DigitMap {
  std::array<CellSet, 9> holders{};  // [d - 1]

  explicit DigitMap(const std::array<Mask, kCells>& candidates) {
    for (int k = 0; k < kCells; ++k) {
      for (Mask m = candidates[k]; m != 0; m &= static_cast<Mask>(m - 1)) {
        holders[LowestDigit(m) - 1].Add(k);
      }
    }
  }
  CellSet Of(int d) const { return holders[d - 1]; }
  CellSet InUnit(int d, int u) const { return holders[d - 1] & Unit(u).set; }

  // Calls visit(u, a, b) for every unit u in which d stands in exactly two cells a < b (a
  // strong link: one of them is d).
  template <typename Visit>
  void ForEachStrongLink(int d, Visit visit) const {
    for (int u = 0; u < kUnitCount; ++u) {
      const CellSet cells = InUnit(d, u);
      if (cells.Count() != 2) continue;
      const int a = cells.First();
      visit(u, a, (cells - CellSet::Of(a)).First());
    }
  }
};

}  // namespace vexlo::hints
