#pragma once
// The puzzle sets the solver is measured and checked on: the public sets (files under
// VEXLO_PUZZLE_DIR) and two sets made here from a fixed seed, so every run sees the same
// boards.

#include <string>
#include <vector>

namespace vexlo::bench {

// File names of the public sets, then the names of the made sets.
std::vector<std::string> PuzzleSetNames();

// The 81-character boards of a set, read or made once and kept; empty when a file is missing.
const std::vector<std::string>& Puzzles(const std::string& name);

}  // namespace vexlo::bench
