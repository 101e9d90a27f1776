// Playing with the keyboard: a cursor cell, and keys that act on it as the mouse would.
#include "game/game.h"

namespace vexlo {

namespace {

int Wrapped(int value) { return (value + 8) % 9 + 1; }  // 1..9, stepping past an edge wraps

}  // namespace

void Game::MoveCursor(int rowStep, int colStep) {
  // The first key only shows where the cursor is.
  if (cursor.visible) {
    cursor.row = Wrapped(cursor.row + rowStep);
    cursor.col = Wrapped(cursor.col + colStep);
  }
  cursor.visible = true;
}

void Game::MoveCursorToRowEnd(bool toEnd) {
  cursor.col = toEnd ? 9 : 1;
  cursor.visible = true;
}

void Game::CursorDigit(int digit) {
  if (!cursor.visible || digit < 1 || digit > 9 || !boardEnabled || paused) return;
  SelectDigit(digit);
  const BoardCell& cell = board.cell(cursor.row, cursor.col);
  // In the candidate modes a left click on an open cell does nothing; the player clicks
  // the candidate's panel, so the key does where that panel is shown.
  if (mode != OperationMode::PencilAndPaper && !marking.on.checked &&
      cell.state == CellState::Open) {
    if (cell.panel(digit).visible) ClickCandidate(cursor.row, cursor.col, digit, MouseButton::Left);
    return;
  }
  ClickCell(cursor.row, cursor.col, MouseButton::Left);
}

void Game::CursorToggleCandidate(int digit) {
  if (!cursor.visible || digit < 1 || digit > 9 || !boardEnabled || paused) return;
  BoardCell& cell = board.cell(cursor.row, cursor.col);
  if (cell.state != CellState::Open || marking.on.checked || tile.tileOpen) return;
  const char ch = static_cast<char>('0' + digit);
  if (cell.digits.find(ch) != std::string::npos) {
    ClickCandidate(cursor.row, cursor.col, digit, MouseButton::Right);
    return;
  }
  // Added in order, as the candidate tile writes them.
  std::string digits;
  for (char d = '1'; d <= '9'; ++d) {
    if (d == ch || cell.digits.find(d) != std::string::npos) digits += d;
  }
  cell.digits = digits;
  board.Touch();
  RefreshAfterCellInput(false);
}

void Game::CursorClearBigNumber() {
  if (!cursor.visible) return;
  // Both modes take a big number back with the right button; an open cell would get the tile.
  if (board.cell(cursor.row, cursor.col).state == CellState::BigNumber && !marking.on.checked) {
    ClickCell(cursor.row, cursor.col, MouseButton::Right);
  }
}

void Game::CursorClick(MouseButton button) {
  if (cursor.visible) ClickCell(cursor.row, cursor.col, button);
}

}  // namespace vexlo
