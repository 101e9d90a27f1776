// The move history: every change of the board becomes a step, and the step buttons follow
// where the board stands in it.
#include "game/game.h"
#include "storage/board_state.h"
#include "storage/candidate_fill.h"

namespace vexlo {

void Game::StartHistory() {
  history.Restart(WriteBoardState(board));
  history.UpdateStepButtons(true);
  Autosave();
}

void Game::RecordStep() {
  history.Record(WriteBoardState(board));
  history.UpdateStepButtons(true);
  Autosave();
}

BoardStateReadResult Game::ReadBoardIntoGame(std::string_view text) {
  const std::string before = WriteBoardState(board);
  BoardStateReadResult result = ReadBoardState(board, text);
  if (!result) {
    // A half-read board would be a game nobody played: the board stays as it was.
    ReadBoardState(board, before);
    return result;
  }
  if (ModeAfterBoardRead(CandidateFillOf(board)) == ModeAfterRead::AllCandidates) {
    SetMode(OperationMode::AllCandidates);
  } else if (mode != OperationMode::PencilAndPaper && ConfirmSwitchToPencilAndPaper()) {
    SetMode(OperationMode::PencilAndPaper);
  }
  return result;
}

void Game::RedrawAfterRead(bool withHighlight) {
  switch (mode) {
    case OperationMode::PencilAndPaper:
      board.PaintPencil();
      if (!withHighlight) break;
      if (!digits.AnyDown()) digits.Press(1);
      Highlight();
      break;
    case OperationMode::AllCandidates:
      board.PaintAllCands();
      break;
    case OperationMode::PartCandidates:
      board.PaintDigitCands(digits.Selected());
      break;
  }
}

void Game::GoToStep(int index) {
  const int previous = history.currentStep();
  if (!history.GoTo(index)) return;
  if (const BoardStateReadResult read = ReadBoardIntoGame(history.steps()[index]); !read) {
    history.SetCurrentStep(previous);
    prompt_.Tell(read.Message());
    return;
  }
  board.FindConflict();
  RedrawAfterRead(true);
  history.UpdateStepButtons(false);
  Highlight();
  RepaintColors();
  RefreshBoard();
}

void Game::GoToFirstStep() { GoToStep(0); }
void Game::GoToPreviousStep() { GoToStep(history.currentStep() - 1); }
void Game::GoToNextStep() { GoToStep(history.currentStep() + 1); }
void Game::GoToLastStep() { GoToStep(history.lastStep()); }

void Game::StartBranch() { history.StartBranch(WriteBoardState(board)); }

void Game::AcceptBranch() { history.EndBranch(); }

void Game::RejectBranch() {
  const std::string branchPoint = history.branchPoint();
  history.EndBranch();
  if (const BoardStateReadResult read = ReadBoardIntoGame(branchPoint); !read) {
    prompt_.Tell(read.Message());
  } else {
    // The restored board becomes a new step; the branch's own steps stay before it.
    board.FindConflict();
    RedrawAfterRead(false);
    RefreshBoard();
    RepaintColors();
  }
}

}  // namespace vexlo
