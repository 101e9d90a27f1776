// Single-digit patterns: two strong links of one digit whose inner ends see each other. One
// of the outer ends holds the digit, so cells that see both outer ends lose it. Skyscraper:
// both links in parallel lines, the inner ends in one line across them. 2-String Kite: one
// link in a row, one in a column, the inner ends in one box. Turbot Fish: any other two links.
// Empty rectangle: a box whose digit stands only on one row and one column of it, and a
// strong link in a column that meets that row: the far end of the link or the box's column
// holds the digit, so the cell where the far end's row crosses the box's column loses it.

#include <string>
#include <string_view>

#include "hints/advanced_finding.h"
#include "hints/finders.h"
#include "hints/hint_text.h"
#include "hints/unit_tables.h"

namespace vexlo::hints {
namespace {

enum class Shape { Skyscraper, Kite, Turbot };

struct StrongLink {
  int unit;
  int ends[2];
};

Shape ShapeOf(const StrongLink& first, int inner1, const StrongLink& second, int inner2) {
  const bool rows = IsRowUnit(first.unit) && IsRowUnit(second.unit);
  const bool columns = IsColumnUnit(first.unit) && IsColumnUnit(second.unit);
  if ((rows && PosOf(inner1) == PosOf(inner2)) || (columns && RowOf(inner1) == RowOf(inner2))) {
    return Shape::Skyscraper;
  }
  const bool crossing = (IsRowUnit(first.unit) && IsColumnUnit(second.unit)) ||
                        (IsColumnUnit(first.unit) && IsRowUnit(second.unit));
  if (crossing && SameBox(inner1, inner2)) return Shape::Kite;
  return Shape::Turbot;
}

bool TwoLinks(FinderContext& context, Shape wanted) {
  static constexpr std::string_view kIds[] = {"skyscraper", "2-string-kite", "turbot-fish"};
  static constexpr Phrase kNames[] = {Phrase::SkyscraperName, Phrase::TwoStringKiteName,
                                      Phrase::TurbotFishName};
  const DigitMap map(context.candidates);
  for (int d = 1; d <= 9; ++d) {
    std::vector<StrongLink> links;
    map.ForEachStrongLink(d, [&](int u, int a, int b) { links.push_back({u, {a, b}}); });
    for (std::size_t i = 0; i < links.size(); ++i) {
      for (std::size_t j = i + 1; j < links.size(); ++j) {
        for (int x = 0; x < 2; ++x) {
          for (int y = 0; y < 2; ++y) {
            const int inner1 = links[i].ends[x], outer1 = links[i].ends[1 - x];
            const int inner2 = links[j].ends[y], outer2 = links[j].ends[1 - y];
            // Four different cells, the inner ends linked only by seeing each other.
            if (inner1 == inner2 || outer1 == outer2 || inner1 == outer2 || inner2 == outer1 ||
                !ArePeers(inner1, inner2) ||
                ShapeOf(links[i], inner1, links[j], inner2) != wanted) {
              continue;
            }
            const CellSet outer = CellSet::Of(outer1) | CellSet::Of(outer2);
            const CellSet pattern = outer | CellSet::Of(inner1) | CellSet::Of(inner2);
            AdvancedFinding finding(context);
            finding.Remove(SeenByAll(outer) - pattern, d);
            if (finding.Empty()) continue;
            finding.Base(pattern - outer);
            finding.Key(outer);
            const int w = static_cast<int>(wanted);
            return finding.Report(context, kIds[w], Phrase::OneOf,
                                  {Say(kNames[w]), Lit(CellNames(pattern)), Lit(CellNames(outer)),
                                   Lit(DigitText(d))});
          }
        }
      }
    }
  }
  return false;
}

// The box's digit stands only in the box's row r and column c (cells in both lines allowed).
// A strong link in a column outside the box's stack with one end in row r sends its other end
// e; the cell in e's row and column c loses d. The same with rows and columns exchanged.
bool EmptyRectangleIn(FinderContext& context, const DigitMap& map, int d, int box) {
  const CellSet inBox = map.InUnit(d, 18 + box);
  if (inBox.Count() < 2) return false;
  const int firstRow = 3 * (box / 3);
  const int firstPos = box % 3;  // positions of the box's stack: firstPos, +3, +6
  for (int i = 0; i < 3; ++i) {
    const int r = firstRow + i;
    for (int j = 0; j < 3; ++j) {
      const int c = firstPos + 3 * j;
      const CellSet cross = (Unit(r).set | Unit(9 + c).set) & Unit(18 + box).set;
      if (!cross.Includes(inBox)) continue;
      // Not all in one line: that would be locked candidates.
      if (Unit(r).set.Includes(inBox) || Unit(9 + c).set.Includes(inBox)) continue;
      for (bool linkInColumn : {true, false}) {
        for (int line = 0; line < 9; ++line) {
          // The link's line must leave the box: a column outside its stack, a row outside its band.
          const int u = linkInColumn ? 9 + line : line;
          if (linkInColumn ? line % 3 == firstPos : line / 3 == firstRow / 3) continue;
          const CellSet link = map.InUnit(d, u);
          if (link.Count() != 2) continue;
          // The end on the box's row (or column), and the other end.
          const CellSet near = link & (linkInColumn ? Unit(r).set : Unit(9 + c).set);
          if (near.Count() != 1) continue;
          const int e = (link - near).First();
          const int target = linkInColumn ? 9 * RowOf(e) + c : 9 * r + PosOf(e);
          if (SameBox(target, BoxFirst(box))) continue;
          AdvancedFinding finding(context);
          finding.Remove(target, d);
          if (finding.Empty()) continue;
          finding.Base(inBox);
          finding.Key(link);
          return finding.Report(context, "empty-rectangle", Phrase::EmptyRectangle,
                                {Lit(DigitText(d)),
                                 {Phrase::BoxName, std::to_string(box), {}},
                                 Lit(CellNames(link))});
        }
      }
    }
  }
  return false;
}

}  // namespace

void FindSkyscrapers(FinderContext& context) { TwoLinks(context, Shape::Skyscraper); }
void FindTwoStringKites(FinderContext& context) { TwoLinks(context, Shape::Kite); }
void FindTurbotFish(FinderContext& context) { TwoLinks(context, Shape::Turbot); }

void FindEmptyRectangles(FinderContext& context) {
  const DigitMap map(context.candidates);
  for (int d = 1; d <= 9; ++d) {
    for (int box = 0; box < 9; ++box) {
      if (EmptyRectangleIn(context, map, d, box)) return;
    }
  }
}

}  // namespace vexlo::hints
