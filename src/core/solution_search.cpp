#include "core/solution_search.h"

#include <bit>

namespace vexlo::search {
inline namespace VEXLO_SEARCH_LEVEL {
namespace {

// Guesses the ordered search may make before the question-by-question way takes over.
constexpr long kOrderedGuesses = 256;

struct Counter {
  int limit;
  int found = 0;
  SearchGrid* first;
  bool backwards;        // which end the choice of band, digit or cell starts from
  long budget;           // guesses left before this attempt gives up
  bool inOrder = false;  // the first open cell in row-major order, smallest digit first
};

bool Count(SearchGrid& b, Counter& counter);

// Tries each option (one bit each) of a guess in turn; `narrow` applies one to a grid and
// says whether the grid survived. False when the budget ran out.
template <typename Narrow>
bool Guess(SearchGrid& b, Counter& counter, unsigned options, const Narrow& narrow) {
  while (options) {
    const unsigned option = options & (0u - options);
    options ^= option;
    if (options == 0) {
      // Last option: no need to keep the grid.
      return !(narrow(b, option) && b.Propagate(!counter.inOrder)) || Count(b, counter);
    }
    SearchGrid next = b;
    if (narrow(next, option) && next.Propagate(!counter.inOrder) && !Count(next, counter))
      return false;
    if (counter.found >= counter.limit) return true;
  }
  return true;
}

// False when the budget ran out before the count was decided. Guesses how a digit runs
// through a band or stack, choosing the one and the digit with the fewest ways; when every
// digit's way is known everywhere, a cell with the fewest candidates.
bool Count(SearchGrid& b, Counter& counter) {
  if (b.Remaining() == 0) {
    if (counter.found++ == 0 && counter.first) *counter.first = b;
    return true;
  }
  if (--counter.budget < 0) return false;
  if (counter.inOrder) {
    const int cell = b.FirstOpenCell(false);
    return Guess(b, counter, b.Candidates(cell), [&](SearchGrid& g, unsigned bit) {
      return g.Place(cell, static_cast<Mask>(bit));
    });
  }
  const SearchGrid::WayChoice band = b.FewestWays(counter.backwards);
  if (band.ways) {
    return Guess(b, counter, band.ways, [&](SearchGrid& g, unsigned way) {
      g.KeepWay(band.index, std::countr_zero(way));
      return true;
    });
  }
  const int cell = b.BranchCell(counter.backwards);
  return Guess(b, counter, b.Candidates(cell),
               [&](SearchGrid& g, unsigned bit) { return g.Place(cell, static_cast<Mask>(bit)); });
}

}  // namespace

// A depth-first search sometimes sinks into a large branch without a solution that another
// order of guesses would have left at once. The search therefore runs with a guess budget,
// alternating between two orders and doubling the budget after each pair of attempts;
// any attempt that ends decides the count, so the result never depends on the order. The
// first budget covers every puzzle of the public hard sets in one attempt.
int CountSolutions(const SearchGrid& grid, int limit, SearchGrid* first) {
  for (long budget = 2048;; budget *= 2) {
    for (bool backwards : {false, true}) {
      Counter counter{limit, 0, first, backwards, budget};
      SearchGrid work = grid;
      if (Count(work, counter)) return counter.found;
    }
  }
}

int CountInOrder(const SearchGrid& grid, int limit, SearchGrid* first, long budget) {
  Counter counter{limit, 0, first, false, budget, true};
  SearchGrid work = grid;
  return Count(work, counter) ? counter.found : -1;
}

namespace {

enum class Ordered { Found, None, OutOfBudget };

// Depth-first in the wanted order of cells and digits: the first solution reached is the
// extreme one, since propagation only removes what no solution uses. Quick when the grid
// leaves a lot of freedom; a hard grid can trap it, hence the budget.
Ordered OrderedFirst(const SearchGrid& b, Extreme order, long& budget, SearchGrid& out) {
  if (b.Remaining() == 0) {
    out = b;
    return Ordered::Found;
  }
  if (--budget < 0) return Ordered::OutOfBudget;
  const int cell = b.FirstOpenCell(order.reverseCells);
  Mask rest = b.Candidates(cell);
  while (rest) {
    const Mask bit = order.largestDigit ? static_cast<Mask>(1u << (15 - std::countl_zero(rest)))
                                        : static_cast<Mask>(rest & -rest);
    rest ^= bit;
    SearchGrid next = b;
    if (!next.Place(cell, bit) || !next.Propagate(false)) continue;
    const Ordered result = OrderedFirst(next, order, budget, out);
    if (result != Ordered::None) return result;
  }
  return Ordered::None;
}

// Cell by cell in the wanted order: keeps the witness's digit unless some solution has an
// earlier one there. Each question is an ordinary count, so no order of cells can trap it.
SearchGrid ExtremeByQuestions(const SearchGrid& grid, const SearchGrid& witness, Extreme order) {
  SearchGrid state = grid;
  SearchGrid best = witness;
  for (int step = 0; step < 81; ++step) {
    const int cell = order.reverseCells ? 80 - step : step;
    if (!state.IsOpen(cell)) continue;
    for (;;) {
      // Candidates that come before the witness's digit in the wanted order.
      const Mask have = best.Candidates(cell);
      const Mask before = order.largestDigit ? static_cast<Mask>(kAllDigits & ~((have << 1) - 1))
                                             : static_cast<Mask>(have - 1);
      if (!(state.Candidates(cell) & before)) break;
      SearchGrid trial = state;
      SearchGrid found;
      if (!trial.Restrict(cell, before) || !trial.Propagate() ||
          CountSolutions(trial, 1, &found) == 0)
        break;
      best = found;
    }
    // `best` extends `state`, so this cannot fail.
    state.Place(cell, best.Candidates(cell));
    state.Propagate();
  }
  return best;
}

}  // namespace

SearchGrid ExtremeSolution(const SearchGrid& grid, const SearchGrid& witness, Extreme order) {
  long budget = kOrderedGuesses;
  SearchGrid found;
  if (OrderedFirst(grid, order, budget, found) == Ordered::Found) return found;
  return ExtremeByQuestions(grid, witness, order);
}

}  // namespace VEXLO_SEARCH_LEVEL
}  // namespace vexlo::search
