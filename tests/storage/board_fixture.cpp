/*
 * Builds GameBoards for the storage tests from 81-character puzzle strings, with SampleBoard
 * adding a few edited cells and FillCandidates giving each open cell its free digits.
 */
#include "storage/board_fixture.h"

namespace vexlo::testing {

GameBoard BoardFromPuzzle(std::string_view puzzle, CellState givenState,
                          const std::string& openDigits) {
  GameBoard board;
  for (int index = 0; index < 81; ++index) {
    // Maps the index to 1-based row and column in reading order; index 10 is row 2, column 2.
    BoardCell& cell = board.cell(index / 9 + 1, index % 9 + 1);
    // A short puzzle pads with '0', so "" gives a board of 81 open cells.
    const char ch = static_cast<std::size_t>(index) < puzzle.size() ? puzzle[index] : '0';
    // Any character but '1' to '9', such as '.' or '0', makes an open cell.
    if (ch >= '1' && ch <= '9') {
      cell.state = givenState;
      cell.digits = std::string(1, ch);
    } else {
      cell.state = CellState::Open;
      cell.digits = openDigits;
    }
  }
  return board;
}

GameBoard SampleBoard() {
  GameBoard board = BoardFromPuzzle(kExamplePuzzle);
  board.cell(1, 1).state = CellState::BigNumber;
  board.cell(1, 1).digits = "7";
  board.cell(1, 4).digits = "1234789";
  board.cell(1, 5).digits = "249";
  board.cell(2, 1).digits = "921";
  return board;
}

void FillCandidates(GameBoard& board) {
  for (int row = 1; row <= 9; ++row) {
    for (int col = 1; col <= 9; ++col) {
      // Givens and big numbers keep their digits; only open cells are filled.
      if (board.cell(row, col).state == CellState::Open) {
        board.cell(row, col).digits = board.FreeDigits(row, col);
      }
    }
  }
}

}  // namespace vexlo::testing
