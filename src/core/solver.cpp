#include "core/solver.h"

#include "core/grid.h"
#include "core/search_level.h"

namespace vexlo {
namespace {

// "1".."9" kept, every other character "0".
std::string GivensText(std::string_view text) {
  std::string out(text);
  for (char& ch : out) {
    if (DigitOf(ch) == 0) ch = '0';
  }
  return out;
}

bool HasEmptyCell(std::string_view text) {
  for (char ch : text) {
    if (DigitOf(ch) == 0) return true;
  }
  return false;
}

}  // namespace

bool CheckGivens(std::string_view text) {
  if (text.size() != kCellCount) return false;
  for (char ch : text) {
    if (DigitOf(ch) == 0 && ch != '0' && ch != '*') return false;
  }
  for (const UnitList& unit : Units()) {
    unsigned seen = 0;
    for (std::uint8_t cell : unit) {
      const int d = DigitOf(text[cell]);
      if (d == 0) continue;
      if (seen & (1u << d)) return false;
      seen |= 1u << d;
    }
  }
  return true;
}

SolveResult Solve(std::string_view text) {
  if (text.size() != kCellCount) return {SolveCode::NotSolved, std::string(kCellCount, '0')};
  // A full grid has nothing left to solve; conflicting givens have no solution, which
  // loading them finds.
  char smallest[kCellCount];
  if (!HasEmptyCell(text) || search::ActiveSearch().smallestSolution(text, smallest) == 0)
    return {SolveCode::NotSolved, GivensText(text)};
  return {SolveCode::Solved, std::string(smallest, kCellCount)};
}

UniquenessResult CheckUniqueness(std::string_view givens, UniquenessCaller caller) {
  UniquenessResult out;
  if (givens.size() != kCellCount) return out;
  if (!HasEmptyCell(givens)) {
    const std::string text = GivensText(givens);
    if (!CheckGivens(text)) return out;
    // The dialog counts a full consistent board as its own solution; the main window's
    // givens then leave nothing to solve.
    if (caller == UniquenessCaller::ImportOrCreate) {
      out.result = Uniqueness::Unique;
      out.s1 = text;
    }
    return out;
  }
  char first[kCellCount], second[kCellCount];
  const int count = search::ActiveSearch().twoSolutions(givens, first, second);
  if (count == 0) return out;  // conflicting givens too
  // Several solutions: the smallest, then the smallest read from the last cell backwards,
  // or the largest when those agree. One solution: it, twice.
  out.result = count == 1 ? Uniqueness::Unique : Uniqueness::Several;
  out.s1.assign(first, kCellCount);
  out.s2 = count == 1 ? out.s1 : std::string(second, kCellCount);
  return out;
}

int CountSolutions(std::string_view givens, int limit, std::string* first) {
  if (givens.size() != kCellCount) return 0;
  char any[kCellCount];
  const int count = search::ActiveSearch().countSolutions(givens, limit, any);
  if (count > 0 && first) first->assign(any, kCellCount);
  return count;
}

}  // namespace vexlo
