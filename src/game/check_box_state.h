#pragma once
// A check box of the window: whether it is checked and whether the player can change it.

namespace vexlo {

struct CheckBoxState {
  bool checked = false;
  bool enabled = true;
};

}  // namespace vexlo
