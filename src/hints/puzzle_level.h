#pragma once
// The level a rated puzzle's techniques call for: the band of the hardest technique it needed,
// with the givens splitting the singles-only puzzles and the length of the classic chains
// splitting Tough from Diabolical. The one definition the bank generator, the command line and
// the trainer share; the bank generator adds its score bands on top.

#include <optional>

#include "hints/batch_rating.h"

namespace vexlo::hints {

// Singles-only puzzles with at least this many givens are Very Easy; fewer make them Gentle.
inline constexpr int kVeryEasyMinGivens = 30;

// The longest classic chain (in cells) a Tough puzzle may need: wings and single-digit
// patterns found as chains have three or four cells; longer chains make a puzzle Diabolical.
inline constexpr int kToughChainCells = 5;

// Very Easy: singles only, many givens; Gentle: singles only, fewer givens, a hidden single
// among them; from Moderate on: the highest band among the techniques used, Diabolical for a
// classic chain longer than kToughChainCells. Empty when the puzzle fits none (singles only
// without a hidden single, stuck, or no solution).
std::optional<Level> TechniqueLevel(const PuzzleRating& rating, int givens);

}  // namespace vexlo::hints
