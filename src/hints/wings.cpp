// Wings. XY-Wing: a pivot with two candidates x, y sees two pincers xz and yz; whichever the
// pivot is, one pincer is z, so cells that see both pincers lose z. XYZ-Wing: the pivot holds
// x, y and z, so one of the three cells is z. W-Wing: two cells holding the same pair x, y
// joined by a strong link on x (each end of the link sees one of them); one of the two cells
// is y.

#include <string>
#include <string_view>
#include <vector>

#include "hints/advanced_finding.h"
#include "hints/finders.h"
#include "hints/hint_text.h"
#include "hints/unit_tables.h"

namespace vexlo::hints {
namespace {

// Shows "name (pattern): one of holders is z, so ..." with z removed from every cell that sees
// all holders; false when there is nothing to remove.
bool ReportOneOf(FinderContext& context, std::string_view technique, Phrase name, CellSet pattern,
                 CellSet holders, int z) {
  const CellSet targets = SeenByAll(holders) - pattern;
  AdvancedFinding finding(context);
  finding.Remove(targets, z);
  if (finding.Empty()) return false;
  finding.Base(pattern - holders);
  finding.Key(holders);
  return finding.Report(
      context, technique, Phrase::OneOf,
      {Say(name), Lit(CellNames(pattern)), Lit(CellNames(holders)), Lit(DigitText(z))});
}

// Pivot k and two pincers among its peers, each holding two digits. XY-Wing: the pivot holds
// x, y, the pincers xz and yz. XYZ-Wing: the pivot holds x, y, z, the pincers two different
// pairs of them. Either way the pincers share exactly one digit z.
bool WingsAt(FinderContext& context, int k, bool xyz) {
  const auto& cand = context.candidates;
  const Mask pivot = cand[k];
  const auto fits = [&](Mask m) {
    return BitCount(m) == 2 &&
           (xyz ? (m & ~pivot) == 0 : BitCount(static_cast<Mask>(m & pivot)) == 1);
  };
  const auto& peers = kPeers.list[k];
  for (int i = 0; i < 20; ++i) {
    const int a = peers[i];
    if (!fits(cand[a])) continue;
    for (int j = i + 1; j < 20; ++j) {
      const int b = peers[j];
      if (!fits(cand[b]) || cand[b] == cand[a]) continue;
      const Mask z = static_cast<Mask>(cand[a] & cand[b]);
      if (BitCount(z) != 1) continue;
      if (!xyz && (z & pivot) != 0) continue;
      const CellSet pincers = CellSet::Of(a) | CellSet::Of(b);
      if (ReportOneOf(context, xyz ? "xyz-wing" : "xy-wing",
                      xyz ? Phrase::XYZWingName : Phrase::XYWingName, pincers | CellSet::Of(k),
                      xyz ? pincers | CellSet::Of(k) : pincers, LowestDigit(z))) {
        return true;
      }
    }
  }
  return false;
}

}  // namespace

void FindXYWings(FinderContext& context) {
  for (int k = 0; k < kCells; ++k) {
    if (BitCount(context.candidates[k]) == 2 && WingsAt(context, k, false)) return;
  }
}

void FindXYZWings(FinderContext& context) {
  for (int k = 0; k < kCells; ++k) {
    if (BitCount(context.candidates[k]) == 3 && WingsAt(context, k, true)) return;
  }
}

void FindWWings(FinderContext& context) {
  const auto& cand = context.candidates;
  const DigitMap map(cand);
  for (int a = 0; a < kCells; ++a) {
    if (BitCount(cand[a]) != 2) continue;
    for (int b = a + 1; b < kCells; ++b) {
      if (cand[b] != cand[a] || ArePeers(a, b)) continue;
      const int low = LowestDigit(cand[a]);
      const int high = LowestDigit(static_cast<Mask>(cand[a] & ~DigitBit(low)));
      for (int x : {low, high}) {
        const int y = x == low ? high : low;
        bool found = false;
        map.ForEachStrongLink(x, [&](int, int c, int d) {
          if (found || c == a || c == b || d == a || d == b) return;
          const bool joined =
              (ArePeers(c, a) && ArePeers(d, b)) || (ArePeers(c, b) && ArePeers(d, a));
          if (!joined) return;
          const CellSet pattern = CellSet::Of(a) | CellSet::Of(b) | CellSet::Of(c) | CellSet::Of(d);
          found = ReportOneOf(context, "w-wing", Phrase::WWingName, pattern,
                              CellSet::Of(a) | CellSet::Of(b), y);
        });
        if (found) return;
      }
    }
  }
}

}  // namespace vexlo::hints
