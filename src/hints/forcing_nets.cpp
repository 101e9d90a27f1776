// Forcing nets: each candidate is assumed in turn and followed by singles (Propagator).
//   Contradiction: the assumption breaks the grid, so the candidate goes. The one that breaks
//     it after the fewest placements is shown.
//   Cell net: whichever candidate a cell takes, the same digit is placed or removed elsewhere.
//   Unit net: wherever a digit goes in a unit, the same follows.
// A branch that breaks the grid cannot happen and is left out of the comparison.

#include <string>
#include <string_view>
#include <vector>

#include "hints/advanced_finding.h"
#include "hints/finders.h"
#include "hints/hint_text.h"
#include "hints/propagation.h"
#include "hints/unit_tables.h"

namespace vexlo::hints {
namespace {

HintMessage UnitNoun(int u) {
  if (IsRowUnit(u)) return Say(Phrase::RowNoun, {Lit(std::string(1, RowName(u)))});
  if (IsColumnUnit(u)) return Say(Phrase::ColumnNoun, {Lit(std::string(1, ColumnName(u - 9)))});
  return Say(Phrase::BoxNoun, {{Phrase::BoxName, std::to_string(u - 18), {}}});
}

// Placed cells leave the grid: the nets inside a case work on the rest.
void DropPlaced(Propagation& p) {
  for (int k = 0; k < kCells; ++k) {
    if (p.placed[k] != 0) p.candidates[k] = 0;
  }
}

HintMessage WhatBreaks(const Propagation& p) {
  return p.emptyCell >= 0
             ? Say(Phrase::NoCandidateLeft, {Lit(CellName(p.emptyCell))})
             : Say(Phrase::NoPlaceLeft, {UnitNoun(p.emptyUnit), Lit(DigitText(p.missingDigit))});
}

class NetSearch {
 public:
  // With `chains` the search uses single-premise steps only: forcing chains.
  NetSearch(FinderContext& context, bool chains)
      : context_(context),
        cand_(context.candidates),
        outcomes_(kCells * 9),
        technique_(chains ? "forcing-chain" : "forcing-net"),
        name_(chains ? Phrase::ForcingChainName : Phrase::ForcingNetName) {
    const Propagator propagator(cand_, chains);
    for (int k = 0; k < kCells; ++k) {
      if (BitCount(cand_[k]) < 2) continue;
      for (int d = 1; d <= 9; ++d) {
        if (Holds(cand_[k], d)) propagator.Assume(k, d, Outcome(k, d));
      }
    }
  }

  bool Contradiction() {
    int bestCell = -1, bestDigit = 0, fewest = 1 << 30;
    for (int k = 0; k < kCells; ++k) {
      if (BitCount(cand_[k]) < 2) continue;
      for (int d = 1; d <= 9; ++d) {
        if (!Holds(cand_[k], d)) continue;
        const Propagation& p = Outcome(k, d);
        if (p.contradiction && p.placements < fewest)
          bestCell = k, bestDigit = d, fewest = p.placements;
      }
    }
    if (bestCell < 0) return false;
    const Propagation& p = Outcome(bestCell, bestDigit);
    AdvancedFinding finding(context_);
    finding.Remove(bestCell, bestDigit);
    finding.Key(bestCell);
    if (p.emptyCell >= 0) finding.Base(p.emptyCell);
    if (p.emptyUnit >= 0) finding.Base(Unit(p.emptyUnit).set);
    return finding.Report(
        context_, technique_, Phrase::ForcingContradiction,
        {Say(name_), Lit(CellName(bestCell)), Lit(DigitText(bestDigit)), WhatBreaks(p)});
  }

  bool Cells() {
    for (int size = 2; size <= 9; ++size) {
      for (int k = 0; k < kCells; ++k) {
        if (BitCount(cand_[k]) != size) continue;
        std::vector<const Propagation*> branches;
        for (int d = 1; d <= 9; ++d) {
          if (Holds(cand_[k], d)) branches.push_back(&Outcome(k, d));
        }
        AdvancedFinding finding(context_);
        if (!Common(branches, finding)) continue;
        finding.Key(k);
        return finding.Report(context_, technique_, Phrase::CellForcing,
                              {Say(name_), Lit(CellName(k)), Lit(DigitsComma(cand_[k]))});
      }
    }
    return false;
  }

