// Hidden singles (a digit with one place left in a unit) and naked singles (a cell with one
// candidate left). Both end in a placement that the player carries out.

#include <string>

#include "hints/hint_engine.h"
#include "hints/hint_text.h"
#include "hints/techniques.h"

namespace vexlo::hints {
namespace {

void HiddenSingleInUnit(HintEngine& engine, int first, int step) {
  Mask once = 0;
  Mask twice = 0;
  for (int i = 0; i < 9; ++i) {
    const Mask m = engine.candidates[first + i * step];
    twice |= once & m;
    once |= m;
  }
  const Mask single = once & static_cast<Mask>(~twice);
  if (single == 0) return;
  const int d = LowestDigit(single);
  int k = first;
  while (!Holds(engine.candidates[k], d)) k += step;
  HintMessage unit = engine.MarkUnit(first, step);
  engine.SetPendingPlacement(d, k);
  engine.ShowHint(
      Say(Phrase::HiddenSingle, {std::move(unit), Lit(CellName(k)), Lit(DigitText(d))}));
  engine.CountFinding(FindingKind::HiddenSingle);
  engine.Highlight(k, colors::kFuchsia);
}

}  // namespace

void HiddenSingles(HintEngine& engine) {
  // Units from the bottom row, the right column and the lower right box upwards.
  for (int n = 8; n >= 0 && engine.searching; --n) {
    HiddenSingleInUnit(engine, 9 * n, 1);
    if (engine.searching) HiddenSingleInUnit(engine, n, 9);
    if (engine.searching) HiddenSingleInUnit(engine, BoxFirst(n), 3);
  }
}

void NakedSingles(HintEngine& engine) {
  for (int k = 0; k < kCells && engine.searching; ++k) {
    const Mask m = engine.candidates[k];
    if (BitCount(m) != 1) continue;
    const int d = LowestDigit(m);
    engine.SetPendingPlacement(d, k);
    engine.ShowHint(Say(Phrase::NakedSingle, {Lit(CellName(k)), Lit(DigitText(d))}));
    engine.CountFinding(FindingKind::NakedSingle);
    engine.Highlight(k, colors::kFuchsia);
  }
}

}  // namespace vexlo::hints
