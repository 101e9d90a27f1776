// The digit counters under the board, and the conflict marks that every change may move.
#include "game/board_walk.h"
#include "game/game.h"

namespace vexlo {

void Game::RefreshBoard() {
  // Every path that changes the board passes here, loads included: the clashes shown are
  // always the board's own.
  board_.FindConflict();
  for (DigitCounter& counter : digitCounters_) counter.placed = 0;
  ForEachCell(board_, [this](int, int, const BoardCell& cell) {
    if (cell.state == CellState::Open || cell.digits.size() != 1) return;
    const char ch = cell.digits[0];
    if (ch < '1' || ch > '9') return;
    // A bar cannot go past its maximum: a tenth copy of a digit still shows 9.
    int& placed = digitCounters_[ch - '1'].placed;
    if (placed < 9) ++placed;
  });
  for (DigitCounter& counter : digitCounters_) {
    counter.color = counter.placed == 9 ? colors::kRed : colors::kBlue;
  }
}

}  // namespace vexlo