  bool Units() {
    const DigitMap map(cand_);
    for (int size = 2; size <= 9; ++size) {
      for (int u = 0; u < kUnitCount; ++u) {
        for (int d = 1; d <= 9; ++d) {
          const CellSet places = map.InUnit(d, u);
          if (places.Count() != size) continue;
          std::vector<const Propagation*> branches;
          places.ForEach([&](int k) { branches.push_back(&Outcome(k, d)); });
          AdvancedFinding finding(context_);
          if (!Common(branches, finding)) continue;
          finding.Key(places);
          return finding.Report(context_, technique_, Phrase::UnitForcing,
                                {Say(name_), Lit(CellNames(places)), Lit(DigitText(d))});
        }
      }
    }
    return false;
  }

 private:
  Propagation& Outcome(int k, int d) { return outcomes_[static_cast<std::size_t>(9 * k + d - 1)]; }

  // What every possible branch agrees on: a placement, else the removals. Cells with one
  // candidate are assumed in no branch, so they never count as their own branch.
  bool Common(const std::vector<const Propagation*>& all, AdvancedFinding& finding) const {
    std::vector<const Propagation*> branches;
    for (const Propagation* p : all) {
      if (!p->contradiction) branches.push_back(p);
    }
    if (branches.empty()) return false;  // the grid breaks anyway: left to the contradiction
    for (int k = 0; k < kCells; ++k) {
      if (cand_[k] == 0) continue;
      const int d = branches.front()->placed[k];
      bool everywhere = d != 0 && BitCount(cand_[k]) > 1;
      Mask removed = static_cast<Mask>(cand_[k]);
      for (const Propagation* p : branches) {
        everywhere = everywhere && p->placed[k] == d;
        removed &= static_cast<Mask>(~p->candidates[k]);
      }
      if (everywhere) {
        finding.Place(k, d);
        return true;
      }
      for (int e = 1; e <= 9; ++e) {
        if (Holds(removed, e)) finding.Remove(k, e);
      }
    }
    return !finding.Empty();
  }

  FinderContext& context_;
  const std::array<Mask, kCells>& cand_;
  std::vector<Propagation> outcomes_;
  std::string_view technique_;
  Phrase name_;
};

// Within the case "k is d": contradiction nets remove candidates until the case breaks or
// nothing more goes. `budget` counts the assumptions tried and stops the search when spent.
bool CaseBreaks(const std::array<Mask, kCells>& grid, int k, int d, long& budget,
                Propagation& broken) {
  Propagation p;
  Propagator(grid).Assume(k, d, p);
  if (p.contradiction) {
    broken = p;
    return true;
  }
  DropPlaced(p);
  std::array<Mask, kCells> state = p.candidates;
  Propagation inner;
  for (bool removed = true; removed;) {
    removed = false;
    const Propagator propagator(state);
    for (int c = 0; c < kCells; ++c) {
      if (BitCount(state[c]) < 2) continue;
      for (int e = 1; e <= 9 && BitCount(state[c]) >= 2; ++e) {
        if (!Holds(state[c], e)) continue;
        if (--budget < 0) return false;
        propagator.Assume(c, e, inner);
        if (!inner.contradiction) continue;
        state[c] &= static_cast<Mask>(~DigitBit(e));
        removed = true;
      }
    }
    if (!removed) break;
    Propagator(state).Settle(p);
    if (p.contradiction) {
      broken = p;
      return true;
    }
    DropPlaced(p);
    state = p.candidates;
  }
  return false;
}

}  // namespace

void FindNestedForcingNets(FinderContext& context) {
  // Enough for the hardest known puzzles in a fraction of a second; beyond it the engine is
  // stuck rather than slow.
  long budget = 150000;
  const auto& cand = context.candidates;
  for (int size = 2; size <= 9; ++size) {
    for (int k = 0; k < kCells; ++k) {
      if (BitCount(cand[k]) != size) continue;
      for (int d = 1; d <= 9; ++d) {
        if (!Holds(cand[k], d)) continue;
        Propagation broken;
        if (!CaseBreaks(cand, k, d, budget, broken)) {
          if (budget < 0) return;
          continue;
        }
        AdvancedFinding finding(context);
        finding.Remove(k, d);
        finding.Key(k);
        if (finding.Report(context, "nested-forcing-net", Phrase::NestedContradiction,
                           {Say(Phrase::NestedForcingNetName), Lit(CellName(k)), Lit(DigitText(d)),
                            WhatBreaks(broken)})) {
          return;
        }
      }
    }
  }
}

void FindForcingChains(FinderContext& context) {
  NetSearch search(context, true);
  if (!search.Contradiction() && !search.Cells()) search.Units();
}

void FindForcingNets(FinderContext& context) {
  NetSearch search(context, false);
  if (!search.Contradiction() && !search.Cells()) search.Units();
}

}  // namespace vexlo::hints
