// Playing with the keyboard: a cursor cell, and keys that act on it as the mouse would.
#include "game/game.h"

namespace vexlo {

namespace {

int Wrapped(int value) { return (value + 8) % 9 + 1; }  // 1..9, stepping past an edge wraps

}  // namespace

void Game::MoveCursor(int rowStep, int colStep) {
  // The first key only shows where the cursor is.
  if (cursor_.visible) {
    cursor_.row = Wrapped(cursor_.row + rowStep);
    cursor_.col = Wrapped(cursor_.col + colStep);
  }
  cursor_.visible = true;
}

void Game::MoveCursorToRowEnd(bool toEnd) {
  cursor_.col = toEnd ? 9 : 1;
  cursor_.visible = true;
}

void Game::CursorDigit(int digit) {
  if (!cursor_.visible || digit < 1 || digit > 9 || !boardEnabled_ || paused_) return;
  SelectDigit(digit);
  const BoardCell& cell = board_.cell(cursor_.row, cursor_.col);
  // In the candidate modes a left click on an open cell does nothing; the player clicks
  // the candidate's panel, so the key does where that panel is shown.
  if (mode_ != OperationMode::PencilAndPaper && !marking_.on.checked &&
      cell.state == CellState::Open) {
    if (cell.panel(digit).visible)
      ClickCandidate(cursor_.row, cursor_.col, digit, MouseButton::Left);
    return;
  }
  ClickCell(cursor_.row, cursor_.col, MouseButton::Left);
}

void Game::CursorToggleCandidate(int digit) {
  if (!cursor_.visible || digit < 1 || digit > 9 || !boardEnabled_ || paused_) return;
  BoardCell& cell = board_.cell(cursor_.row, cursor_.col);
  if (cell.state != CellState::Open || marking_.on.checked || tile_.tileOpen) return;
  const char ch = static_cast<char>('0' + digit);
  if (cell.digits.find(ch) != std::string::npos) {
    ClickCandidate(cursor_.row, cursor_.col, digit, MouseButton::Right);
    return;
  }
  // Added in order, as the candidate tile writes them.
  std::string marks;
  for (char d = '1'; d <= '9'; ++d) {
    if (d == ch || cell.digits.find(d) != std::string::npos) marks += d;
  }
  cell.digits = marks;
  board_.Touch();
  RefreshAfterCellInput(false);
}

void Game::CursorClearBigNumber() {
  if (!cursor_.visible) return;
  // Both modes take a big number back with the right button; an open cell would get the tile.
  if (board_.cell(cursor_.row, cursor_.col).state == CellState::BigNumber && !marking_.on.checked) {
    ClickCell(cursor_.row, cursor_.col, MouseButton::Right);
  }
}

void Game::CursorClick(MouseButton button) {
  if (cursor_.visible) ClickCell(cursor_.row, cursor_.col, button);
}

}  // namespace vexlo
