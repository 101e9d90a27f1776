#pragma once
// Sorts a rated puzzle into a bank level by what the hint engine needed to solve it
// (hints::TechniqueLevel), then keeps it only when its score lies in that level's band, so
// that the levels' score ranges follow each other without overlapping.

#include <array>
#include <optional>

#include "hints/puzzle_level.h"

namespace vexlo::bankgen {

using hints::kVeryEasyMinGivens;

inline constexpr int kLevels = 5;

// Highest score of each level; the last level has no ceiling. A level's band starts just
// above the previous level's ceiling.
inline constexpr std::array<int, kLevels - 1> kScoreCeiling = {60, 100, 250, 800};

// The score band of a level: lowest and highest score it accepts.
int BandLow(int level);
int BandHigh(int level);

// The level a puzzle goes into: its technique level (hints::TechniqueLevel) when its score is
// in that level's band.
std::optional<int> BankLevel(const hints::PuzzleRating& rating, int givens);

}  // namespace vexlo::bankgen
