// The move history: every change of the board becomes a step, and the step buttons follow
// where the board stands in it.
#include "game/game.h"
#include "storage/board_state.h"
#include "storage/candidate_fill.h"

namespace vexlo {

void Game::StartHistory() {
  history_.Restart(WriteBoardState(board_));
  history_.UpdateStepButtons(true);
  Autosave();
}

void Game::RecordStep() {
  history_.Record(WriteBoardState(board_));
  history_.UpdateStepButtons(true);
  Autosave();
}

BoardStateReadResult Game::ReadBoardIntoGame(std::string_view text) {
  const std::string before = WriteBoardState(board_);
  BoardStateReadResult result = ReadBoardState(board_, text);
  if (!result) {
    // A half-read board would be a game nobody played: the board stays as it was.
    ReadBoardState(board_, before);
    return result;
  }
  if (ModeAfterBoardRead(CandidateFillOf(board_)) == ModeAfterRead::AllCandidates) {
    SetMode(OperationMode::AllCandidates);
  } else if (mode_ != OperationMode::PencilAndPaper && ConfirmSwitchToPencilAndPaper()) {
    SetMode(OperationMode::PencilAndPaper);
  }
  return result;
}

void Game::RedrawAfterRead(bool withHighlight) {
  switch (mode_) {
    case OperationMode::PencilAndPaper:
      board_.PaintPencil();
      if (!withHighlight) break;
      if (!digits_.AnyDown()) digits_.Press(1);
      Highlight();
      break;
    case OperationMode::AllCandidates:
      board_.PaintAllCands();
      break;
    case OperationMode::PartCandidates:
      board_.PaintDigitCands(digits_.Selected());
      break;
  }
}

void Game::GoToStep(int index) {
  const int previous = history_.currentStep();
  if (!history_.GoTo(index)) return;
  if (const BoardStateReadResult read = ReadBoardIntoGame(history_.steps()[index]); !read) {
    history_.SetCurrentStep(previous);
    prompt_.Tell(read.Message());
    return;
  }
  board_.FindConflict();
  RedrawAfterRead(true);
  history_.UpdateStepButtons(false);
  Highlight();
  RepaintColors();
  RefreshBoard();
  RecordStep();
}

void Game::GoToFirstStep() { GoToStep(0); }
void Game::GoToPreviousStep() { GoToStep(history_.currentStep() - 1); }
void Game::GoToNextStep() { GoToStep(history_.currentStep() + 1); }
void Game::GoToLastStep() { GoToStep(history_.lastStep()); }

void Game::StartBranch() { history_.StartBranch(WriteBoardState(board_)); }

void Game::AcceptBranch() { history_.EndBranch(); }

void Game::RejectBranch() {
  const std::string branchPoint = history_.branchPoint();
  history_.EndBranch();
  if (const BoardStateReadResult read = ReadBoardIntoGame(branchPoint); !read) {
    prompt_.Tell(read.Message());
  } else {
    // The restored board becomes a new step; the branch's own steps stay before it.
    board_.FindConflict();
    RedrawAfterRead(false);
    RefreshBoard();
    RecordStep();
    RepaintColors();
  }
}

}  // namespace vexlo
