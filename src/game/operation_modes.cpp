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
  if (CandidateFillOf(board) != CandidateFill::Edited) return true;
  // Candidates the player edited would be dropped by the switch: ask first.
  if (prompt_.AskYesNoCaptioned(kDropMarksQuestion, kDropMarksCaption)) {
    EmptyOpenCells(board);
    board.HideOpenCands();
    return true;
  }
  // No: a candidate mode stays checked, and a click on the checked "Pencil and Paper"
  // changes nothing either way.
  return false;
}

void Game::SetMode(OperationMode newMode) {
  if (newMode == mode) return;
  const AutosaveHold hold(*this);
  mode = newMode;
  ApplyMode();
}

void Game::FillCandidates() {
  autoUpdateCandidates.enabled = true;
  if (AnyCell(board, [](const BoardCell& cell) { return cell.digits.empty(); })) {
    ForEachCell(board, [this](int r, int c, BoardCell& cell) {
      if (cell.state == CellState::Open) cell.digits = board.FreeDigits(r, c);
    });
  }
  if (AutoUpdateOn()) {
    ForEachCell(board, [this](int r, int c, BoardCell& cell) {
      if (cell.state == CellState::Open) cell.digits = board.ReducedCandidates(r, c);
    });
  }
  board.Touch();
}

void Game::ApplyMode() {
  switch (mode) {
    case OperationMode::PencilAndPaper:
      // Candidates exactly as the program computes them are not the player's own marks.
      if (CandidateFillOf(board) == CandidateFill::Computed) EmptyOpenCells(board);
      autoUpdateCandidates.enabled = false;
      board.PaintPencil();
      if (!digits.AnyDown()) digits.Press(1);
      break;
    case OperationMode::AllCandidates:
      MarkAllAuto(board);
      FillCandidates();
      board.PaintAllCands();
      RefreshBoard();
      break;
    case OperationMode::PartCandidates: {
      MarkAllAuto(board);
      FillCandidates();
      const int digit = digits.Selected() != 0 ? digits.Selected() : 1;
      digits.Press(digit);
      board.PaintDigitCands(digit);
      RefreshBoard();
      break;
    }
  }
  // Only one digit stays down outside "Part Candidates": the highest.
  if (mode != OperationMode::PartCandidates) {
    for (int d = 9, kept = 0; d >= 1; --d) {
      if (!digits.IsDown(d)) continue;
      if (kept != 0) digits.Release(d);
      kept = d;
    }
  }
  digits.exclusive = mode != OperationMode::PartCandidates;
  Highlight();
  RepaintColors();
  RefreshBoard();
}

void Game::RedrawByMode() {
  if (mode == OperationMode::PencilAndPaper) {
    board.PaintPencil();
  } else {
    board.PaintFiltered(DisplayDigitSet());
  }
}

void Game::RepaintForMode() {
  switch (mode) {
    case OperationMode::PencilAndPaper:
      board.PaintPencil();
      break;
    case OperationMode::PartCandidates:
      board.PaintFiltered(DisplayDigitSet());
      break;
    case OperationMode::AllCandidates:
      board.PaintAllCands();
      break;
  }
  Highlight();
  RepaintColors();
}

}  // namespace vexlo
