// BUG+1 (bivalue universal grave plus one): every unsolved cell holds two candidates but one,
// which holds three, and every digit stands twice in each unit but one digit d, which stands
// three times in the units of that cell. Without d there the grid would have no or several
// solutions (a grave of pairs has an even number of them), so the cell is d.

#include "hints/advanced_finding.h"
#include "hints/finders.h"
#include "hints/hint_text.h"
#include "hints/unit_tables.h"

namespace vexlo::hints {

namespace {

bool BugPlusOne(FinderContext& context) {
  const auto& cand = context.candidates;
  int odd = -1;
  for (int k = 0; k < kCells; ++k) {
    const int n = BitCount(cand[k]);
    if (n == 0 || n == 2) continue;
    if (n != 3 || odd >= 0) return false;
    odd = k;
  }
  if (odd < 0) return false;
  const DigitMap map(cand);
  int digit = 0;
  for (int d = 1; d <= 9; ++d) {
    if (Holds(cand[odd], d) && map.InUnit(d, RowUnit(odd)).Count() == 3) digit = d;
  }
  if (digit == 0) return false;
  for (int u = 0; u < kUnitCount; ++u) {
    for (int d = 1; d <= 9; ++d) {
      const int count = map.InUnit(d, u).Count();
      const bool third = d == digit && Unit(u).set.Contains(odd);
      if (count != (third ? 3 : 2) && !(count == 0 && !third)) return false;
    }
  }
  AdvancedFinding finding(context);
  finding.Place(odd, digit);
  finding.Key(odd);
  return finding.Report(context, "bug-plus-1", Phrase::Bug, {Lit(CellName(odd))});
}

}  // namespace

void FindBugPlusOne(FinderContext& context) { BugPlusOne(context); }

}  // namespace vexlo::hints
