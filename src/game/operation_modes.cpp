// Switching between the three operation modes.
#include "game/board_walk.h"
#include "game/game.h"
#include "storage/candidate_fill.h"

namespace vexlo {

namespace {

// The question is the program's own, the same in every language.
constexpr const char* kDropMarksQuestion = "将删除所有标记，是否继续？";
constexpr const char* kDropMarksCaption = "提示";

void EmptyOpenCells(GameBoard& board) {
  ForEachCell(board, [](int, int, BoardCell& cell) {
    if (cell.state == CellState::Open) cell.digits.clear();
  });
  board.Touch();
}

void MarkAllAuto(GameBoard& board) {
  ForEachCell(board, [](int, int, BoardCell& cell) { cell.candidatesAreAutomatic = 1; });
}

}  // namespace

bool Game::ConfirmSwitchToPencilAndPaper() {
  if (CandidateFillOf(board_) != CandidateFill::Edited) return true;
  // Candidates the player edited would be dropped by the switch: ask first.
  if (prompt_.AskYesNoCaptioned(kDropMarksQuestion, kDropMarksCaption)) {
    EmptyOpenCells(board_);
    board_.HideOpenCands();
    return true;
  }
  // No: a candidate mode stays checked, and a click on the checked "Pencil and Paper"
  // changes nothing either way.
  return false;
}

void Game::SetMode(OperationMode newMode) {
  if (newMode == mode_) return;
  const AutosaveHold hold(*this);
  mode_ = newMode;
  ApplyMode();
}

void Game::FillCandidates() {
  autoUpdateCandidates_.enabled = true;
  if (AnyCell(board_, [](const BoardCell& cell) { return cell.digits.empty(); })) {
    ForEachCell(board_, [this](int r, int c, BoardCell& cell) {
      if (cell.state == CellState::Open) cell.digits = board_.FreeDigits(r, c);
    });
  }
  if (AutoUpdateOn()) {
    ForEachCell(board_, [this](int r, int c, BoardCell& cell) {
      if (cell.state == CellState::Open) cell.digits = board_.ReducedCandidates(r, c);
    });
  }
  board_.Touch();
}

void Game::ApplyMode() {
  switch (mode_) {
    case OperationMode::PencilAndPaper:
      // Candidates exactly as the program computes them are not the player's own marks.
      if (CandidateFillOf(board_) == CandidateFill::Computed) EmptyOpenCells(board_);
      autoUpdateCandidates_.enabled = false;
      board_.PaintPencil();
      if (!digits_.AnyDown()) digits_.Press(1);
      break;
    case OperationMode::AllCandidates:
      MarkAllAuto(board_);
      FillCandidates();
      board_.PaintAllCands();
      RefreshBoard();
      RecordStep();
      break;
    case OperationMode::PartCandidates: {
      MarkAllAuto(board_);
      FillCandidates();
      const int digit = digits_.Selected() != 0 ? digits_.Selected() : 1;
      digits_.Press(digit);
      board_.PaintDigitCands(digit);
      RefreshBoard();
      RecordStep();
      break;
    }
  }
  // Only one digit stays down outside "Part Candidates": the highest.
  if (mode_ != OperationMode::PartCandidates) {
    for (int d = 9, kept = 0; d >= 1; --d) {
      if (!digits_.IsDown(d)) continue;
      if (kept != 0) digits_.Release(d);
      kept = d;
    }
  }
  digits_.exclusive = mode_ != OperationMode::PartCandidates;
  Highlight();
  RepaintColors();
  RefreshBoard();
  RecordStep();
}

void Game::RedrawByMode() {
  if (mode_ == OperationMode::PencilAndPaper) {
    board_.PaintPencil();
  } else {
    board_.PaintFiltered(DisplayDigitSet());
  }
}

void Game::RepaintForMode() {
  switch (mode_) {
    case OperationMode::PencilAndPaper:
      board_.PaintPencil();
      break;
    case OperationMode::PartCandidates:
      board_.PaintFiltered(DisplayDigitSet());
      break;
    case OperationMode::AllCandidates:
      board_.PaintAllCands();
      break;
  }
  Highlight();
  RepaintColors();
}

}  // namespace vexlo
