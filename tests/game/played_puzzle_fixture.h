#pragma once
// A known puzzle on the game's board, in a chosen operation mode, with a fresh history.

#include <string_view>

#include "game/game.h"
#include "shared/known_puzzles_fixture.h"

namespace vexlo::testing {

// Givens of `puzzle` become fixed cells, the others open (with their candidates in the two
// candidate modes). With `solution` empty the puzzle counts as typed in: no stored solution.
void PlayPuzzle(Game& game, std::string_view puzzle, std::string_view solution,
                OperationMode mode);

// The solution digit of a cell of kSolution, as text.
std::string SolutionDigit(int row, int col);

}  // namespace vexlo::testing
