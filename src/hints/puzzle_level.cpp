/*
 * Maps a rating to a level. Only solved puzzles get one. From Moderate on the highest technique
 * band decides, raised by a long chain; below that the givens and hidden singles decide.
 */
#include "hints/puzzle_level.h"

#include <algorithm>

namespace vexlo::hints {
namespace {

int CountOf(const PuzzleRating& rating, std::string_view id) {
  return rating.techniqueCount[IndexOf(*TechniqueById(id))];
}

}  // namespace

std::optional<Level> TechniqueLevel(const PuzzleRating& rating, int givens) {
  if (rating.end != EngineEnd::Solved) return std::nullopt;
  Level highest = Level::VeryEasy;
  for (const Technique& t : Catalogue()) {
    if (rating.techniqueCount[IndexOf(t)] > 0) highest = std::max(highest, t.band);
  }
  if (rating.longestChain > kToughChainCells) highest = Level::Diabolical;
  if (highest >= Level::Moderate) return highest;
  // Singles only from here on.
  const int placed = CountOf(rating, "hidden-single") + CountOf(rating, "naked-single");
  // A singles-only solve must fill every non-given cell with a single; otherwise there is no
  // level.
  if (placed + givens != kCells) return std::nullopt;
  if (givens >= kVeryEasyMinGivens) return Level::VeryEasy;
  if (CountOf(rating, "hidden-single") > 0) return Level::Gentle;
  return std::nullopt;
}

}  // namespace vexlo::hints
