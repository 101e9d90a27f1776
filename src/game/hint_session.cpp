/*
 * Drives one opening of the hint window over the shared hint engine. HintWiringOf points a session
 * at the game's board, mode, texts and history step, and supplies the solution only when the
 * lookup says it may be shown. Advance does one of three things: it mends a shown mistake or marks
 * gap, carries out a pending placement, or calls Step. Step applies a shown finding's removals, or
 * else checks for mistakes, lone-mark gaps and dead ends before asking the engine for its next
 * step. After each change Remember stores the serialized board, so BoardChangedOutside can detect
 * the player's own edits. AfterHintStep and AfterHintWindow then bring the game up to date.
 */
#include "game/hint_session.h"

#include <utility>

#include "game/dead_end.h"
#include "game/game_parts.h"
#include "game/solution_lookup.h"
#include "hints/finding_result.h"
#include "hints/hint_text.h"
#include "storage/board_state.h"

namespace vexlo {

HintWiring HintWiringOf(Game& game) {
  HintWiring wiring;
  wiring.board = &PartsOf(game).board;
  wiring.pencilAndPaper = PartsOf(game).mode == OperationMode::PencilAndPaper;
  wiring.langText = [&game](std::string_view key) { return game.LangText(key); };
  wiring.recordStep = [&game] { game.RecordStep(); };
  const SolutionAnswer answer = LookUpSolution(PartsOf(game).board, PartsOf(game).puzzle);
  // Otherwise the solution stays empty; FindMistake, WrongLoneMarks and ShowDeadEnd's lone-mark
  // check then work without one.
  if (answer.show == SolutionShow::Board) wiring.solution = answer.solution;
  return wiring;
}

HintSession::HintSession(hints::HintEngine& engine, HintWiring wiring, SearchNotice beforeSearch)
    : engine_(engine), wiring_(std::move(wiring)), beforeSearch_(std::move(beforeSearch)) {
  // The engine is pointed at this opening's board and mode at construction, before Open resets it.
  Wire();
}

void HintSession::Wire() {
  engine_.SetBoard(wiring_.board);
  engine_.SetPencilAndPaper(wiring_.pencilAndPaper);
}

BoardCell& HintSession::CellOf(int k) {
  // Engine rows are zero-based, hence the +1 to reach the board's rows 1..9; the column comes from
  // the index's position.
  return wiring_.board->cell(hints::RowOf(k) + 1, hints::BoardColOfPos(hints::PosOf(k)));
}

// The engine's grid onto the board: open cells take their candidates (not in "Pencil and
// Paper", where the player's marks stay the player's), big numbers their captions.
void HintSession::WriteGridToBoard() {
  GameBoard& board = *wiring_.board;
  if (!wiring_.pencilAndPaper) {
    for (int k = 0; k < hints::kCells; ++k) {
      BoardCell& cell = CellOf(k);
      // A zero candidate mask has nothing to write; only open cells take candidates, never givens
      // or big numbers.
      if (engine_.candidates[k] == 0 || cell.state != CellState::Open) continue;
      cell.digits = hints::DigitsPlain(engine_.candidates[k]);
      cell.ShowCandidatePanels();
    }
  }
  for (int row = 1; row <= 9; ++row) {
    for (int col = 1; col <= 9; ++col) {
      BoardCell& cell = board.cell(row, col);
      if (cell.state != CellState::BigNumber) continue;
      // Big numbers show their digit as the caption, in the board's big-number font and colour.
      cell.caption = cell.digits;
      cell.HidePanels();
      cell.fontSize = board.bigNumberFontSize;
      cell.fontColor = board.bigNumberFontColor;
    }
  }
  board.Touch();
}

void HintSession::CarryOutRemovals() {
  // With no board wired, only the engine's flags change; recordStep may also be empty.
  if (wiring_.board != nullptr) WriteGridToBoard();
  engine_.hintPending = false;
  if (wiring_.recordStep) wiring_.recordStep();
}

void HintSession::CarryOutPlacement() {
  // The digit goes into the engine first and then onto the board cell; e.g. d = 5 gives digits "5"
  // as a big number, which CarryOutRemovals then captions.
  const int d = engine_.pendingDigit;
  const int k = engine_.pendingCell;
  engine_.Place(d, k);
  if (wiring_.board != nullptr) {
    BoardCell& cell = CellOf(k);
    cell.digits = std::string(1, static_cast<char>('0' + d));
    cell.state = CellState::BigNumber;
  }
  engine_.ShowHint(std::string());
  CarryOutRemovals();
  engine_.ClearHighlight();
  engine_.pendingPlacement = false;
}

std::string HintSession::Text(std::string_view key) const {
  return wiring_.langText ? wiring_.langText(key) : std::string();
}

void HintSession::Open() {
  // Any mistake or marks gap left from an earlier opening is dropped before the first Step.
  engine_.Reset();
  engine_.ClearHighlight();
  mistake_.reset();
  marksGap_.clear();
  Step();
}

void HintSession::Remember() {
  // With no board the stored state is empty, and BoardChangedOutside is false anyway.
  seenBoard_ = wiring_.board != nullptr ? WriteBoardState(*wiring_.board) : std::string();
}

bool HintSession::BoardChangedOutside() const {
  return wiring_.board != nullptr && WriteBoardState(*wiring_.board) != seenBoard_;
}

void HintSession::Restart(HintWiring wiring) {
  // Unlike Open, no Step runs here; the next Advance starts from the board as it now is.
  wiring_ = std::move(wiring);
  Wire();
  engine_.Reset();
  engine_.ClearHighlight();
  mistake_.reset();
  marksGap_.clear();
  Remember();
}

void HintSession::Step() {
  if (engine_.hintPending) {
    // The shown finding's removals go onto the board; that is the whole step.
    engine_.ClearHighlight();
    engine_.ShowHint(std::string());
    CarryOutRemovals();
    Remember();
    return;
  }
  // Only a search takes time; carrying out a shown finding does not announce itself.
  if (beforeSearch_) {
    engine_.ClearHighlight();
    beforeSearch_(Text("frmsolover.thinking"));
  }
  if (wiring_.board != nullptr) {
    // No technique builds on a board that is already wrong.
    if (ShowMistake()) return;
    if (wiring_.pencilAndPaper && ShowMarksGap(WrongLoneMarks(*wiring_.board, wiring_.solution))) {
      return;
    }
    // CarryOutMend sets needsLoad, so the engine rebuilds its grid from the mended board.
    if (engine_.needsLoad) engine_.LoadFromBoard();
    if (ShowDeadEnd(false)) return;
  }
  engine_.NextStep();
  // After a search that ends stuck or unsolvable, ShowDeadEnd(true) may still name lone marks even
  // when NameDeadEnd finds no cell.
  if (engine_.endState == hints::EngineEnd::Stuck ||
      engine_.endState == hints::EngineEnd::NoSolution) {
    ShowDeadEnd(true);
  }
  Remember();
}

bool HintSession::ShowMistake() {
  // The last argument is true outside "Pencil and Paper".
  const std::optional<Mistake> found =
      FindMistake(*wiring_.board, wiring_.solution, !wiring_.pencilAndPaper);
  if (!found) return false;
  mistake_ = found;
  engine_.ClearHighlight();
  engine_.Highlight(hints::IndexOfBoardCell(found->row, found->col), colors::kFuchsia);
  if (found->kind == MistakeKind::ImpossibleCandidate) {
    // An impossible candidate also lights the cell that rules it out, in aqua.
    engine_.Highlight(hints::IndexOfBoardCell(found->byRow, found->byCol), colors::kAqua);
  }
  engine_.ShowHint(MistakeMessage(*found));
  Remember();
  return true;
}

bool HintSession::ShowMarksGap(const BoardCells& cells) {
  if (cells.empty()) return false;
  marksGap_ = cells;
  // Clearing hintPending keeps the next Step from applying removals; Advance mends the gap
  // instead, since marksGap_ is not empty.
  engine_.hintPending = false;
  engine_.ClearHighlight();
  for (const auto& [row, col] : cells) {
    engine_.Highlight(hints::IndexOfBoardCell(row, col), colors::kFuchsia);
  }
  engine_.ShowHint(MarksGapMessage(cells));
  Remember();
  return true;
}

// Whether the hints would go on with the lone marks read as open cells.
bool HintSession::LoneMarksBlock() const {
  if (wiring_.board == nullptr) return false;
  const BoardCells lone = LoneMarkCells(*wiring_.board);
  if (lone.empty()) return false;
  // A copy, so the player's board stays untouched; a trial engine with the same advanced setting
  // searches once on it, with the lone marks emptied.
  GameBoard open = *wiring_.board;
  for (const auto& [row, col] : lone) open.cell(row, col).digits.clear();
  hints::HintEngine trial;
  trial.SetBoard(&open);
  trial.SetPencilAndPaper(true);
  trial.SetAdvanced(engine_.advanced());
  trial.Reset();
  trial.FindNextHint();
  return trial.hintPending;
}

bool HintSession::ShowDeadEnd(bool searched) {
  if (wiring_.board == nullptr) return false;
  // Which cells hold a digit, as the engine loaded them.
  std::array<int, 81> placed{};
  for (int row = 1; row <= 9; ++row) {
    for (int col = 1; col <= 9; ++col) {
      const BoardCell& cell = wiring_.board->cell(row, col);
      const bool lone = cell.digits.size() == 1 && cell.digits[0] >= '1' && cell.digits[0] <= '9';
      // A lone digit counts as placed in a cell that is not open, or in "Pencil and Paper", where
      // an open cell's single mark is read as a digit.
      if (lone && (cell.state != CellState::Open || wiring_.pencilAndPaper)) {
        placed[9 * (row - 1) + col - 1] = cell.digits[0] - '0';
      }
    }
  }
  std::optional<hints::HintMessage> where = NameDeadEnd(engine_.candidates, placed);
  // Stuck or broken only through lone pencil marks read as digits: say that instead.
  if ((where || searched) && wiring_.pencilAndPaper && wiring_.solution.empty() &&
      LoneMarksBlock() && ShowMarksGap(LoneMarkCells(*wiring_.board))) {
    return true;
  }
  if (!where) return false;
  engine_.ClearHighlight();
  engine_.ShowHint(std::move(*where));
  engine_.hintPending = false;
  engine_.pendingPlacement = false;
  // The dead end leaves nothing pending, and the engine's end state is NoSolution.
  engine_.endState = hints::EngineEnd::NoSolution;
  Remember();
  return true;
}

void HintSession::CarryOutMend() {
  if (mistake_) {
    // A mistake is mended in preference to a marks gap; both are then dropped.
    MendMistake(*wiring_.board, *mistake_, !wiring_.pencilAndPaper);
  } else {
    FillMissingMarks(*wiring_.board, marksGap_);
  }
  mistake_.reset();
  marksGap_.clear();
  engine_.ClearHighlight();
  engine_.ShowHint(std::string());
  engine_.needsLoad = true;  // the engine's grid was built on the board before the mend
  if (wiring_.recordStep) wiring_.recordStep();
  Remember();
}

void HintSession::Advance() {
  // The order is: a mend, then a pending placement, then a fresh step.
  if (mistake_ || !marksGap_.empty()) {
    CarryOutMend();
    return;
  }
  if (engine_.pendingPlacement) {
    CarryOutPlacement();
    // CarryOutPlacement does not call Remember itself.
    Remember();
    return;
  }
  Step();
}

void HintSession::Close() {
  // Only flags and highlights are dropped; the board and history are not touched.
  engine_.hintPending = false;
  engine_.pendingPlacement = false;
  engine_.ClearHighlight();
  mistake_.reset();
  marksGap_.clear();
}

std::string HintSession::ResultText() const {
  const Language language = engine_.language();
  if (mistake_) return hints::Render(MistakeResult(*mistake_), language);
  if (!marksGap_.empty()) return hints::Render(MarksGapResult(marksGap_), language);
  return hints::Render(hints::FindingResult(engine_), language);
}

HintOverlay HintSession::Overlay() const {
  HintOverlay overlay = hints::FindingOverlay(engine_);
  // A struck candidate is shown as placed back; an impossible one is shown as removed.
  if (mistake_ && mistake_->kind == MistakeKind::StruckCandidate) {
    overlay.placed.push_back({mistake_->row, mistake_->col, mistake_->digit});
  }
  if (mistake_ && mistake_->kind == MistakeKind::ImpossibleCandidate) {
    overlay.removed.push_back({mistake_->row, mistake_->col, mistake_->digit});
  }
  return overlay;
}

std::string HintSession::ButtonCaption() const {
  // Pending also holds while a mistake or a marks gap is shown.
  return Text(Pending() ? "frmsolover.doitforme" : "frmsolover.nexthint");
}

void AfterHintStep(Game& game) {
  PartsOf(game).board.FindConflict();
  game.RepaintForMode();
  AfterHintWindow(game);
}

void AfterHintWindow(Game& game) {
  game.RefreshBoard();
  game.RecordStep();
  // An unsolved board stops after the refresh and the history step; a solved one shows the banner,
  // stops the clock and ends branching.
  if (!PartsOf(game).board.IsSolved()) return;
  PartsOf(game).solvedBannerVisible = true;
  PartsOf(game).clock.running = false;
  PartsOf(game).history.AllowBranching(false);
}

}  // namespace vexlo
