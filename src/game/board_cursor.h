#pragma once
// The keyboard's cell on the board: shown once an arrow key is used, hidden by Escape.

namespace vexlo {

struct BoardCursor {
  bool visible = false;
  int row = 5;  // the board's centre until the player moves it
  int col = 5;
};

}  // namespace vexlo
