#pragma once
// Which of the nine digit buttons are down. Usually one is; in "Part Candidates" the player
// may hold several down to see those digits' candidates together.

#include <array>
#include <string>

namespace vexlo {

class DigitSelection {
 public:
  bool IsDown(int digit) const { return down_[digit - 1]; }
  void Press(int digit) { down_[digit - 1] = true; }
  void Release(int digit) { down_[digit - 1] = false; }
  // This digit's button down, every other one up.
  void PressOnly(int digit);
  // Flips the digit's button, but the last button down stays down.
  void Toggle(int digit);
  void ReleaseAll() { down_.fill(false); }

  int Selected() const;  // 1..9 when exactly one button is down, else 0
  bool AnyDown() const;
  std::string DownDigits() const;  // "1".."9" of the buttons down, ascending

  bool exclusive = false;  // one button down at a time

 private:
  std::array<bool, 9> down_{};
};

}  // namespace vexlo
