#include "game/new_puzzle_play.h"

#include "game/board_walk.h"
#include "game/game.h"
#include "game/game_loading.h"
#include "game/game_parts.h"
#include "game/new_puzzle_board.h"
#include "storage/candidate_fill.h"

namespace vexlo {

namespace {

// The dialog's puzzle on the main board and in the holder: entered digits become givens,
// open cells keep the dialog's candidates.
void CopyPuzzle(Game& game, const GameBoard& newPuzzleBoard) {
  ForEachCell(PartsOf(game).board, [&](int r, int c, BoardCell& cell) {
    const BoardCell& source = newPuzzleBoard.cell(r, c);
    // An entered cell without its digit would be a given with no value: it stays open.
    const bool given = source.state == CellState::BigNumber && IsEnteredDigit(source.digits);
    cell.digits = source.digits;
    cell.state = given ? CellState::Fixed : CellState::Open;
    PuzzleCell& puzzleCell = PartsOf(game).puzzle.cell(r, c);
    puzzleCell.row = r;
    puzzleCell.col = c;
    puzzleCell.given = given;
    puzzleCell.value = given ? source.digits[0] - '0' : 0;
  });
}

// Player-edited candidates are kept for "All Candidates"; candidates as the program would
// compute them, or incomplete ones, give way to a fresh "Pencil and Paper" board.
void SelectStartMode(Game& game) {
  if (CandidateFillOf(PartsOf(game).board) == CandidateFill::Edited) {
    game.SetMode(OperationMode::AllCandidates);
    return;
  }
  ForEachCell(PartsOf(game).board, [](int, int, BoardCell& cell) {
    if (cell.state != CellState::Fixed) cell.digits.clear();
  });
  game.SetMode(OperationMode::PencilAndPaper);
}

}  // namespace

std::string NewPuzzleGivens(const GameBoard& newPuzzleBoard) {
  std::string givens;
  givens.reserve(81);
  ForEachCell(newPuzzleBoard, [&givens](int, int, const BoardCell& cell) {
    givens += IsEnteredDigit(cell.digits) ? cell.digits[0] : '0';
  });
  return givens;
}

UniquenessResult CheckNewPuzzle(const GameBoard& newPuzzleBoard) {
  return CheckUniqueness(NewPuzzleGivens(newPuzzleBoard), UniquenessCaller::ImportOrCreate);
}

std::string_view CheckMessageKey(Uniqueness result) {
  switch (result) {
    case Uniqueness::Unique:
      return "msg_frm_new_onesolve";
    case Uniqueness::NoSolution:
      return "msg_frm_new_nosolve2";
    case Uniqueness::Several:
      return "msg_frm_new_twosolve2";
  }
  return "msg_frm_new_nosolve2";
}

Uniqueness CheckPuzzleCommand(Game& game, const GameBoard& newPuzzleBoard) {
  const Uniqueness result = CheckNewPuzzle(newPuzzleBoard).result;
  game.prompt().Tell(game.LangText(CheckMessageKey(result)));
  return result;
}

bool PlayNewPuzzle(Game& game, const GameBoard& newPuzzleBoard) {
  const UniquenessResult check = CheckNewPuzzle(newPuzzleBoard);
  if (check.result == Uniqueness::NoSolution) {
    game.prompt().Tell(game.LangText("msg_frm_new_nosolve"));
    return false;
  }
  if (check.result == Uniqueness::Several &&
      !game.prompt().AskYesNo(game.LangText("msg_frm_new_twosolve"))) {
    return false;
  }

  if (!game.MayLeaveGame()) return false;
  const Game::AutosaveHold hold(game);
  ClearBoardForLoading(game);  // also clears the marking and unchecks "Marking"
  CopyPuzzle(game, newPuzzleBoard);
  // With several solutions none of them is the puzzle's: "Show Solution" searches anew.
  if (check.result == Uniqueness::Unique) PartsOf(game).puzzle.LoadSolution(check.s1);
  game.LoadBoardFromHolder(false);
  // The mode is settled before the history starts, so that its first step is the board shown.
  SelectStartMode(game);
  game.RefreshBoard();
  game.RecordStep();
  game.SelectDigit(1);
  PartsOf(game).digits.exclusive = true;
  game.StartHistory();
  PartsOf(game).history.buttons.previous = false;
  PartsOf(game).history.buttons.next = false;
  RestartClock(game);
  PartsOf(game).timedFromStart = true;
  PartsOf(game).paused = false;
  PartsOf(game).boardEnabled = true;
  PartsOf(game).solvedBannerVisible = false;
  ShowLevel(game, kUnknownLevel);
  PartsOf(game).board.level = kUnknownLevel;
  // A full board leaves nothing to play: the player hears at once that it is solved, and
  // the clock does not run on a game that cannot change.
  if (PartsOf(game).board.IsSolved()) game.FinishSolvedGame("msg_Puzzlesolved");
  return true;
}

}  // namespace vexlo
