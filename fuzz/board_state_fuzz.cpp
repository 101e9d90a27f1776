// The board-state reader on any line: it never fails without naming the cell, every cell it
// fills holds a state the game knows, and what it read is written and read back unchanged.
#include "fuzz_check.h"
#include "storage/board_state.h"

using namespace vexlo;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  GameBoard board;
  const BoardStateReadResult read = ReadBoardState(board, fuzz::AsText(data, size));
  if (!read) {
    FUZZ_CHECK(read.row >= 1 && read.row <= 9 && read.col >= 1 && read.col <= 9);
    FUZZ_CHECK(!read.Message().empty());
    return 0;
  }
  for (int row = 1; row <= 9; ++row) {
    for (int col = 1; col <= 9; ++col) {
      const BoardCell& cell = board.cell(row, col);
      const int state = static_cast<int>(cell.state);
      FUZZ_CHECK(state >= 1 && state <= 3);
      FUZZ_CHECK(cell.digits.size() <= kMaxCellTextBytes);
    }
  }
  const std::string written = WriteBoardState(board);
  GameBoard again;
  FUZZ_CHECK(ReadBoardState(again, written));
  FUZZ_CHECK(WriteBoardState(again) == written);
  return 0;
}
