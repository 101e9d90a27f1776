/*
 * Finds the first sign that a candidate grid has no solution and phrases it as a hint message.
 * First it scans the open cells row by row for an empty candidate mask. Failing that, it checks
 * each of the 27 units, digit by digit, for a cell that holds the digit or still lists it.
 * UnitCell and UnitNoun use the same unit numbering.
 */
#include "game/dead_end.h"

#include <string>

#include "game/mistake_finder.h"
#include "hints/phrase_book.h"

namespace vexlo {

namespace {

using hints::Lit;
using hints::Phrase;
using hints::Say;

// Board cells of unit u: rows 0..8, columns 9..17, boxes 18..26; the i-th cell (0..8).
std::pair<int, int> UnitCell(int u, int i) {
  const int n = u % 9;
  switch (u / 9) {
    case 0:
      return {n + 1, i + 1};
    case 1:
      return {i + 1, n + 1};
    default:
      // Box cells run row-major inside the box: u = 23 gives n = 5, the box of rows 4..6 and
      // columns 7..9, and i = 4 gives cell (5, 8).
      return {n / 3 * 3 + i / 3 + 1, n % 3 * 3 + i % 3 + 1};
  }
}

hints::HintMessage UnitNoun(int u) {
  const int n = u % 9;
  switch (u / 9) {
    case 0:
      // Rows are named by letter, so n = 0 gives "A".
      return Say(Phrase::RowNoun, {Lit(std::string(1, static_cast<char>('A' + n)))});
    case 1:
      return Say(Phrase::ColumnNoun, {Lit(std::to_string(n + 1))});
    default:
      return Say(Phrase::BoxNoun, {{Phrase::BoxName, std::to_string(n), {}}});
  }
}

}  // namespace

std::optional<hints::HintMessage> NameDeadEnd(
    const std::array<hints::Mask, hints::kCells>& candidates, const std::array<int, 81>& placed) {
  const auto maskAt = [&](int row, int col) {
    return candidates[hints::IndexOfBoardCell(row, col)];
  };
  for (int row = 1; row <= 9; ++row) {
    for (int col = 1; col <= 9; ++col) {
      // A cell that already holds a digit needs no candidate, so only empty cells can be the dead
      // end.
      if (placed[9 * (row - 1) + col - 1] == 0 && maskAt(row, col) == 0) {
        return Say(Phrase::NoSolutionCell, {Lit(BoardCellName(row, col))});
      }
    }
  }
  for (int u = 0; u < 27; ++u) {
    for (int d = 1; d <= 9; ++d) {
      bool hasPlace = false;
      for (int i = 0; i < 9 && !hasPlace; ++i) {
        const auto [row, col] = UnitCell(u, i);
        // A placed d counts as much as a listed one, so a unit where d is already placed is not
        // reported.
        hasPlace = placed[9 * (row - 1) + col - 1] == d || hints::Holds(maskAt(row, col), d);
      }
      if (!hasPlace) return Say(Phrase::NoSolutionUnit, {UnitNoun(u), Lit(std::to_string(d))});
    }
  }
  return std::nullopt;
}

}  // namespace vexlo
