// Mouse input on the board: clicks on cells and on their candidate panels, and the
// completion of the puzzle.
#include <algorithm>

#include "game/game.h"

namespace vexlo {

namespace {

bool IsBlank(const std::string& text) {
  return std::all_of(text.begin(), text.end(),
                     [](char ch) { return static_cast<unsigned char>(ch) <= ' '; });
}

}  // namespace

void Game::ClickCell(int row, int col, MouseButton button) {
  if (!boardEnabled_ || paused_) return;
  if (marking_.on.checked) {
    MarkColor(row, col, 0, button);
    return;
  }
  if (tile_.tileOpen) {
    // The click only closes the tile.
    tile_.tileOpen = false;
    CloseTile();
    return;
  }
  BoardCell& cell = board_.cell(row, col);
  if (mode_ != OperationMode::PencilAndPaper && cell.state == CellState::BigNumber) {
    // In the candidate modes any button takes a big number back.
    const std::string digit = cell.digits;
    cell.digits = board_.FreeDigits(row, col);
    cell.state = CellState::Open;
    board_.RestoreToPeers(row, col, digit);
  } else if (button == MouseButton::Left && cell.state != CellState::Fixed &&
             mode_ == OperationMode::PencilAndPaper && digits_.Selected() != 0) {
    cell.digits = std::string(1, static_cast<char>('0' + digits_.Selected()));
    cell.state = CellState::BigNumber;
    cell.HidePanels();
  } else if (button == MouseButton::Right && cell.state == CellState::Open) {
    OpenTile(row, col);
  } else if (button == MouseButton::Right && cell.state == CellState::BigNumber) {
    if (!IsBlank(cell.digits)) {
      cell.state = CellState::Open;
      cell.digits.clear();
    }
  }
  RefreshAfterCellInput(true);
}

void Game::ClickCandidate(int row, int col, int digit, MouseButton button) {
  if (!boardEnabled_ || paused_ || digit < 1 || digit > 9) return;
  if (marking_.on.checked) {
    MarkColor(row, col, digit, button);
    return;
  }
  BoardCell& cell = board_.cell(row, col);
  // Only an open cell shows its panels.
  if (cell.state != CellState::Open) return;
  const char ch = static_cast<char>('0' + digit);
  if (button == MouseButton::Left) {
    cell.digits = std::string(1, ch);
    cell.state = CellState::BigNumber;
    if (AutoUpdateOn()) board_.RemoveFromPeers(row, col);
  } else if (button == MouseButton::Right) {
    if (const auto at = cell.digits.find(ch); at != std::string::npos) cell.digits.erase(at, 1);
  }
  board_.Touch();
  RefreshAfterCellInput(false);
}

void Game::RefreshAfterCellInput(bool fromCell) {
  board_.FindConflict();
  const bool solved = board_.IsSolved();
  RefreshBoard();
  RecordStep();
  if (fromCell) {
    RedrawByMode();
  } else {
    board_.PaintFiltered(DisplayDigitSet());
  }
  Highlight();
  RepaintColors();
  if (!solved) return;
  if (fromCell) {
    FinishSolvedGame("msg_Puzzlesolved");
    history_.AllowBranching(false);
  } else {
    // The branch buttons stay as they are after an entry from a candidate panel.
    FinishSolvedGame("msg_puzzle_solved");
  }
}

void Game::FinishSolvedGame(std::string_view key) {
  solvedBannerVisible_ = true;
  std::string message = LangText(key);
  // Only the solve that stops the clock counts; later clicks on a solved board only repeat
  // the message.
  if (clock_.running) RecordSolvedGame(message);
  // The clock stops before the message, so the time shown while it is open is final.
  clock_.running = false;
  AutosaveNow();
  prompt_.Tell(message);
}

}  // namespace vexlo
