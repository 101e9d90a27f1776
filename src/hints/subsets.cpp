// Naked and hidden subsets. One search serves both: on the cells' masks of a unit it finds s
// cells holding only s digits; on the transposed masks (for each digit, the unit positions
// that may hold it) it finds s digits that fit only in s cells.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "hints/finders.h"
#include "hints/hint_text.h"

namespace vexlo::hints {
namespace {

using Entries = std::array<Mask, 9>;

// All combinations of s of the nine entries, in lexicographic order.
struct Combinations {
  int count = 0;
  std::array<std::array<std::uint8_t, 4>, 126> items{};
};

constexpr Combinations BuildCombinations(int s) {
  Combinations c;
  std::array<int, 4> counter{0, 1, 2, 3};
  while (true) {
    for (int i = 0; i < s; ++i) c.items[c.count][i] = static_cast<std::uint8_t>(counter[i]);
    ++c.count;
    int raise = s - 1;
    while (raise >= 0 && counter[raise] == 9 - s + raise) --raise;
    if (raise < 0) return c;
    ++counter[raise];
    for (int i = raise + 1; i < s; ++i) counter[i] = counter[i - 1] + 1;
  }
}

constexpr std::array<Combinations, 5> kCombinations = {Combinations{}, Combinations{},
                                                       BuildCombinations(2), BuildCombinations(3),
                                                       BuildCombinations(4)};

Entries Transpose(const Entries& e) {
  Entries t{};
  for (int i = 0; i < 9; ++i) {
    for (int bit = 0; bit < 9; ++bit) {
      if ((e[i] >> bit) & 1) t[bit] |= static_cast<Mask>(1u << i);
    }
  }
  return t;
}

struct Unit {
  int first;
  int step;
};

constexpr std::string_view kNakedIds[5] = {"", "", "naked-pair", "naked-triple", "naked-quad"};
constexpr std::string_view kHiddenIds[5] = {"", "", "hidden-pair", "hidden-triple", "hidden-quad"};

HintMessage SubsetText(Finding& finding, Unit unit, int s, const Entries& e, Mask u, bool hidden) {
  Mask inside = 0;  // entries whose bits all lie in u
  for (int i = 0; i < 9; ++i) {
    if (e[i] != 0 && (e[i] & ~u) == 0) inside |= static_cast<Mask>(1u << i);
  }
  const Mask cells = hidden ? u : inside;
  const Mask digits = hidden ? inside : u;
  for (int i = 0; i < 9; ++i) finding.Mark(unit.first + i * unit.step, CellRole::Area);
  std::string cellList;
  for (int m = 0; m < 9; ++m) {
    if (((cells >> m) & 1) == 0) continue;
    const int k = unit.first + m * unit.step;
    if (!cellList.empty()) cellList += ", ";
    cellList += CellName(k);
    finding.Mark(k, CellRole::Key);
  }
  std::string digitList;
  for (int d = 1; d <= 9; ++d) {
    if (!Holds(digits, d)) continue;
    if (!digitList.empty()) digitList += ", ";
    digitList += DigitText(d);
  }
  return Say(hidden ? Phrase::HiddenSubset : Phrase::NakedSubset,
             {Lit(std::to_string(s)), UnitPhrase(unit.first, unit.step), Lit(std::move(cellList)),
              Lit(std::move(digitList))});
}

// Entries are the unit's cells (naked) or its digits' places (hidden); every entry that
// overlaps the subset and reaches outside it loses the subset's bits. True when the search
// may stop.
bool SubsetSearch(FinderContext& context, Unit unit, int s, const Entries& e, bool hidden) {
  int filled = 0;
  for (Mask m : e) filled += m != 0 ? 1 : 0;
  if (filled <= s) return false;  // nothing could lie outside the subset
  const Combinations& combos = kCombinations[s];
  for (int c = 0; c < combos.count; ++c) {
    Mask u = 0;
    bool usable = true;
    for (int i = 0; i < s && usable; ++i) {
      const Mask m = e[combos.items[c][i]];
      usable = m != 0;
      u |= m;
    }
    if (!usable || BitCount(u) != s) continue;
    Finding finding(hidden ? kHiddenIds[s] : kNakedIds[s]);
    for (int i = 0; i < 9; ++i) {
      if ((e[i] & u) == 0 || (e[i] & ~u) == 0) continue;
      for (int bit = 0; bit < 9; ++bit) {
        if (((e[i] & u) >> bit & 1) == 0) continue;
        // Naked: cell i loses digit bit + 1. Hidden: digit i + 1 leaves the cell at place bit.
        if (hidden) {
          finding.Remove(unit.first + bit * unit.step, i + 1);
        } else {
          finding.Remove(unit.first + i * unit.step, bit + 1);
        }
      }
    }
    if (!finding.DoesSomething()) continue;
    finding.text = SubsetText(finding, unit, s, e, u, hidden);
    if (context.Offer(std::move(finding))) return true;
  }
  return false;
}

bool SubsetsInUnit(FinderContext& context, Unit unit, int s) {
  Entries cells{};
  for (int i = 0; i < 9; ++i) cells[i] = context.candidates[unit.first + i * unit.step];
  return SubsetSearch(context, unit, s, cells, false) ||
         SubsetSearch(context, unit, s, Transpose(cells), true);
}

void FindSubsets(FinderContext& context, int size) {
  for (int n = 8; n >= 0; --n) {
    if (SubsetsInUnit(context, {9 * n, 1}, size) || SubsetsInUnit(context, {n, 9}, size) ||
        SubsetsInUnit(context, {BoxFirst(n), 3}, size)) {
      return;
    }
  }
}

}  // namespace

void FindPairs(FinderContext& context) { FindSubsets(context, 2); }
void FindTriples(FinderContext& context) { FindSubsets(context, 3); }
void FindQuads(FinderContext& context) { FindSubsets(context, 4); }

}  // namespace vexlo::hints
