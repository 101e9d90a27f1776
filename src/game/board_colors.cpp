// The colours laid over the board after every change: box shading, error and highlight
// colours, and the player's colour marks on top.
#include "game/board_walk.h"
#include "game/game.h"

namespace vexlo {

namespace {

// One character, so only a cell whose text is exactly that digit matches.
std::string DigitText(int digit) { return std::string(1, static_cast<char>('0' + digit)); }

}  // namespace

Color Game::BaseColor(int row, int col) const {
  const BoardCell& cell = board_.cell(row, col);
  Color color = board_.BoxColor(row, col);
  const int digit = digits_.Selected();
  // A selected digit of 0 means none is selected; open cells are never highlighted.
  if (digit != 0 && cell.state != CellState::Open && cell.digits == DigitText(digit)) {
    color = board_.highlightColor;
  }
  // Applied last, so the error colour wins over the highlight.
  if (cell.isError) color = board_.errorColor;
  return color;
}

void Game::LayBaseColors() {
  ForEachCell(board_, [this](int r, int c, BoardCell& cell) {
    cell.background = BaseColor(r, c);
    // Panels are reset too, so earlier per-digit marks disappear until RepaintColors lays them
    // again.
    cell.SetPanelColor(cell.background);
  });
  board_.Touch();
}

void Game::RepaintColors() {
  LayBaseColors();
  ForEachCell(board_, [this](int r, int c, BoardCell& cell) {
    // Slot 0 holds the mark for the whole cell, and slots 1 to 9 hold the digit panels.
    if (const Color mark = marking_.marks.at(r, c, 0); mark != ColorMarks::kNoMark) {
      cell.background = mark;
    }
    for (int d = 1; d <= 9; ++d) {
      if (const Color mark = marking_.marks.at(r, c, d); mark != ColorMarks::kNoMark) {
        cell.panel(d).background = mark;
      }
    }
  });
}

void Game::Highlight() {
  const int digit = digits_.Selected();
  if (digit == 0) return;
  ForEachCell(board_, [this, digit](int, int, BoardCell& cell) {
    // Error cells are skipped so that they keep their error colour.
    if (cell.state != CellState::Open && !cell.isError && cell.digits == DigitText(digit)) {
      cell.background = board_.highlightColor;
    }
  });
  board_.Touch();
}

void Game::ClearMarking() {
  // Base colours are laid before the marks are cleared, so no old mark stays painted.
  LayBaseColors();
  marking_.marks.Clear();
}

}  // namespace vexlo
