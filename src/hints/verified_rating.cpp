/*
 * Runs RatePuzzle with a check that, after each step, tests the engine against the known solution
 * and keeps a board-order copy of the puzzle updated with each placement.
 */
#include "hints/verified_rating.h"

namespace vexlo::hints {
namespace {

// Maps an engine cell to its index in the 81-character board-order strings; the -1 turns the board
// column into an offset.
std::size_t BoardAt(int k) {
  return static_cast<std::size_t>(9 * RowOf(k) + BoardColOfPos(PosOf(k)) - 1);
}

}  // namespace

VerifiedRating RateAndVerify(HintEngine& engine, std::string_view puzzle, std::string_view solution,
                             const std::function<void(const HintEngine&)>& afterStep) {
  VerifiedRating result;
  std::string placed(puzzle);
  const auto check = [&](const HintEngine& e) {
    // Once a fault is found, checking stops, but afterStep still runs for every later step.
    if (result.sound) {
      if (e.pendingPlacement) {
        placed[BoardAt(e.pendingCell)] = static_cast<char>('0' + e.pendingDigit);
      }
      for (int k = 0; k < kCells && result.sound; ++k) {
        const std::size_t at = BoardAt(k);
        result.sound = e.candidates[k] != 0 ? Holds(e.candidates[k], solution[at] - '0')
                                            : placed[at] == solution[at];
      }
      if (!result.sound) result.firstFault = e.HintText();
    }
    if (afterStep) afterStep(e);
  };
  result.rating = RatePuzzle(engine, puzzle, check);
  return result;
}

}  // namespace vexlo::hints
