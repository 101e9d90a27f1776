#include "core/solver.h"

#include "core/grid.h"
#include "core/search_grid.h"
#include "core/solution_search.h"

namespace vexlo {
namespace {

using search::SearchGrid;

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

struct Counted {
  int count;            // 0, 1 or 2 (two or more)
  SearchGrid smallest;  // when count > 0
};

// Below this many open cells after the givens a count in cell order usually ends within a
// few guesses; past its budget the free count takes over.
constexpr int kFewOpenCells = 50;
constexpr long kInOrderGuesses = 32;

// Whether a grid has no, one or several solutions, and its smallest solution. With few open
// cells left, a count that walks the cells in order is short and meets the smallest
// solution first; otherwise the count picks its guesses freely and a search in order
// follows.
Counted CountWithSmallest(const SearchGrid& grid) {
  Counted out{0, {}};
  if (grid.Remaining() < kFewOpenCells) {
    out.count = search::CountInOrder(grid, 2, &out.smallest, kInOrderGuesses);
    if (out.count >= 0) return out;
  }
  SearchGrid any;
  out.count = search::CountSolutions(grid, 2, &any);
  if (out.count > 0) out.smallest = out.count == 1 ? any : search::ExtremeSolution(grid, any, {});
  return out;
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
  SolveResult notSolved{SolveCode::NotSolved, GivensText(text)};
  // A full grid has nothing left to solve; conflicting givens have no solution, which
  // loading them finds.
  if (!HasEmptyCell(text)) return notSolved;
  SearchGrid grid;
  if (!grid.Load(text)) return notSolved;
  const Counted counted = CountWithSmallest(grid);
  if (counted.count == 0) return notSolved;
  return {SolveCode::Solved, counted.smallest.Text()};
}

UniquenessResult CheckUniqueness(std::string_view givens, UniquenessCaller caller) {
  UniquenessResult out;
  if (givens.size() != kCellCount) return out;
  const std::string text = GivensText(givens);
  if (!HasEmptyCell(text)) {
    if (!CheckGivens(text)) return out;
    // The dialog counts a full consistent board as its own solution; the main window's
    // givens then leave nothing to solve.
    if (caller == UniquenessCaller::ImportOrCreate) {
      out.result = Uniqueness::Unique;
      out.s1 = text;
    }
    return out;
  }
  SearchGrid grid;
  if (!grid.Load(text)) return out;  // conflicting givens too
  const Counted counted = CountWithSmallest(grid);
  if (counted.count == 0) return out;
  if (counted.count == 1) {
    out.result = Uniqueness::Unique;
    out.s1 = out.s2 = counted.smallest.Text();
    return out;
  }
  // Several solutions: the smallest, then the smallest read from the last cell backwards,
  // and only if those agree, the largest.
  out.result = Uniqueness::Several;
  const SearchGrid& first = counted.smallest;
  SearchGrid second = search::ExtremeSolution(grid, first, {.reverseCells = true});
  if (second == first) second = search::ExtremeSolution(grid, first, {.largestDigit = true});
  out.s1 = first.Text();
  out.s2 = second.Text();
  return out;
}

int CountSolutions(std::string_view givens, int limit, std::string* first) {
  SearchGrid grid;
  SearchGrid any;
  if (givens.size() != kCellCount || !grid.Load(givens)) return 0;  // conflicts too
  const int count = search::CountSolutions(grid, limit, &any);
  if (count > 0 && first) *first = any.Text();
  return count;
}

}  // namespace vexlo
