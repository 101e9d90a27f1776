#pragma once
// Almost locked sets: n unsolved cells of one unit that hold n + 1 digits together. Take one
// digit away (it goes elsewhere) and the rest is locked in the set.

#include <array>
#include <vector>

#include "hints/engine_grid.h"

namespace vexlo::hints {

struct AlmostLockedSet {
  CellSet cells;
  Mask digits = 0;
  std::array<CellSet, 9> holders{};  // [d - 1]: the set's cells holding d
  std::array<CellSet, 9> seers{};    // [d - 1]: cells outside the set that see all of holders
};

// Every almost locked set of at most `maxCells` cells, each once, in unit order.
std::vector<AlmostLockedSet> FindAlmostLockedSets(const std::array<Mask, kCells>& candidates,
                                                  int maxCells);

// A digit d is a restricted common of two disjoint sets when both hold it and every cell of
// either holding d sees every cell of the other holding d: it can be in one set at most.
Mask RestrictedCommons(const AlmostLockedSet& a, const AlmostLockedSet& b);

}  // namespace vexlo::hints
