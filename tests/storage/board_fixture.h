#pragma once
// Small boards for the storage tests.

#include <string>
#include <string_view>

#include "board/game_board.h"
#include "shared/known_puzzles_fixture.h"

namespace vexlo::testing {

// A board whose "1".."9" characters are cells of `givenState` and whose other cells are open
// with `openDigits`.
GameBoard BoardFromPuzzle(std::string_view puzzle, CellState givenState = CellState::Fixed,
                          const std::string& openDigits = "");

// kExamplePuzzle's givens plus a big number 7 in A1, the candidates 1234789 in A4, 249 in A5
// and the pencil marks 921 (in the player's order) in B1; the other open cells are empty.
GameBoard SampleBoard();

// Every open cell gets its FreeDigits.
void FillCandidates(GameBoard& board);

}  // namespace vexlo::testing
