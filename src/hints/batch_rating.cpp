#include "hints/batch_rating.h"

#include <algorithm>

namespace vexlo::hints {

PuzzleRating RatePuzzle(HintEngine& engine, std::string_view puzzle,
                        const std::function<void(const HintEngine&)>& afterStep) {
  return RateGrid(
      engine, puzzle, [puzzle](HintEngine& loading) { loading.LoadPuzzle(puzzle); }, afterStep);
}

PuzzleRating RateGrid(HintEngine& engine, std::string_view puzzle,
                      const std::function<void(HintEngine&)>& load,
                      const std::function<void(const HintEngine&)>& afterStep) {
  PuzzleRating rating;
  rating.puzzle = std::string(puzzle);
  engine.Reset();
  engine.findingCount.fill(0);
  load(engine);
  while (engine.endState == EngineEnd::Running) {
    engine.hintPending = false;  // nothing is ever written to a board
    if (engine.pendingPlacement) {
      engine.Place(engine.pendingDigit, engine.pendingCell);
      engine.searching = false;
      engine.pendingPlacement = false;
    } else {
      engine.NextStep();
    }
    rating.steps.push_back({engine.HintText(), engine.score});
    rating.longestChain = std::max(rating.longestChain, engine.Detail().chainCells);
    if (afterStep) afterStep(engine);
  }
  rating.score = engine.score;
  rating.findingCount = engine.findingCount;
  rating.end = engine.endState;
  rating.advanced = engine.advanced();
  return rating;
}

PuzzleRating RatePuzzle(std::string_view puzzle) {
  HintEngine engine;
  return RatePuzzle(engine, puzzle);
}

std::string ReportLine(const PuzzleRating& rating) {
  std::string line = rating.puzzle + '\t' + std::to_string(rating.score);
  const int fields = rating.advanced ? kFindingKinds : kClassicFindingKinds;
  for (int i = 0; i < fields; ++i) line += '\t' + std::to_string(rating.findingCount[i]);
  return line;
}

}  // namespace vexlo::hints
