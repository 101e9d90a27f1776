/*
 * Sorts the open cells by whether they hold digits and, when all do, whether those digits are
 * exactly the board's FreeDigits. It then turns that class into the operation mode that follows a
 * board read. CandidateFillOf does one scan of the board; ModeAfterBoardRead looks only at its
 * result.
 */
#include "storage/candidate_fill.h"

#include <string>

namespace vexlo {

namespace {

// The distinct digits 1..9 of a text, ascending.
std::string SortedDigits(const std::string& text) {
  std::string result;
  for (char digit = '1'; digit <= '9'; ++digit) {
    if (text.find(digit) != std::string::npos) result += digit;
  }
  return result;
}

}  // namespace

CandidateFill CandidateFillOf(const GameBoard& board) {
  bool anyFilled = false;
  bool anyEmpty = false;
  bool allComputed = true;
  for (int row = 1; row <= 9; ++row) {
    for (int col = 1; col <= 9; ++col) {
      const BoardCell& cell = board.cell(row, col);
      if (cell.state != CellState::Open) continue;
      if (cell.digits.empty()) {
        anyEmpty = true;
        continue;
      }
      anyFilled = true;
      // The cell's digits go through SortedDigits first, which drops order, duplicates and
      // non-digit characters. After the first mismatch this comparison is skipped for the
      // remaining cells.
      if (allComputed && SortedDigits(cell.digits) != board.FreeDigits(row, col)) {
        allComputed = false;
      }
    }
  }
  // The order of the checks decides the class: with no filled open cell the fill is Empty even if
  // some are empty, and one empty cell beside a filled one gives Mixed before Computed or Edited
  // is considered.
  if (!anyFilled) return CandidateFill::Empty;
  if (anyEmpty) return CandidateFill::Mixed;
  return allComputed ? CandidateFill::Computed : CandidateFill::Edited;
}

ModeAfterRead ModeAfterBoardRead(CandidateFill fill) {
  return fill == CandidateFill::Computed || fill == CandidateFill::Edited
             ? ModeAfterRead::AllCandidates
             : ModeAfterRead::PencilAndPaper;
}

}  // namespace vexlo
