#pragma once
// Searches over a propagated grid: counting solutions, and the first solution in a fixed
// order of cells and digits.

#include "core/search_grid.h"

namespace vexlo::search {
inline namespace VEXLO_SEARCH_LEVEL {

// Counts the solutions of a propagated grid up to `limit`; the first one found goes to
// `first` when given.
int CountSolutions(const SearchGrid& grid, int limit, SearchGrid* first);

// As CountSolutions, but cells in row-major order and digits ascending, so that the first
// solution found is the smallest; -1 when `budget` guesses do not decide the count.
int CountInOrder(const SearchGrid& grid, int limit, SearchGrid* first, long budget);

// The order in which the extreme solution is chosen.
struct Extreme {
  bool reverseCells = false;  // cells from (9,9) back to (1,1)
  bool largestDigit = false;  // prefer the largest digit instead of the smallest
};

// The first solution in that order among those of `grid`, given any solution `witness`
// of it: a short search in that order when it gets through, otherwise cell by cell with
// one counting question each.
SearchGrid ExtremeSolution(const SearchGrid& grid, const SearchGrid& witness, Extreme order);

}  // namespace VEXLO_SEARCH_LEVEL
}  // namespace vexlo::search
