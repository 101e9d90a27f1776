/*
 * Enumerates almost locked sets unit by unit over every subset of a unit's unsolved cells, filling
 * per-digit holders and seers as it goes; RestrictedCommons then uses those two tables to test
 * pairs of sets.
 */
#include "hints/almost_locked_sets.h"

#include <cstdint>
#include <set>
#include <utility>

#include "hints/unit_tables.h"

namespace vexlo::hints {

std::vector<AlmostLockedSet> FindAlmostLockedSets(const std::array<Mask, kCells>& candidates,
                                                  int maxCells) {
  std::vector<AlmostLockedSet> sets;
  std::set<std::pair<std::uint64_t, std::uint64_t>> seen;
  for (int u = 0; u < kUnitCount; ++u) {
    int open[9];
    int n = 0;
    for (int k : Unit(u).cells) {
      // Cells with an empty mask count as solved and are left out; n is at most 9, so the subset
      // mask stays below 512.
      if (candidates[k] != 0) open[n++] = k;
    }
    for (unsigned chosen = 1; chosen < (1u << n); ++chosen) {
      const int size = BitCount(static_cast<Mask>(chosen));
      // Subsets larger than maxCells, or holding every open cell of the unit, are skipped.
      if (size > maxCells || size >= n) continue;
      AlmostLockedSet s;
      for (int i = 0; i < n; ++i) {
        if (((chosen >> i) & 1) == 0) continue;
        s.cells.Add(open[i]);
        s.digits |= candidates[open[i]];
      }
      // Example: three cells holding 2, 5, 7, 9 together qualify; holding only 2, 5, 7 they would
      // be locked, not almost locked.
      if (BitCount(s.digits) != size + 1) continue;
      // A set inside a box and a line comes up twice.
      if (!seen.insert({s.cells.lo, s.cells.hi}).second) continue;
      s.cells.ForEach([&](int k) {
        for (int d = 1; d <= 9; ++d) {
          if (Holds(candidates[k], d)) s.holders[d - 1].Add(k);
        }
      });
      for (int d = 1; d <= 9; ++d) {
        if (Holds(s.digits, d)) s.seers[d - 1] = SeenByAll(s.holders[d - 1]);
      }
      sets.push_back(s);
    }
  }
  return sets;
}

Mask RestrictedCommons(const AlmostLockedSet& a, const AlmostLockedSet& b) {
  Mask commons = 0;
  // Sets that share a cell have no restricted commons.
  if (!(a.cells & b.cells).Empty()) return 0;
  const Mask shared = static_cast<Mask>(a.digits & b.digits);
  for (int d = 1; d <= 9; ++d) {
    if (Holds(shared, d) && a.seers[d - 1].Includes(b.holders[d - 1])) commons |= DigitBit(d);
  }
  return commons;
}

}  // namespace vexlo::hints
