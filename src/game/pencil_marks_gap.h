#pragma once
// In "Pencil and Paper" the hint engine takes a lone pencil mark for a placed digit. When such
// a mark lacks the candidates the cell needs, the hints end stuck or without a solution for no
// fault of the puzzle: the player is told which marks are short and can have them filled in.

#include <string_view>
#include <utility>
#include <vector>

#include "board/game_board.h"
#include "hints/hint_message.h"

namespace vexlo {

using BoardCells = std::vector<std::pair<int, int>>;  // (row, col), board order

// Open cells holding exactly one pencil mark.
BoardCells LoneMarkCells(const GameBoard& board);
// Of those, the ones whose mark is not the solution's digit (`solution`: 81 digits).
BoardCells WrongLoneMarks(const GameBoard& board, std::string_view solution);

// Each cell takes every digit its peers leave free, besides its own marks.
void FillMissingMarks(GameBoard& board, const BoardCells& cells);

hints::HintMessage MarksGapMessage(const BoardCells& cells);
hints::HintMessage MarksGapResult(const BoardCells& cells);

}  // namespace vexlo
