// The candidate tile: nine toggle buttons and "Automatic" that edit the digits of one open
// cell. Every toggle is written into the cell at once; the history hears of the edits only
// when the tile closes, so that one visit of the tile is one step.
#include "game/candidate_tile.h"

#include "game/game.h"

namespace vexlo {

namespace {

// Button d is down exactly when d occurs in the digit text.
void SetButtons(TileState& tile, const std::string& digits) {
  for (int d = 1; d <= 9; ++d) {
    tile.down[d - 1] = digits.find(static_cast<char>('0' + d)) != std::string::npos;
  }
}

}  // namespace

void Game::OpenTile(int row, int col) {
  tile_.tileRow = row;
  tile_.tileCol = col;
  SetButtons(tile_, board_.cell(row, col).digits);
  tile_.tileOpen = true;
  tile_.visible = true;
  ShowStatusHelp(LangText("howtoclosetile"));
}

void Game::CloseTile() {
  if (!tile_.visible) return;
  tile_.visible = false;
  // The help on closing the tile goes with it; any other text stays.
  if (statusText_ == LangText("howtoclosetile")) ClearStatusHelp();
  RefreshBoard();
  RecordStep();
}

void Game::ApplyTile() {
  if (!tile_.visible) return;
  BoardCell& cell = board_.cell(tile_.tileRow, tile_.tileCol);
  // Only an open cell is the tile's to edit; a board that changed under the tile stays as
  // it is.
  if (cell.state != CellState::Open) return;
  cell.digits.clear();
  for (int d = 1; d <= 9; ++d) {
    if (tile_.down[d - 1]) cell.digits += static_cast<char>('0' + d);
  }
  cell.ShowCandidatePanels();
  if (mode_ == OperationMode::PencilAndPaper) cell.candidatesAreAutomatic = 0;
  board_.Touch();
}

void Game::ToggleTileDigit(int digit) {
  if (!tile_.visible || digit < 1 || digit > 9) return;
  tile_.down[digit - 1] = !tile_.down[digit - 1];
  ApplyTile();
}

void Game::PressTileKey(int key) {
  if (!tile_.visible) return;
  // Every key writes the buttons into the cell, a digit key after flipping its button.
  if (key >= kTileKey1 && key < kTileKey1 + 9) {
    ToggleTileDigit(key - kTileKey1 + 1);
  } else {
    ApplyTile();
  }
  if (key == kTileKeyEscape) {
    tile_.tileOpen = false;
    CloseTile();
  }
}

void Game::FillTileAutomatically() {
  if (!tile_.visible) return;
  SetButtons(tile_, board_.FreeDigits(tile_.tileRow, tile_.tileCol));
  ApplyTile();
  tile_.tileOpen = false;
  CloseTile();
}

}  // namespace vexlo
