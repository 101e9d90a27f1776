/*
 * Builds and offers one advanced finding: removals are recorded per digit only where the candidate
 * grid still holds them, a placement takes precedence over them, and Report turns whichever
 * applies into the last part of the hint text before passing the finding to the context.
 */
#include "hints/advanced_finding.h"

#include <utility>

#include "hints/hint_text.h"

namespace vexlo::hints {

// Walks rows then columns so names come out in board order whatever the set's storage; an empty
// set gives an empty string.
std::string CellNames(CellSet cells) {
  std::string text;
  for (int row = 1; row <= 9; ++row) {
    for (int col = 1; col <= 9; ++col) {
      const int k = IndexOfBoardCell(row, col);
      if (!cells.Contains(k)) continue;
      if (!text.empty()) text += ", ";
      text += CellName(k);
    }
  }
  return text;
}

void AdvancedFinding::Remove(CellSet cells, int d) {
  cells.ForEach([&](int k) {
    if (Holds(candidates_[k], d)) removals_[d - 1].Add(k);
  });
}

void AdvancedFinding::Place(int k, int d) {
  placedCell_ = k;
  placedDigit_ = d;
}

bool AdvancedFinding::Empty() const {
  // placedCell_ starts at -1, so any Place call makes the finding non-empty.
  if (placedCell_ >= 0) return false;
  for (const CellSet& cells : removals_) {
    if (!cells.Empty()) return false;
  }
  return true;
}

bool AdvancedFinding::Report(FinderContext& context, std::string_view technique, Phrase phrase,
                             std::vector<HintMessage> parts) {
  if (Empty()) return false;
  Finding finding(technique);
  base_.ForEach([&](int k) { finding.Mark(k, CellRole::Base); });
  key_.ForEach([&](int k) { finding.Mark(k, CellRole::Key); });
  // When a placement was set, the recorded removals are neither attached nor described.
  if (placedCell_ >= 0) {
    finding.placement = CandidateRef{placedCell_, placedDigit_};
    parts.push_back(
        Say(Phrase::MustBe, {Lit(CellName(placedCell_)), Lit(DigitText(placedDigit_))}));
  } else {
    finding.removals = removals_;
    std::vector<HintMessage> each;
    for (int d = 1; d <= 9; ++d) {
      if (removals_[d - 1].Empty()) continue;
      each.push_back(Say(Phrase::CannotBe, {Lit(CellNames(removals_[d - 1])), Lit(DigitText(d))}));
    }
    parts.push_back(Joined(std::move(each)));
  }
  finding.text = Say(phrase, std::move(parts));
  // chain_ is moved out, so a second Report would offer no chain.
  finding.chain = std::move(chain_);
  return context.Offer(std::move(finding));
}

}  // namespace vexlo::hints
