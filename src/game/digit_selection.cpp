/*
 * Carries out the digit buttons' state changes and queries on the nine down flags. Toggle never
 * leaves every button up.
 */
#include "game/digit_selection.h"

namespace vexlo {

void DigitSelection::PressOnly(int digit) {
  ReleaseAll();
  Press(digit);
}

void DigitSelection::Toggle(int digit) {
  bool& down = down_[digit - 1];
  down = !down;
  if (!AnyDown()) down = true;
}

int DigitSelection::Selected() const {
  int selected = 0;
  for (int d = 1; d <= 9; ++d) {
    if (!IsDown(d)) continue;
    // A second button down makes the selection ambiguous, so the result is 0.
    if (selected != 0) return 0;
    selected = d;
  }
  return selected;
}

bool DigitSelection::AnyDown() const {
  for (bool down : down_) {
    if (down) return true;
  }
  return false;
}

std::string DigitSelection::DownDigits() const {
  std::string digits;
  for (int d = 1; d <= 9; ++d) {
    if (IsDown(d)) digits += static_cast<char>('0' + d);
  }
  return digits;
}

}  // namespace vexlo
