// The nine digit buttons: the selected digit and the digits whose candidates are shown.
#include "game/board_walk.h"
#include "game/game.h"

namespace vexlo {

std::string Game::DisplayDigitSet() const {
  // Outside Part Candidates all nine digits are shown, whichever buttons are down.
  if (mode_ != OperationMode::PartCandidates) return "123456789";
  return digits_.DownDigits();
}

void Game::SelectDigit(int digit) {
  if (digit < 1 || digit > 9) return;
  digits_.PressOnly(digit);
  switch (mode_) {
    case OperationMode::PencilAndPaper:
      board_.PaintPencil();
      break;
    case OperationMode::PartCandidates: {
      // Before one digit's candidates are painted, each non-fixed cell with empty text gets its
      // free digits, so its panels have something to show. The AnyCell test skips the walk when no
      // cell is empty.
      if (AnyCell(board_, [](const BoardCell& cell) { return cell.digits.empty(); })) {
        ForEachCell(board_, [this](int r, int c, BoardCell& cell) {
          if (cell.state != CellState::Fixed && cell.digits.empty()) {
            cell.digits = board_.FreeDigits(r, c);
          }
        });
      }
      board_.PaintDigitCands(digit);
      break;
    }
    case OperationMode::AllCandidates:
      board_.PaintAllCands();
      break;
  }
  RepaintColors();
}

}  // namespace vexlo

namespace vexlo {

void Game::ToggleDigit(int digit) {
  // Several buttons can be down only in Part Candidates; in the other modes a toggle does nothing.
  if (mode_ != OperationMode::PartCandidates || digit < 1 || digit > 9) return;
  digits_.Toggle(digit);
  board_.PaintFiltered(DisplayDigitSet());
}

void Game::DigitKey(int digit) {
  if (digit < 1 || digit > 9) return;
  digits_.Press(digit);
  SelectDigit(digit);
  // The filtered paint comes after SelectDigit's mode paint, so what is shown matches the buttons
  // down.
  board_.PaintFiltered(DisplayDigitSet());
  RepaintColors();
}

void Game::TabKey() {
  int next = 1;
  // Moves to the digit after the lowest button down: with 3 down the next is 4, and with 9 down,
  // or no button down, it is 1.
  if (!digits_.IsDown(9)) {
    for (int d = 1; d <= 8; ++d) {
      if (digits_.IsDown(d)) {
        next = d + 1;
        break;
      }
    }
  }
  digits_.Press(next);
  SelectDigit(next);
}

void Game::PressDigitCounter(int digit, MouseButton button) {
  // The right button toggles, which only acts in Part Candidates; any other button selects the
  // digit alone.
  if (button == MouseButton::Right) {
    ToggleDigit(digit);
  } else {
    SelectDigit(digit);
  }
}

void Game::ShowDigitButtonHelp() {
  ShowStatusHelp(LangText(mode_ == OperationMode::PartCandidates ? "rb_one_number_hint"
                                                                 : "rb_all_number_hint"));
}

}  // namespace vexlo
