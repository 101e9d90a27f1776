/*
 * Turns the engine's pending hint into its result text and a board overlay, mapping engine cell
 * indexes to board rows and columns.
 */
#include "hints/finding_result.h"

#include <array>
#include <utility>

#include "hints/advanced_finding.h"
#include "hints/hint_text.h"

namespace vexlo::hints {

HintMessage FindingResult(const HintEngine& engine) {
  if (!engine.hintPending) return Lit({});
  if (engine.pendingPlacement) {
    return Say(Phrase::ResultPlaces,
               {Lit(DigitText(engine.pendingDigit)), Lit(CellName(engine.pendingCell))});
  }
  // Grouping the removals by digit lets the text name each digit once, in ascending order, with
  // all its cells.
  std::array<CellSet, 9> byDigit{};
  for (const CandidateRef& c : engine.Detail().removed) byDigit[c.digit - 1].Add(c.cell);
  std::vector<HintMessage> each;
  for (int d = 1; d <= 9; ++d) {
    if (byDigit[d - 1].Empty()) continue;
    each.push_back(Say(Phrase::ResultRemoves, {Lit(DigitText(d)), Lit(CellNames(byDigit[d - 1]))}));
  }
  if (each.empty()) return Lit({});
  // A single digit's phrase stands alone; several are joined.
  return each.size() == 1 ? std::move(each.front()) : Joined(std::move(each));
}

BoardCandidate BoardCandidateOf(const CandidateRef& candidate) {
  // The interleaved position gives the board column; e.g. engine cell 5 is row 1, position 5,
  // board column 8.
  return {RowOf(candidate.cell) + 1, BoardColOfPos(PosOf(candidate.cell)), candidate.digit};
}

HintOverlay FindingOverlay(const HintEngine& engine) {
  HintOverlay overlay;
  for (int k = 0; k < kCells; ++k) {
    // Colours are stored row-major by board cell, so each engine index is mapped first; the digit
    // field is not read.
    const BoardCandidate at = BoardCandidateOf({k, 0});
    overlay.cellColors[9 * (at.row - 1) + at.col - 1] = engine.HighlightOf(k);
  }
  // Cell colours are filled even when no hint is pending.
  if (!engine.hintPending) return overlay;
  if (engine.pendingPlacement) {
    overlay.placed.push_back(BoardCandidateOf({engine.pendingCell, engine.pendingDigit}));
  }
  for (const CandidateRef& c : engine.Detail().removed) {
    overlay.removed.push_back(BoardCandidateOf(c));
  }
  for (const ChainLink& link : engine.Detail().chain) {
    OverlayLink drawn;
    drawn.strong = link.strong;
    for (const CandidateRef& c : link.from) drawn.from.push_back(BoardCandidateOf(c));
    for (const CandidateRef& c : link.to) drawn.to.push_back(BoardCandidateOf(c));
    overlay.chain.push_back(std::move(drawn));
  }
  return overlay;
}

}  // namespace vexlo::hints
