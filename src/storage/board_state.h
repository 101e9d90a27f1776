#pragma once
// BoardStateString: the state and digits of all 81 cells in one line, the unit of the move
// history, branches, replay files and the last game.
//   token = state digit + digits as held; 81 tokens row-major, joined by single commas.

#include <cstddef>
#include <string>
#include <string_view>

#include "board/game_board.h"

namespace vexlo {

// A cell holds at most nine candidate digits; no way into the game gives it more than this
// many. A token far longer than that is not a cell but a damaged file, and is refused before
// it is copied anywhere.
inline constexpr std::size_t kMaxCellTextBytes = 256;

std::string WriteBoardState(const GameBoard& board);

// Outcome of ReadBoardState; converts to true on success.
struct BoardStateReadResult {
  bool ok = true;
  int row = 0;  // the cell whose token could not be converted (1..9), 0 on success
  int col = 0;
  std::string token;  // that token (its start only, when it is too long to be a cell)
  explicit operator bool() const { return ok; }
  // One line for the player, e.g. "Cannot read the board state: cell C4 holds "x5".".
  std::string Message() const;
};

// Sets state and digits of all 81 cells from `text`. Fewer than 81 tokens: the cells after
// the last comma all take the last token; surplus tokens are ignored. A token that does not
// start with the state digit 1, 2 or 3 (an empty one included) stops the reading: the cells
// before it keep their new values and the failing cell has received the token's digits but
// keeps its old state. A token of more than kMaxCellTextBytes digits fails the same way before any
// digits are taken from it. Selecting the operation mode afterwards is the caller's business
// (see ModeAfterBoardRead in storage/candidate_fill.h).
BoardStateReadResult ReadBoardState(GameBoard& board, std::string_view text);

}  // namespace vexlo
