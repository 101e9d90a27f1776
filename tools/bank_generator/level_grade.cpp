/*
 * Turns kScoreCeiling into each level's score band and files a puzzle only when its technique
 * level's band holds its score. Level 0 starts at 0, level 2 takes 101 to 250, and level 4 has no
 * top.
 */
#include "level_grade.h"

#include <limits>

namespace vexlo::bankgen {

int BandLow(int level) { return level == 0 ? 0 : kScoreCeiling[level - 1] + 1; }

int BandHigh(int level) {
  return level == kLevels - 1 ? std::numeric_limits<int>::max() : kScoreCeiling[level];
}

std::optional<int> BankLevel(const hints::PuzzleRating& rating, int givens) {
  const std::optional<hints::Level> techniques = hints::TechniqueLevel(rating, givens);
  if (!techniques) return std::nullopt;
  const int level = static_cast<int>(*techniques);
  if (rating.score < BandLow(level) || rating.score > BandHigh(level)) return std::nullopt;
  return level;
}

}  // namespace vexlo::bankgen
