/*
 * Runs a hint engine step by step until it leaves the Running state, recording each step, the
 * final score and the finding counts; the report functions then fold the per-technique counts into
 * rate columns and a TAB-separated line. Both RatePuzzle overloads go through RateGrid, differing
 * only in how the grid is loaded.
 */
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
  // The reset and the clearing of the counters come before load so one engine can rate many
  // puzzles without carrying counts over.
  engine.Reset();
  std::fill(engine.techniqueCount.begin(), engine.techniqueCount.end(), 0);
  engine.stuckCount = 0;
  load(engine);
  std::string_view technique;  // a placement step repeats its single's
  while (engine.endState == EngineEnd::Running) {
    engine.hintPending = false;  // nothing is ever written to a board
    // A pending placement is applied without NextStep, and technique keeps the previous step's
    // value, so both steps share one id.
    if (engine.pendingPlacement) {
      engine.Place(engine.pendingDigit, engine.pendingCell);
      engine.pendingPlacement = false;
    } else {
      engine.NextStep();
      const Technique* found = engine.Detail().technique;
      // A step whose detail has no technique records an empty id.
      technique = found != nullptr ? found->id : std::string_view();
    }
    rating.steps.push_back({engine.HintText(), engine.score, technique});
    // longestChain keeps the maximum chainCells seen over all steps.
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

std::array<int, kAdvancedRateFields> RateCounts(const PuzzleRating& rating) {
  std::array<int, kAdvancedRateFields> fields{};
  // The stuck count has its own column; each catalogue row adds its count to its rateColumn, so
  // several rows may add into one field.
  fields[kStuckRateColumn] = rating.stuckCount;
  for (const Technique& t : Catalogue()) fields[t.rateColumn] += rating.techniqueCount[IndexOf(t)];
  return fields;
}

std::string ReportLine(const PuzzleRating& rating) {
  std::string line = rating.puzzle + '\t' + std::to_string(rating.score);
  const std::array<int, kAdvancedRateFields> fields = RateCounts(rating);
  // A non-advanced rating prints only the first kClassicRateFields counts.
  const int shown = rating.advanced ? kAdvancedRateFields : kClassicRateFields;
  for (int i = 0; i < shown; ++i) line += '\t' + std::to_string(fields[i]);
  return line;
}

}  // namespace vexlo::hints
