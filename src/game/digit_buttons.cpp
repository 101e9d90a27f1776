// The nine digit buttons: the selected digit and the digits whose candidates are shown.
#include "game/board_walk.h"
#include "game/game.h"

namespace vexlo {

std::string Game::DisplayDigitSet() const {
  if (mode != OperationMode::PartCandidates) return "123456789";
  return digits.DownDigits();
}

void Game::SelectDigit(int digit) {
  if (digit < 1 || digit > 9) return;
  digits.PressOnly(digit);
  switch (mode) {
    case OperationMode::PencilAndPaper:
      board.PaintPencil();
      break;
    case OperationMode::PartCandidates: {
      if (AnyCell(board, [](const BoardCell& cell) { return cell.digits.empty(); })) {
        ForEachCell(board, [this](int r, int c, BoardCell& cell) {
          if (cell.state != CellState::Fixed && cell.digits.empty()) {
            cell.digits = board.FreeDigits(r, c);
          }
        });
      }
      board.PaintDigitCands(digit);
      break;
    }
    case OperationMode::AllCandidates:
      board.PaintAllCands();
      break;
  }
  RepaintColors();
}

}  // namespace vexlo

namespace vexlo {

void Game::ToggleDigit(int digit) {
  if (mode != OperationMode::PartCandidates || digit < 1 || digit > 9) return;
  digits.Toggle(digit);
  board.PaintFiltered(DisplayDigitSet());
}

void Game::DigitKey(int digit) {
  if (digit < 1 || digit > 9) return;
  digits.Press(digit);
  SelectDigit(digit);
  board.PaintFiltered(DisplayDigitSet());
  RepaintColors();
}

void Game::TabKey() {
  int next = 1;
  if (!digits.IsDown(9)) {
    for (int d = 1; d <= 8; ++d) {
      if (digits.IsDown(d)) {
        next = d + 1;
        break;
      }
    }
  }
  digits.Press(next);
  SelectDigit(next);
}

void Game::PressDigitCounter(int digit, MouseButton button) {
  if (button == MouseButton::Right) {
    ToggleDigit(digit);
  } else {
    SelectDigit(digit);
  }
}

void Game::ShowDigitButtonHelp() {
  ShowStatusHelp(LangText(mode == OperationMode::PartCandidates ? "rb_one_number_hint"
                                                                : "rb_all_number_hint"));
}

}  // namespace vexlo
