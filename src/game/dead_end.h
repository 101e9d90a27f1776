#pragma once
// Where a board without a solution breaks: the first open cell without a candidate left, or
// else the first unit (rows, then columns, then boxes) where a digit has no place left. The
// player then knows where to look instead of reading a bare "No solution!".

#include <array>
#include <optional>

#include "board/game_board.h"
#include "hints/engine_grid.h"
#include "hints/hint_message.h"

namespace vexlo {

// `candidates` is the hint engine's grid (by engine index) and `placed` says which board
// cells (row-major, [9 * (row - 1) + col - 1]) hold a digit, and which: 0 for none.
std::optional<hints::HintMessage> NameDeadEnd(
    const std::array<hints::Mask, hints::kCells>& candidates, const std::array<int, 81>& placed);

}  // namespace vexlo
