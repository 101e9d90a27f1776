#include "core/search_answers.h"

#include "core/search_grid.h"
#include "core/solution_search.h"

namespace vexlo::search {
inline namespace VEXLO_SEARCH_LEVEL {
namespace {

struct Counted {
  int count;            // 0, 1 or 2 (two or more)
  SearchGrid smallest;  // when count > 0
};

// Below this many open cells after the givens a count in cell order usually ends within a
// few guesses; past its budget the free count takes over.
constexpr int kFewOpenCells = 50;
constexpr long kInOrderGuesses = 32;
// From this many open cells on (a nearly empty board) nearly every guess in cell order
// leads on to solutions, about one guess per open cell, while the free count's guesses
// have little to propagate: the count in order goes first, with a budget for that walk.
constexpr int kManyOpenCells = 65;
constexpr long kOpenBoardGuesses = 64;

// Whether a grid has no, one or several solutions, and its smallest solution. With few or
// very many open cells left, a count that walks the cells in order is short and meets the
// smallest solution first; otherwise the count picks its guesses freely and a search in
// order follows.
Counted CountWithSmallest(const SearchGrid& grid) {
  Counted out{0, {}};
  const int open = grid.Remaining();
  if (open < kFewOpenCells || open >= kManyOpenCells) {
    const long budget = open < kFewOpenCells ? kInOrderGuesses : kOpenBoardGuesses;
    out.count = CountInOrder(grid, 2, &out.smallest, budget);
    if (out.count >= 0) return out;
  }
  SearchGrid any;
  out.count = CountSolutions(grid, 2, &any);
  if (out.count > 0) out.smallest = out.count == 1 ? any : ExtremeSolution(grid, any, {});
  return out;
}

}  // namespace

int SmallestSolution(std::string_view givens, char* smallest) {
  SearchGrid grid;
  if (!grid.Load(givens)) return 0;  // conflicting givens too
  const Counted counted = CountWithSmallest(grid);
  if (counted.count > 0) counted.smallest.WriteText(smallest);
  return counted.count;
}

int TwoSolutions(std::string_view givens, char* first, char* second) {
  SearchGrid grid;
  if (!grid.Load(givens)) return 0;
  const Counted counted = CountWithSmallest(grid);
  if (counted.count == 0) return 0;
  counted.smallest.WriteText(first);
  if (counted.count == 1) return 1;
  // The smallest read from the last cell backwards, and only if that is the smallest too,
  // the largest.
  SearchGrid other = ExtremeSolution(grid, counted.smallest, {.reverseCells = true});
  if (other == counted.smallest) other = ExtremeSolution(grid, counted.smallest, {.largestDigit = true});
  other.WriteText(second);
  return 2;
}

int CountSolutions(std::string_view givens, int limit, char* first) {
  SearchGrid grid;
  SearchGrid any;
  if (!grid.Load(givens)) return 0;
  const int count = CountSolutions(grid, limit, &any);
  if (count > 0 && first) any.WriteText(first);
  return count;
}

extern const EntryPoints kEntryPoints = {SmallestSolution, TwoSolutions, CountSolutions};

}  // namespace VEXLO_SEARCH_LEVEL
}  // namespace vexlo::search
