// Unique rectangles beyond the classic three: four unsolved corners in two rows, two columns
// and two boxes that all hold the pair x, y must not come down to x and y alone, or the
// puzzle would have two solutions. The floor is the corners holding exactly the pair.
//   Type 2: both other corners (the roof) hold the pair and one more digit z, so one is z.
//   Type 4: the roof shares a unit in which x stands only on the roof, so the roof loses y.
//   Type 3: the roof's extra digits act as one cell and form a subset with other cells of a
//           unit both roof corners share.
//   Hidden rectangle: one corner holds exactly the pair and x stands in the opposite
//           corner's row and column only inside the rectangle, so that corner loses y.

#include <array>
#include <string>
#include <vector>

#include "hints/advanced_finding.h"
#include "hints/finders.h"
#include "hints/hint_text.h"
#include "hints/unit_tables.h"

namespace vexlo::hints {
namespace {

// Corners 0 and 1 share a row, so do 2 and 3; 0 and 2 share a column, so do 1 and 3; the
// corner opposite corner i is 3 - i.
struct Rectangle {
  std::array<int, 4> corners;
  Mask pair;
  CellSet Cells() const {
    CellSet s;
    for (int k : corners) s.Add(k);
    return s;
  }
};

// Calls visit(rectangle) for every rectangle over two boxes and every pair of digits its four
// corners all hold, until visit returns true.
template <typename Visit>
bool ForEachRectangle(const std::array<Mask, kCells>& cand, Visit visit) {
  for (int r1 = 0; r1 < 9; ++r1) {
    for (int r2 = r1 + 1; r2 < 9; ++r2) {
      for (int p1 = 0; p1 < 9; ++p1) {
        for (int p2 = p1 + 1; p2 < 9; ++p2) {
          if ((r1 / 3 == r2 / 3) == (p1 % 3 == p2 % 3)) continue;  // not exactly two boxes
          const std::array<int, 4> corners = {9 * r1 + p1, 9 * r1 + p2, 9 * r2 + p1, 9 * r2 + p2};
          const Mask common = static_cast<Mask>(cand[corners[0]] & cand[corners[1]] &
                                                cand[corners[2]] & cand[corners[3]]);
          if (BitCount(common) < 2) continue;
          for (int x = 1; x <= 9; ++x) {
            for (int y = x + 1; y <= 9; ++y) {
              const Mask pair = static_cast<Mask>(DigitBit(x) | DigitBit(y));
              if ((common & pair) == pair && visit(Rectangle{corners, pair})) return true;
            }
          }
        }
      }
    }
  }
  return false;
}

// The floor (corners holding exactly the pair) as a 4-bit set, and the roof the rest.
unsigned FloorOf(const std::array<Mask, kCells>& cand, const Rectangle& r) {
  unsigned floor = 0;
  for (int i = 0; i < 4; ++i) {
    if (cand[r.corners[i]] == r.pair) floor |= 1u << i;
  }
  return floor;
}

// A floor of two corners in one row or column (roof likewise).
bool SideFloor(unsigned floor) { return floor == 3 || floor == 12 || floor == 5 || floor == 10; }

struct Roof {
  int a;
  int b;
};

Roof RoofOf(const Rectangle& r, unsigned floor) {
  int cells[2];
  int n = 0;
  for (int i = 0; i < 4; ++i) {
    if (((floor >> i) & 1) == 0) cells[n++] = r.corners[i];
  }
  return {cells[0], cells[1]};
}

// The units both roof corners lie in.
std::vector<int> SharedUnits(Roof roof) {
  std::vector<int> units;
  for (int kind = 0; kind < 3; ++kind) {
    if (kUnitTables.ofCell[roof.a][kind] == kUnitTables.ofCell[roof.b][kind]) {
      units.push_back(kUnitTables.ofCell[roof.a][kind]);
    }
  }
  return units;
}

HintMessage RectangleName(int type) {
  return Say(Phrase::RectangleName, {Lit(std::to_string(type))});
}

bool Type2(FinderContext& context, const Rectangle& r) {
  const auto& cand = context.candidates;
  const unsigned floor = FloorOf(cand, r);
  if (BitCount(static_cast<Mask>(floor)) != 2) return false;
  const Roof roof = RoofOf(r, floor);
  const Mask extra = static_cast<Mask>(cand[roof.a] & ~r.pair);
  if (BitCount(extra) != 1 || cand[roof.b] != cand[roof.a]) return false;
  const CellSet roofCells = CellSet::Of(roof.a) | CellSet::Of(roof.b);
  AdvancedFinding finding(context);
  finding.Remove(SeenByAll(roofCells), LowestDigit(extra));
  if (finding.Empty()) return false;
  finding.Base(r.Cells() - roofCells);
  finding.Key(roofCells);
  return finding.Report(context, "unique-rectangle-2", Phrase::OneOf,
                        {RectangleName(2), Lit(CellNames(r.Cells())), Lit(CellNames(roofCells)),
                         Lit(DigitText(LowestDigit(extra)))});
}

bool Type4(FinderContext& context, const DigitMap& map, const Rectangle& r) {
  const auto& cand = context.candidates;
  const unsigned floor = FloorOf(cand, r);
  if (!SideFloor(floor)) return false;
  const Roof roof = RoofOf(r, floor);
  const CellSet roofCells = CellSet::Of(roof.a) | CellSet::Of(roof.b);
  for (int u : SharedUnits(roof)) {
    for (int x = 1; x <= 9; ++x) {
      if (!Holds(r.pair, x) || map.InUnit(x, u) != roofCells) continue;
      const int y = LowestDigit(static_cast<Mask>(r.pair & ~DigitBit(x)));
      AdvancedFinding finding(context);
      finding.Remove(roofCells, y);
      finding.Base(r.Cells() - roofCells);
      finding.Key(roofCells);
      return finding.Report(context, "unique-rectangle-4", Phrase::RectangleLocked,
                            {RectangleName(4), Lit(CellNames(r.Cells())), Lit(DigitText(x)),
                             Lit(CellNames(roofCells))});
    }
  }
  return false;
}

// The roof's extra digits as one more cell: with k other cells of a shared unit they hold
// k + 1 digits, which the unit's remaining cells lose.
bool Type3(FinderContext& context, const Rectangle& r) {
  const auto& cand = context.candidates;
  const unsigned floor = FloorOf(cand, r);
  if (!SideFloor(floor)) return false;
  const Roof roof = RoofOf(r, floor);
  const Mask extra = static_cast<Mask>((cand[roof.a] | cand[roof.b]) & ~r.pair);
  if (BitCount(extra) < 2) return false;
  const CellSet roofCells = CellSet::Of(roof.a) | CellSet::Of(roof.b);
  for (int u : SharedUnits(roof)) {
    std::vector<int> others;
    for (int k : Unit(u).cells) {
      if (cand[k] != 0 && !roofCells.Contains(k)) others.push_back(k);
    }
    const int n = static_cast<int>(others.size());
    for (unsigned chosen = 1; chosen < (1u << n); ++chosen) {
      const int size = BitCount(static_cast<Mask>(chosen));
      if (size > 3 || size >= n) continue;
      Mask digits = extra;
      CellSet subset;
      for (int i = 0; i < n; ++i) {
        if (((chosen >> i) & 1) == 0) continue;
        digits |= cand[others[i]];
        subset.Add(others[i]);
      }
      if (BitCount(digits) != size + 1) continue;
      AdvancedFinding finding(context);
      for (int d = 1; d <= 9; ++d) {
        if (Holds(digits, d)) finding.Remove(Unit(u).set - subset - roofCells, d);
      }
      if (finding.Empty()) continue;
      finding.Base(r.Cells() - roofCells);
      finding.Key(roofCells | subset);
      return finding.Report(context, "unique-rectangle-3", Phrase::RectangleSubset,
                            {RectangleName(3), Lit(CellNames(r.Cells())), Lit(CellNames(roofCells)),
                             Lit(CellNames(subset)), Lit(DigitsComma(digits))});
    }
  }
  return false;
}

bool Hidden(FinderContext& context, const DigitMap& map, const Rectangle& r) {
  const auto& cand = context.candidates;
  for (int i = 0; i < 4; ++i) {
    if (cand[r.corners[i]] != r.pair) continue;
    const int d = r.corners[3 - i];
    const int rowMate = r.corners[(3 - i) ^ 1];  // same row as d
    const int columnMate = r.corners[(3 - i) ^ 2];
    for (int x = 1; x <= 9; ++x) {
      if (!Holds(r.pair, x)) continue;
      if (map.InUnit(x, RowUnit(d)) != (CellSet::Of(d) | CellSet::Of(rowMate)) ||
          map.InUnit(x, ColumnUnit(d)) != (CellSet::Of(d) | CellSet::Of(columnMate))) {
        continue;
      }
      AdvancedFinding finding(context);
      finding.Remove(d, LowestDigit(static_cast<Mask>(r.pair & ~DigitBit(x))));
      if (finding.Empty()) continue;
      finding.Base(r.Cells() - CellSet::Of(d));
      finding.Key(d);
      return finding.Report(context, "hidden-rectangle", Phrase::HiddenRectangle,
                            {Lit(CellNames(r.Cells())), Lit(CellName(d)), Lit(DigitText(x))});
    }
  }
  return false;
}

}  // namespace

void FindRectangleType2(FinderContext& context) {
  ForEachRectangle(context.candidates, [&](const Rectangle& r) { return Type2(context, r); });
}

void FindRectangleType4(FinderContext& context) {
  const DigitMap map(context.candidates);
  ForEachRectangle(context.candidates, [&](const Rectangle& r) { return Type4(context, map, r); });
}

void FindRectangleType3(FinderContext& context) {
  ForEachRectangle(context.candidates, [&](const Rectangle& r) { return Type3(context, r); });
}

void FindHiddenRectangles(FinderContext& context) {
  const DigitMap map(context.candidates);
  ForEachRectangle(context.candidates, [&](const Rectangle& r) { return Hidden(context, map, r); });
}

}  // namespace vexlo::hints
