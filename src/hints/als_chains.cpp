// Almost locked sets linked by restricted common digits.
// ALS-XZ: sets A and B with a restricted common X: X is in one of them at most, so the other
// is locked; a digit Z that both hold is then in A or B, and cells that see every Z of both
// lose it. With two restricted commons both sets are locked: each loses its other digits
// outside, and each restricted common leaves the cells that see all of it in A and B.
// ALS-XY-Wing: A and B each share a restricted common (X and Y) with a third set C; C holds
// X or Y, so A or B is locked, and a digit Z of both A and B goes as above.

#include <string>
#include <vector>

#include "hints/advanced_finding.h"
#include "hints/almost_locked_sets.h"
#include "hints/finders.h"
#include "hints/hint_text.h"
#include "hints/unit_tables.h"

namespace vexlo::hints {
namespace {

// Larger sets make long hints and many pairs; five cells cover the usual patterns.
constexpr int kMaxSetCells = 5;

struct Link {
  int other;
  Mask commons;
};

class AlsSearch {
 public:
  explicit AlsSearch(FinderContext& context)
      : context_(context),
        map_(context.candidates),
        sets_(FindAlmostLockedSets(context.candidates, kMaxSetCells)) {
    links_.resize(sets_.size());
    for (std::size_t i = 0; i < sets_.size(); ++i) {
      for (std::size_t j = i + 1; j < sets_.size(); ++j) {
        const Mask commons = RestrictedCommons(sets_[i], sets_[j]);
        if (commons == 0) continue;
        links_[i].push_back({static_cast<int>(j), commons});
        links_[j].push_back({static_cast<int>(i), commons});
      }
    }
  }

  bool Xz() {
    // The pair with the fewest cells that removes something.
    int bestA = -1, bestB = -1, bestSize = 1 << 30;
    for (std::size_t a = 0; a < sets_.size(); ++a) {
      for (const Link& link : links_[a]) {
        const int b = link.other;
        if (b < static_cast<int>(a)) continue;
        const int size = Size(static_cast<int>(a)) + Size(b);
        if (size >= bestSize) continue;
        AdvancedFinding probe(context_);
        RemoveXz(probe, static_cast<int>(a), b, link.commons);
        if (probe.Empty()) continue;
        bestA = static_cast<int>(a);
        bestB = b;
        bestSize = size;
      }
    }
    if (bestA < 0) return false;
    const Mask commons = RestrictedCommons(sets_[bestA], sets_[bestB]);
    AdvancedFinding finding(context_);
    RemoveXz(finding, bestA, bestB, commons);
    finding.Base(sets_[bestA].cells | sets_[bestB].cells);
    return finding.Report(
        context_, "als-xz", BitCount(commons) == 1 ? Phrase::AlsXz : Phrase::AlsXzDoublyLinked,
        {Lit(CellNames(sets_[bestA].cells)), Lit(DigitsComma(sets_[bestA].digits)),
         Lit(CellNames(sets_[bestB].cells)), Lit(DigitsComma(sets_[bestB].digits)),
         Lit(DigitsComma(commons))});
  }

  bool XyWing() {
    int bestA = -1, bestB = -1, bestC = -1, bestSize = 1 << 30;
    Mask bestX = 0, bestY = 0;
    for (std::size_t c = 0; c < sets_.size(); ++c) {
      const auto& around = links_[c];
      for (std::size_t i = 0; i < around.size(); ++i) {
        for (std::size_t j = i + 1; j < around.size(); ++j) {
          const int a = around[i].other;
          const int b = around[j].other;
          const int size = Size(a) + Size(b) + Size(static_cast<int>(c));
          if (size >= bestSize || !(sets_[a].cells & sets_[b].cells).Empty()) continue;
          // Two different restricted commons, one for each side.
          for (int x = 1; x <= 9; ++x) {
            if (!Holds(around[i].commons, x)) continue;
            for (int y = 1; y <= 9; ++y) {
              if (y == x || !Holds(around[j].commons, y)) continue;
              AdvancedFinding probe(context_);
              RemoveZ(probe, a, b, static_cast<Mask>(DigitBit(x) | DigitBit(y)));
              if (probe.Empty()) continue;
              bestA = a, bestB = b, bestC = static_cast<int>(c), bestSize = size;
              bestX = DigitBit(x), bestY = DigitBit(y);
            }
          }
        }
      }
    }
    if (bestA < 0) return false;
    AdvancedFinding finding(context_);
    RemoveZ(finding, bestA, bestB, static_cast<Mask>(bestX | bestY));
    finding.Base(sets_[bestA].cells | sets_[bestB].cells);
    finding.Key(sets_[bestC].cells);
    return finding.Report(
        context_, "als-xy-wing", Phrase::AlsXYWing,
        {Lit(CellNames(sets_[bestA].cells)), Lit(DigitsComma(sets_[bestA].digits)),
         Lit(CellNames(sets_[bestB].cells)), Lit(DigitsComma(sets_[bestB].digits)),
         Lit(CellNames(sets_[bestC].cells)), Lit(DigitsComma(sets_[bestC].digits)),
         Lit(DigitsComma(static_cast<Mask>(bestX | bestY)))});
  }

 private:
  int Size(int s) const { return sets_[s].cells.Count(); }

  // A digit z of both sets, other than `skip`, leaves the cells that see all of it in both.
  void RemoveZ(AdvancedFinding& finding, int a, int b, Mask skip) const {
    const Mask both = static_cast<Mask>(sets_[a].digits & sets_[b].digits & ~skip);
    for (int z = 1; z <= 9; ++z) {
      if (Holds(both, z))
        finding.Remove(map_.Of(z) & sets_[a].seers[z - 1] & sets_[b].seers[z - 1], z);
    }
  }

  void RemoveXz(AdvancedFinding& finding, int a, int b, Mask commons) const {
    if (BitCount(commons) == 1) {
      RemoveZ(finding, a, b, commons);
      return;
    }
    if (BitCount(commons) != 2) return;
    // Doubly linked: both sets locked.
    for (int d = 1; d <= 9; ++d) {
      if (Holds(commons, d)) {
        finding.Remove(map_.Of(d) & sets_[a].seers[d - 1] & sets_[b].seers[d - 1], d);
        continue;
      }
      for (int s : {a, b}) {
        if (Holds(sets_[s].digits, d)) finding.Remove(map_.Of(d) & sets_[s].seers[d - 1], d);
      }
    }
  }

  FinderContext& context_;
  DigitMap map_;
  std::vector<AlmostLockedSet> sets_;
  std::vector<std::vector<Link>> links_;
};

}  // namespace

void FindAlsChains(FinderContext& context) {
  AlsSearch search(context);
  if (!search.Xz()) search.XyWing();
}

}  // namespace vexlo::hints
