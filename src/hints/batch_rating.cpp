#include "hints/batch_rating.h"

#include <algorithm>

namespace vexlo::hints {

PuzzleRating RatePuzzle(HintEngine& engine, std::string_view puzzle,
                        const std::function<void(const HintEngine&)>& afterStep) {
  PuzzleRating rating;
  rating.puzzle = std::string(puzzle);
  engine.Reset();
  std::fill(engine.techniqueCount.begin(), engine.techniqueCount.end(), 0);
  engine.stuckCount = 0;
  engine.LoadPuzzle(puzzle);
  while (engine.endState == EngineEnd::Running) {
    engine.hintPending = false;  // nothing is ever written to a board
    if (engine.pendingPlacement) {
      engine.Place(engine.pendingDigit, engine.pendingCell);
      engine.pendingPlacement = false;
    } else {
      engine.NextStep();
    }
    rating.steps.push_back({engine.HintText(), engine.score});
    rating.longestChain = std::max(rating.longestChain, engine.Detail().chainCells);
    if (afterStep) afterStep(engine);
  }
  rating.score = engine.score;
  rating.techniqueCount = engine.techniqueCount;
  rating.stuckCount = engine.stuckCount;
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
  std::array<int, kAdvancedRateFields> fields{};
  fields[kStuckRateColumn] = rating.stuckCount;
  for (const Technique& t : Catalogue()) fields[t.rateColumn] += rating.techniqueCount[IndexOf(t)];
  const int shown = rating.advanced ? kAdvancedRateFields : kClassicRateFields;
  for (int i = 0; i < shown; ++i) line += '\t' + std::to_string(fields[i]);
  return line;
}

}  // namespace vexlo::hints
