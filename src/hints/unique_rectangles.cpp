// Unique rectangles: four corners in two boxes must not all come down to the same two digits,
// or the puzzle would have two solutions. A floor of two cells holding exactly the pair P and
// a roof of two cells holding P and more give one of three reductions.

#include <array>
#include <string>

#include "hints/finders.h"
#include "hints/hint_text.h"

namespace vexlo::hints {
namespace {

Mask Without(Mask m, Mask remove) { return static_cast<Mask>(m & ~remove); }
bool HoldsAll(Mask m, Mask digits) { return (m & digits) == digits; }

// Orientation of a floor in a row segment (cells along a row) or a column segment.
struct Orientation {
  bool alongRow;
  // Cell of line `line` at place `place`: for rows line is a row and place a position.
  int CellAt(int line, int place) const { return alongRow ? 9 * line + place : 9 * place + line; }
  int LineOf(int k) const { return alongRow ? RowOf(k) : PosOf(k); }
  int PlaceOf(int k) const { return alongRow ? PosOf(k) : RowOf(k); }
};

void MarkFloor(Finding& finding, int a, int b) {
  finding.Mark(a, CellRole::Base);
  finding.Mark(b, CellRole::Base);
}

// A roof (e, m) whose one extra digit x one of them must hold: marks and text.
void DescribeRoof(Finding& finding, Phrase phrase, std::array<int, 4> floorAndRoof, Mask x) {
  const auto [a, b, e, m] = floorAndRoof;
  MarkFloor(finding, a, b);
  finding.Mark(e, CellRole::Key);
  finding.Mark(m, CellRole::Key);
  finding.text = Say(phrase, {Lit(CellName(e)), Lit(CellName(m)), Lit(DigitsPlain(x))});
}

// Removes x from every cell other than e and m that passes `sees`.
template <typename Sees>
void RemoveExtra(const CandidateGrid& cand, Finding& finding, int e, int m, Mask x, Sees sees) {
  for (int j = 0; j < kCells; ++j) {
    if (j == e || j == m || !sees(j)) continue;
    for (int d = 1; d <= 9; ++d) {
      if (Holds(static_cast<Mask>(cand[j] & x), d)) finding.Remove(j, d);
    }
  }
}

// A floor (a, b) inside one segment; the roofs are the cells in the same places of the lines
// outside the floor's band (or stack). True when the search may stop.
bool RectanglesOnSegmentFloor(FinderContext& context, Orientation o, int a, int b) {
  const CandidateGrid& cand = context.candidates;
  const Mask pair = cand[a];
  for (int line = 0; line < 9; ++line) {
    const int e = o.CellAt(line, o.PlaceOf(a));
    const int m = o.CellAt(line, o.PlaceOf(b));
    if (SameBox(e, a) || !HoldsAll(cand[e], pair) || !HoldsAll(cand[m], pair)) continue;
    const int countE = BitCount(cand[e]);
    const int countM = BitCount(cand[m]);
    if (countE == 2 || countM == 2) {
      const int target = countE > 2 ? e : m;
      Finding finding("unique-rectangle-1");
      MarkFloor(finding, a, b);
      finding.Mark(e, countE == 2 ? CellRole::Base : CellRole::Key);
      finding.Mark(m, countM == 2 ? CellRole::Base : CellRole::Key);
      for (int d = 1; d <= 9; ++d) {
        if (Holds(pair, d)) finding.Remove(target, d);
      }
      finding.text =
          Say(Phrase::RectangleOneCorner, {Lit(CellName(target)), Lit(DigitsComma(pair))});
      if (context.Offer(std::move(finding))) return true;
    } else if (countE == 3 && cand[m] == cand[e]) {
      const Mask x = Without(cand[e], pair);
      Finding finding("unique-rectangle-box");
      RemoveExtra(cand, finding, e, m, x,
                  [&](int j) { return o.LineOf(j) == line || SameBox(j, e); });
      if (!finding.DoesSomething()) continue;
      DescribeRoof(finding, Phrase::RectangleOneBox, {a, b, e, m}, x);
      if (context.Offer(std::move(finding))) return true;
    }
  }
  return false;
}

bool SegmentFloor(FinderContext& context, Orientation o, int first, int step) {
  const CandidateGrid& cand = context.candidates;
  const int cells[3] = {first, first + step, first + 2 * step};
  static constexpr int kPairs[3][2] = {{0, 1}, {0, 2}, {1, 2}};
  for (const auto& pair : kPairs) {
    const int a = cells[pair[0]];
    const int b = cells[pair[1]];
    if (cand[a] == cand[b] && BitCount(cand[a]) == 2) {
      return RectanglesOnSegmentFloor(context, o, a, b);
    }
  }
  return false;
}

// A floor (a, b) in one line across two boxes; the roof lies in a parallel line of a's band
// (or stack) and holds the pair and the same one extra digit.
bool RectanglesOnSpanningFloor(FinderContext& context, Orientation o, int a, int b) {
  const CandidateGrid& cand = context.candidates;
  const Mask pair = cand[a];
  for (int line = 0; line < 9; ++line) {
    const int e = o.CellAt(line, o.PlaceOf(a));
    const int m = o.CellAt(line, o.PlaceOf(b));
    const Mask roof = cand[e];
    if (BitCount(roof) != 3 || cand[m] != roof || !SameBox(e, a) || !HoldsAll(roof, pair)) {
      continue;
    }
    const Mask x = Without(roof, pair);
    Finding finding("unique-rectangle-line");
    RemoveExtra(cand, finding, e, m, x, [&](int j) { return o.LineOf(j) == line; });
    if (!finding.DoesSomething()) continue;
    DescribeRoof(finding, Phrase::RectangleTwoBoxes, {a, b, e, m}, x);
    // One spanning floor gives at most one finding.
    context.Offer(std::move(finding));
    return true;
  }
  return false;
}

bool SpanningFloors(FinderContext& context, Orientation o, int line) {
  const CandidateGrid& cand = context.candidates;
  for (int i = 0; i < 9; ++i) {
    const int a = o.CellAt(line, i);
    if (BitCount(cand[a]) != 2) continue;
    for (int j = 0; j < 9; ++j) {
      const int b = o.CellAt(line, j);
      if (j == i || cand[b] != cand[a] || SameBox(a, b)) continue;
      if (RectanglesOnSpanningFloor(context, o, a, b) && context.Done()) return true;
    }
  }
  return false;
}

}  // namespace

void FindClassicRectangles(FinderContext& context) {
  constexpr Orientation kRows{true};
  constexpr Orientation kColumns{false};
  for (int i = 0; i < 27; ++i) {
    if (SegmentFloor(context, kRows, 9 * (i / 3) + i % 3, 3)) return;
  }
  for (int i = 0; i < 27; ++i) {
    if (SegmentFloor(context, kColumns, 27 * (i / 9) + i % 9, 9)) return;
  }
  for (int r = 0; r < 9; ++r) {
    if (SpanningFloors(context, kRows, r)) return;
  }
  for (int p = 0; p < 9; ++p) {
    if (SpanningFloors(context, kColumns, p)) return;
  }
}

}  // namespace vexlo::hints
