#pragma once
// The batch rating: runs the hint engine over a puzzle from its givens to an end state, every
// finding carried out in the grid only, and reports the difficulty score with the number of
// findings of each kind and the text of every step.

#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "hints/hint_engine.h"

namespace vexlo::hints {

struct RatingStep {
  std::string text;  // the hint box after the step (a placement repeats its single's text)
  int score = 0;     // the score so far
  std::string_view technique;  // the catalogue id of its finding; empty at the end
};

struct PuzzleRating {
  std::string puzzle;
  int score = 0;
  std::vector<int> techniqueCount;     // findings by catalogue row
  int stuckCount = 0;                  // 1 when the run ended stuck
  EngineEnd end = EngineEnd::Running;  // how the run ended
  bool advanced = false;               // rated with the advanced stage
  int longestChain = 0;                // cells of the longest classic chain found
  std::vector<RatingStep> steps;
};

// Rates one PuzzleString ("1".."9" givens, anything else an empty cell). The engine should
// have no board attached: nothing is written anywhere but its grid. afterStep, when given,
// sees the engine after every step.
PuzzleRating RatePuzzle(HintEngine& engine, std::string_view puzzle,
                        const std::function<void(const HintEngine&)>& afterStep = {});
PuzzleRating RatePuzzle(std::string_view puzzle);
// The same from the grid that `load` puts into the freshly reset engine (a candidate grid);
// `puzzle` is what the rating shows as its puzzle.
PuzzleRating RateGrid(HintEngine& engine, std::string_view puzzle,
                      const std::function<void(HintEngine&)>& load,
                      const std::function<void(const HintEngine&)>& afterStep = {});

// The report line: the puzzle, the score and the twelve classic finding counts, separated by
// TAB; after an advanced rating the counts of the advanced techniques follow. Each count is
// the sum over the catalogue rows of that rate field.
std::string ReportLine(const PuzzleRating& rating);
// The count fields of the report, all of them (the classic ones first).
std::array<int, kAdvancedRateFields> RateCounts(const PuzzleRating& rating);

}  // namespace vexlo::hints
