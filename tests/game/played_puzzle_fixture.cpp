/*
 * Builds a ready-to-play game from puzzle text: it loads the puzzle and any solution, sets the
 * mode, fills and paints the board, and then starts the history.
 */
#include "played_puzzle_fixture.h"
#include "game/game_parts.h"

#include <string>

namespace vexlo::testing {

void PlayPuzzle(Game& game, std::string_view puzzle, std::string_view solution,
                OperationMode mode) {
  PartsOf(game).puzzle.LoadPuzzle(puzzle);
  if (!solution.empty()) PartsOf(game).puzzle.LoadSolution(solution);
  PartsOf(game).mode = mode;
  game.LoadBoardFromHolder(mode != OperationMode::PencilAndPaper);
  PartsOf(game).board.PaintAll();
  game.StartHistory();
}

std::string SolutionDigit(int row, int col) {
  // Rows and columns count from 1, so row 2, col 3 reads index 9*1+2 = 11 of kSolution.
  return std::string(1, kSolution[static_cast<std::size_t>(9 * (row - 1) + col - 1)]);
}

}  // namespace vexlo::testing
