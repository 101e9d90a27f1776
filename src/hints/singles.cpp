// Hidden singles (a digit with one place left in a unit) and naked singles (a cell with one
// candidate left). Both end in a placement that the player carries out.

#include <string>

#include "hints/finders.h"
#include "hints/hint_text.h"

namespace vexlo::hints {
namespace {

void MarkArea(Finding& finding, int first, int step) {
  for (int i = 0; i < 9; ++i) finding.Mark(first + i * step, CellRole::Area);
}

// True when the search may stop.
bool HiddenSingleInUnit(FinderContext& context, int first, int step) {
  const CandidateGrid& cand = context.candidates;
  Mask once = 0;
  Mask twice = 0;
  for (int i = 0; i < 9; ++i) {
    const Mask m = cand[first + i * step];
    twice |= once & m;
    once |= m;
  }
  const Mask single = once & static_cast<Mask>(~twice);
  if (single == 0) return false;
  const int d = LowestDigit(single);
  int k = first;
  while (!Holds(cand[k], d)) k += step;
  Finding finding("hidden-single");
  MarkArea(finding, first, step);
  finding.Mark(k, CellRole::Key);
  finding.placement = CandidateRef{k, d};
  finding.text =
      Say(Phrase::HiddenSingle, {UnitPhrase(first, step), Lit(CellName(k)), Lit(DigitText(d))});
  return context.Offer(std::move(finding));
}

}  // namespace

void FindHiddenSingles(FinderContext& context) {
  // Units from the bottom row, the right column and the lower right box upwards.
  for (int n = 8; n >= 0; --n) {
    if (HiddenSingleInUnit(context, 9 * n, 1) || HiddenSingleInUnit(context, n, 9) ||
        HiddenSingleInUnit(context, BoxFirst(n), 3)) {
      return;
    }
  }
}

void FindNakedSingles(FinderContext& context) {
  for (int k = 0; k < kCells; ++k) {
    const Mask m = context.candidates[k];
    if (BitCount(m) != 1) continue;
    const int d = LowestDigit(m);
    Finding finding("naked-single");
    finding.Mark(k, CellRole::Key);
    finding.placement = CandidateRef{k, d};
    finding.text = Say(Phrase::NakedSingle, {Lit(CellName(k)), Lit(DigitText(d))});
    if (context.Offer(std::move(finding))) return;
  }
}

}  // namespace vexlo::hints
