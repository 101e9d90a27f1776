// The import editor's text: any pasted text is recognised as one format or refused, and a
// recognised one loads a board of open cells and big numbers only, whose digits are digits,
// and that is stored as a board state and read back unchanged.
#include <vector>

#include "fuzz_check.h"
#include "storage/board_state.h"
#include "storage/import_formats.h"
#include "storage/text_file.h"

using namespace vexlo;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size > kMaxImportTextBytes) return 0;  // refused unread by the dialog
  const std::vector<std::string> lines = SplitLines(DecodeTextBytes(fuzz::AsText(data, size)));
  const ImportFormat detected = DetectImportFormat(lines);
  GameBoard board;
  ClearImportBoard(board);
  const ImportFormat imported = ImportPuzzleText(board, lines);
  FUZZ_CHECK(imported == detected);
  if (imported == ImportFormat::Invalid) return 0;
  for (int row = 1; row <= 9; ++row) {
    for (int col = 1; col <= 9; ++col) {
      const BoardCell& cell = board.cell(row, col);
      FUZZ_CHECK(cell.state == CellState::BigNumber || cell.state == CellState::Open);
      FUZZ_CHECK(cell.digits.size() <= kMaxCellTextBytes);
      for (char ch : cell.digits) FUZZ_CHECK(ch >= '1' && ch <= '9');
      if (cell.state == CellState::BigNumber) FUZZ_CHECK(cell.digits.size() == 1);
    }
  }
  const std::string written = WriteBoardState(board);
  GameBoard again;
  FUZZ_CHECK(ReadBoardState(again, written) && WriteBoardState(again) == written);
  return 0;
}
