/*
 * Finds open cells holding a single pencil mark, checks those marks against an 81-digit solution,
 * widens chosen cells to every digit their peers leave free, and names cells in hint messages.
 * LoneMarkCells feeds WrongLoneMarks; FillMissingMarks and the two messages take whatever cell
 * list the caller passes.
 */
#include "game/pencil_marks_gap.h"

#include <algorithm>
#include <string>

#include "game/mistake_finder.h"
#include "hints/phrase_book.h"

namespace vexlo {

namespace {

// Joins cell names with ", " in the list's order; an empty list gives an empty string.
std::string Names(const BoardCells& cells) {
  std::string text;
  for (const auto& [row, col] : cells) {
    if (!text.empty()) text += ", ";
    text += BoardCellName(row, col);
  }
  return text;
}

}  // namespace

BoardCells LoneMarkCells(const GameBoard& board) {
  BoardCells cells;
  for (int row = 1; row <= 9; ++row) {
    for (int col = 1; col <= 9; ++col) {
      const BoardCell& cell = board.cell(row, col);
      if (cell.state == CellState::Open && cell.digits.size() == 1 && cell.digits[0] >= '1' &&
          cell.digits[0] <= '9') {
        cells.emplace_back(row, col);
      }
    }
  }
  return cells;
}

BoardCells WrongLoneMarks(const GameBoard& board, std::string_view solution) {
  BoardCells wrong;
  // A solution shorter than 81 characters yields no cells instead of being indexed.
  if (solution.size() < 81) return wrong;
  for (const auto& [row, col] : LoneMarkCells(board)) {
    if (board.cell(row, col).digits[0] !=
        solution[static_cast<std::size_t>(9 * (row - 1) + col - 1)]) {
      wrong.emplace_back(row, col);
    }
  }
  return wrong;
}

void FillMissingMarks(GameBoard& board, const BoardCells& cells) {
  for (const auto& [row, col] : cells) {
    // Own marks plus free digits, then sorted and deduplicated: mark "5" with free digits "35"
    // gives "535", then "355", then "35".
    std::string digits = board.cell(row, col).digits + board.FreeDigits(row, col);
    std::sort(digits.begin(), digits.end());
    digits.erase(std::unique(digits.begin(), digits.end()), digits.end());
    board.cell(row, col).digits = digits;
  }
  board.Touch();
}

hints::HintMessage MarksGapMessage(const BoardCells& cells) {
  return hints::Say(hints::Phrase::MarksIncomplete, {hints::Lit(Names(cells))});
}

hints::HintMessage MarksGapResult(const BoardCells& cells) {
  return hints::Say(hints::Phrase::ResultFillsMarks, {hints::Lit(Names(cells))});
}

}  // namespace vexlo
