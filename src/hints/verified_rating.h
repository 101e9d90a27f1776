#pragma once
// A batch rating checked against the puzzle's solution after every step: no placement may put
// a wrong digit and no step may remove a digit of the solution. For the soundness tests and
// the corpus runs of the benchmarks.

#include <string>
#include <string_view>

#include "hints/batch_rating.h"

namespace vexlo::hints {

struct VerifiedRating {
  PuzzleRating rating;
  bool sound = true;
  std::string firstFault;  // the text of the first step that broke the solution
};

// `solution` is the puzzle's only solution, 81 digits in board order. afterStep, when given,
// sees the engine after every step, after the check.
VerifiedRating RateAndVerify(HintEngine& engine, std::string_view puzzle, std::string_view solution,
                             const std::function<void(const HintEngine&)>& afterStep = {});

}  // namespace vexlo::hints
