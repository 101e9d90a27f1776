#include "game/new_puzzle_board.h"

#include <algorithm>
#include <string>

#include "game/board_walk.h"

namespace vexlo {

namespace {

void ShowChange(GameBoard& newPuzzleBoard) {
  newPuzzleBoard.FindConflict();
  newPuzzleBoard.PaintAllCands();
}

}  // namespace

bool IsEnteredDigit(const std::string& text) {
  return text.size() == 1 && text[0] >= '1' && text[0] <= '9';
}

void LoadPuzzleFromBoard(GameBoard& newPuzzleBoard, const GameBoard& main) {
  ForEachCell(newPuzzleBoard, [&main](int r, int c, BoardCell& cell) {
    const std::string& text = main.cell(r, c).digits;
    if (IsEnteredDigit(text)) {
      cell.digits = text;
      cell.state = CellState::BigNumber;
    } else {
      cell.digits = "123456789";
      cell.state = CellState::Open;
    }
  });
  ForEachCell(newPuzzleBoard, [&newPuzzleBoard](int r, int c, BoardCell& cell) {
    if (cell.state == CellState::Open) cell.digits = newPuzzleBoard.FreeDigits(r, c);
  });
  ShowChange(newPuzzleBoard);
}

void ClickNewPuzzleCell(GameBoard& newPuzzleBoard, int row, int col, MouseButton button) {
  if (button != MouseButton::Left) return;
  BoardCell& cell = newPuzzleBoard.cell(row, col);
  const std::string taken = cell.digits;
  cell.digits = newPuzzleBoard.FreeDigits(row, col);
  cell.state = CellState::Open;
  // Only an entered digit was ever struck from the peers. Handing a whole candidate list
  // back would append it to peers that hold some of its digits and repeat them there.
  if (IsEnteredDigit(taken)) newPuzzleBoard.RestoreToPeers(row, col, taken);
  ShowChange(newPuzzleBoard);
}

void ClickNewPuzzleCandidate(GameBoard& newPuzzleBoard, int row, int col, int digit,
                             MouseButton button) {
  if (digit < 1 || digit > 9) return;
  BoardCell& cell = newPuzzleBoard.cell(row, col);
  const char d = static_cast<char>('0' + digit);
  if (button == MouseButton::Left) {
    cell.digits = std::string(1, d);
    cell.state = CellState::BigNumber;
    // Entered peers keep their digit even when it clashes: the clash is marked, not erased.
    for (const auto& [r, c] : GameBoard::PeersOf(row, col)) {
      BoardCell& peer = newPuzzleBoard.cell(r, c);
      if (peer.state == CellState::Open) std::erase(peer.digits, d);
    }
  } else if (button == MouseButton::Right) {
    if (const auto at = cell.digits.find(d); at != std::string::npos) cell.digits.erase(at, 1);
    cell.state = CellState::Open;
  } else {
    return;
  }
  ShowChange(newPuzzleBoard);
}

}  // namespace vexlo
