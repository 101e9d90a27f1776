// Sue de Coq: where a box meets a line, two or three unsolved cells C hold digits V, at least
// two more than cells. Cells L of the line outside the box and cells B of the box outside the
// line, with no digit in common between L and B, make C, L and B hold exactly as many digits
// as cells: each of those digits stands once among them. A digit of L is then in C or L, so
// the rest of the line loses it; a digit of B leaves the rest of the box; a digit of V that is
// in neither L nor B stands in C and leaves both.

#include <vector>

#include "hints/advanced_finding.h"
#include "hints/finders.h"
#include "hints/hint_text.h"
#include "hints/unit_tables.h"

namespace vexlo::hints {
namespace {

constexpr int kMaxSideCells = 3;

struct Side {
  CellSet cells;
  Mask digits = 0;
};

// Every set of one to three open cells of `pool`, with the union of their candidates.
std::vector<Side> SidesOf(const std::array<Mask, kCells>& cand, CellSet pool) {
  std::vector<int> open;
  pool.ForEach([&](int k) {
    if (cand[k] != 0) open.push_back(k);
  });
  std::vector<Side> sides;
  const int n = static_cast<int>(open.size());
  for (unsigned chosen = 1; chosen < (1u << n); ++chosen) {
    if (BitCount(static_cast<Mask>(chosen)) > kMaxSideCells) continue;
    Side side;
    for (int i = 0; i < n; ++i) {
      if (((chosen >> i) & 1) == 0) continue;
      side.cells.Add(open[i]);
      side.digits |= cand[open[i]];
    }
    sides.push_back(side);
  }
  return sides;
}

bool AtMeeting(FinderContext& context, int box, int line) {
  const auto& cand = context.candidates;
  const CellSet boxCells = Unit(18 + box).set;
  const CellSet lineCells = Unit(line).set;
  CellSet core;
  Mask coreDigits = 0;
  (boxCells & lineCells).ForEach([&](int k) {
    if (cand[k] == 0) return;
    core.Add(k);
    coreDigits |= cand[k];
  });
  if (core.Count() < 2 || BitCount(coreDigits) < core.Count() + 2) return false;
  const std::vector<Side> lineSides = SidesOf(cand, lineCells - boxCells);
  const std::vector<Side> boxSides = SidesOf(cand, boxCells - lineCells);
  for (const Side& l : lineSides) {
    if ((l.digits & coreDigits) == 0) continue;
    for (const Side& b : boxSides) {
      if ((b.digits & coreDigits) == 0 || (l.digits & b.digits) != 0) continue;
      const Mask all = static_cast<Mask>(coreDigits | l.digits | b.digits);
      if (BitCount(all) != core.Count() + l.cells.Count() + b.cells.Count()) continue;
      const Mask onlyCore = static_cast<Mask>(coreDigits & ~l.digits & ~b.digits);
      AdvancedFinding finding(context);
      for (int d = 1; d <= 9; ++d) {
        if (Holds(static_cast<Mask>(l.digits | onlyCore), d)) {
          finding.Remove(lineCells - core - l.cells, d);
        }
        if (Holds(static_cast<Mask>(b.digits | onlyCore), d)) {
          finding.Remove(boxCells - core - b.cells, d);
        }
      }
      if (finding.Empty()) continue;
      finding.Base(l.cells | b.cells);
      finding.Key(core);
      return finding.Report(
          context, "sue-de-coq", Phrase::SueDeCoq,
          {Lit(CellNames(core)), Lit(DigitsComma(coreDigits)), Lit(CellNames(l.cells)),
           Lit(DigitsComma(l.digits)), Lit(CellNames(b.cells)), Lit(DigitsComma(b.digits))});
    }
  }
  return false;
}

}  // namespace

void FindSueDeCoq(FinderContext& context) {
  for (int box = 0; box < 9; ++box) {
    for (int i = 0; i < 3; ++i) {
      if (AtMeeting(context, box, 3 * (box / 3) + i)) return;    // a row of the box
      if (AtMeeting(context, box, 9 + box % 3 + 3 * i)) return;  // a column of the box
    }
  }
}

}  // namespace vexlo::hints
