// Locked candidates: a digit whose places in a box lie in one row or column segment, or whose
// places in a row or column lie inside one box, is removed from the rest of the other unit.

#include <array>
#include <string>

#include "hints/finders.h"
#include "hints/hint_text.h"

namespace vexlo::hints {
namespace {

// A box met with one of its rows or columns.
struct Segment {
  int box;                   // box number 3b + c
  std::array<int, 3> cells;  // in the order a hint lists them
  int lineFirst;             // the row or column through the segment
  int lineStep;
};

bool InSegment(const Segment& seg, int k) {
  return k == seg.cells[0] || k == seg.cells[1] || k == seg.cells[2];
}

// Calls visit(k) for the line's cells outside the box and for the box's cells outside the
// line: the two places a locked digit can be removed from.
template <typename Visit>
void ForEachRest(const Segment& seg, bool lineSide, Visit visit) {
  const int boxFirst = BoxFirst(seg.box);
  for (int i = 0; i < 9; ++i) {
    const int k = lineSide ? seg.lineFirst + i * seg.lineStep : boxFirst + 3 * i;
    const bool rest = lineSide ? !SameBox(k, boxFirst) : !InSegment(seg, k);
    if (rest) visit(k);
  }
}

Mask UnionOfRest(const CandidateGrid& cand, const Segment& seg, bool lineSide) {
  Mask m = 0;
  ForEachRest(seg, lineSide, [&](int k) { m |= cand[k]; });
  return m;
}

// True when the search may stop. A digit locked in a segment with nothing left to remove
// needs no memory: the singles, always tried first, settle every case it could come back in.
bool ExamineSegment(FinderContext& context, const Segment& seg) {
  const CandidateGrid& cand = context.candidates;
  Mask inSegment = 0;
  for (int k : seg.cells) inSegment |= cand[k];
  const Mask lineRest = UnionOfRest(cand, seg, true);
  const Mask boxRest = UnionOfRest(cand, seg, false);
  const Mask found = inSegment & static_cast<Mask>(~(lineRest & boxRest));
  for (int d = 1; d <= 9; ++d) {
    if (!Holds(found, d)) continue;
    Finding finding("locked-candidates");
    const auto remove = [&](int k) {
      if (Holds(cand[k], d)) finding.Remove(k, d);
    };
    ForEachRest(seg, true, remove);
    ForEachRest(seg, false, remove);
    if (!finding.DoesSomething()) continue;
    // Pointing: the box holds d only here, so the line loses it; else the reverse.
    const bool pointing = !Holds(boxRest, d);
    const int first = pointing ? BoxFirst(seg.box) : seg.lineFirst;
    const int step = pointing ? 3 : seg.lineStep;
    for (int i = 0; i < 9; ++i) finding.Mark(first + i * step, CellRole::Area);
    std::string cells;
    for (int k : seg.cells) {
      if (!Holds(cand[k], d)) continue;
      if (!cells.empty()) cells += ", ";
      cells += CellName(k);
      finding.Mark(k, CellRole::Key);
    }
    finding.text = Say(Phrase::LockedCandidates,
                       {UnitPhrase(first, step), Lit(std::move(cells)), Lit(DigitText(d))});
    if (context.Offer(std::move(finding))) return true;
  }
  return false;
}

Segment RowSegment(int band, int boxCol, int i) {
  const int first = 27 * band + 9 * i + boxCol;
  return {3 * band + boxCol, {first, first + 3, first + 6}, 9 * (3 * band + i), 1};
}

// Column segments list their cells from the bottom of the band up.
Segment ColumnSegment(int band, int boxCol, int i) {
  const int q = 3 * i + boxCol;
  const int first = 27 * band + q;
  return {3 * band + boxCol, {first + 18, first + 9, first}, q, 9};
}

}  // namespace

void FindLockedCandidates(FinderContext& context) {
  for (int boxCol = 0; boxCol < 3; ++boxCol) {
    for (int band = 0; band < 3; ++band) {
      for (int i = 0; i < 3; ++i) {
        if (ExamineSegment(context, RowSegment(band, boxCol, i)) ||
            ExamineSegment(context, ColumnSegment(band, boxCol, i))) {
          return;
        }
      }
    }
  }
}

}  // namespace vexlo::hints
