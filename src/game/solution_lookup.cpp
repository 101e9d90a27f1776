/*
 * Answers "Show Solution" in two layers: the board-and-holder lookup prefers the holder's stored
 * solution, otherwise runs the uniqueness check on the board's puzzle string, and then drops any
 * result that is not a full grid of digits. The Game overload wraps that lookup in the confirm
 * prompt and the messages. FillSolutionBoard and MarkDifferingCells put an answer's strings onto
 * boards, reading them in row-major order, with cell (row, col) at index 9 * (row - 1) + col - 1.
 */
#include "game/solution_lookup.h"

#include <algorithm>

#include "core/solver.h"
#include "game/board_walk.h"
#include "game/game_parts.h"

namespace vexlo {

namespace {

// True only for exactly 81 characters, each '1' to '9'; a grid holding a '0' or a dot fails.
bool IsSolutionText(std::string_view text) {
  if (text.size() != 81) return false;
  for (char ch : text) {
    if (ch < '1' || ch > '9') return false;
  }
  return true;
}

}  // namespace

SolutionAnswer LookUpSolution(const GameBoard& board, const PuzzleHolder& holder) {
  SolutionAnswer answer;
  // A stored solution returns at once: it skips IsSolutionText and leaves computed false.
  if (std::string stored = holder.GetSolution(); !stored.empty()) {
    answer.show = SolutionShow::Board;
    answer.solution = std::move(stored);
    return answer;
  }
  answer.computed = true;
  UniquenessResult found = CheckUniqueness(board.GetPuzzleString(), UniquenessCaller::MainWindow);
  switch (found.result) {
    case Uniqueness::Unique:
      answer.show = SolutionShow::Board;
      answer.solution = std::move(found.s1);
      break;
    case Uniqueness::Several:
      answer.show = SolutionShow::TwoSolutions;
      answer.solution = std::move(found.s1);
      answer.second = std::move(found.s2);
      break;
    case Uniqueness::NoSolution:
      // NoSolution leaves solution empty and show at Nothing, so the check below only confirms
      // that.
      answer.unsolvable = true;
      break;
  }
  // A result that is not a full grid of digits is never put on a board or in the viewer.
  if (!IsSolutionText(answer.solution) ||
      (answer.show == SolutionShow::TwoSolutions && !IsSolutionText(answer.second))) {
    answer.show = SolutionShow::Nothing;
    answer.unsolvable = true;
  }
  return answer;
}

SolutionAnswer LookUpSolution(Game& game) {
  // A declined prompt returns a default answer with show Nothing and unsolvable false, so no
  // message follows.
  if (!game.prompt().AskYesNo(game.LangText("msg_solve"))) return {};
  SolutionAnswer answer = LookUpSolution(PartsOf(game).board, PartsOf(game).puzzle);
  if (answer.unsolvable) {
    game.prompt().Tell(game.LangText("msg_nosolve"));
  } else if (answer.show == SolutionShow::TwoSolutions) {
    game.prompt().Tell(game.LangText("msg_twosolve"));
  }
  return answer;
}

void FillSolutionBoard(GameBoard& target, const GameBoard& mainBoard, std::string_view solution) {
  ForEachCell(target, [&](int row, int col, BoardCell& cell) {
    const BoardCell& shown = mainBoard.cell(row, col);
    if (shown.state == CellState::Fixed) {
      cell.digits = shown.digits;
      cell.state = CellState::Fixed;
    } else {
      // Row-major index, e.g. row 2, col 3 gives 9 + 2 = 11; a solution shorter than the index
      // leaves the cell empty.
      const std::size_t at = static_cast<std::size_t>(9 * (row - 1) + col - 1);
      cell.digits = at < solution.size() ? std::string(1, solution[at]) : std::string();
      cell.state = CellState::BigNumber;
    }
  });
  target.PaintAllCands();
  target.FindConflict();
}

int MarkDifferingCells(GameBoard& first, GameBoard& second, std::string_view s1,
                       std::string_view s2, Color color) {
  int marked = 0;
  // Only the common prefix, at most 81 cells, is compared; extra characters of the longer string
  // are ignored.
  const std::size_t cells = std::min({s1.size(), s2.size(), std::size_t{81}});
  for (std::size_t at = 0; at < cells; ++at) {
    if (s1[at] == s2[at]) continue;
    // Index 10 maps back to row 2, col 2.
    const int row = static_cast<int>(at) / 9 + 1;
    const int col = static_cast<int>(at) % 9 + 1;
    for (GameBoard* board : {&first, &second}) {
      board->cell(row, col).background = color;
      board->cell(row, col).SetPanelColor(color);
    }
    ++marked;
  }
  // Both boards are touched even when no cell differed and marked is 0.
  first.Touch();
  second.Touch();
  return marked;
}

}  // namespace vexlo
