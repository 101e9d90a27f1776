/*
 * Starts and restarts the game's board state. Start prepares the data folder, reports any
 * settings-store problem and leaves an empty, disabled board of fixed cells. NewGame draws a bank
 * puzzle for a level and lays it onto the board through LoadBoardFromHolder. Restart empties every
 * cell that is not fixed. Both run under an AutosaveHold, so their many changes end in a single
 * write. The level caption's key is kept so that RetranslateTexts can look it up again in a new
 * language.
 */
#include "game/game.h"

#include <utility>

#include "core/puzzle_bank.h"
#include "game/board_walk.h"
#include "game/data_folder.h"
#include "game/file_message.h"
#include "game/replay_commands.h"

namespace vexlo {

namespace {

// Indexed by level, so its size is also the bound of NewGame's level check; levels 0..4 each have
// a key.
constexpr std::array<const char*, 5> kLevelCaptionKeys = {"msg_ndtxt_veryeasy", "msg_ndtxt_gentle",
                                                          "msg_ndtxt_moderate", "msg_ndtxt_tough",
                                                          "msg_ndtxt_diabolical"};

// An 81-character string of '0' characters; when the holder's puzzle equals it, Restart does
// nothing and asks nothing.
const std::string kNoPuzzle(81, '0');

}  // namespace

Game::Game(Prompt& prompt, TextLookup langText) : prompt_(prompt), langText_(std::move(langText)) {}

void Game::Start(const std::string& appDataRoot) {
  dataFolder_ = DataFolderIn(appDataRoot);
  CreateDataFolders(dataFolder_);
  RemoveStaleWrites(dataFolder_);
  if (std::string error; !EnterDataFolder(dataFolder_, error)) prompt_.Tell(error);
  // The game runs on its defaults then; the player learns why the choices are gone.
  if (settings_ != nullptr) {
    // The store's problem result converts to false when there is something to report; the game
    // starts either way.
    if (const FileResult problem = settings_->Problem(); !problem) {
      prompt_.Tell(FileMessage(*this, problem));
    }
  }
  history_.ClearBranchPoint();
  marking_.colorIndex = kDefaultMarkingColorIndex;
  // Until the first game the board is empty, disabled and made of fixed cells, so that it
  // accepts no moves.
  boardEnabled_ = false;
  ForEachCell(board_, [this](int, int, BoardCell& cell) {
    cell.digits.clear();
    cell.caption.clear();
    cell.state = CellState::Fixed;
    // Every cell also takes the board's candidate font size for its panels.
    cell.SetPanelFontSize(board_.candidateFontSize);
  });
  marking_.marks.Clear();
  board_.Touch();
}

void Game::NewGame(int level) {
  // An out-of-range level, such as 5 or -1, returns before the autosave hold, so nothing changes.
  if (level < 0 || level >= static_cast<int>(kLevelCaptionKeys.size())) return;
  // Autosave waits while the hold lives; when it leaves scope at the end of the method, one write
  // happens, provided no other hold is live.
  const AutosaveHold hold(*this);
  ClearBoard();
  ClearMarking();
  marking_.on.checked = false;
  // When the player cancels the switch, the mode stays as it was and the new game still starts.
  if (ConfirmSwitchToPencilAndPaper()) SetMode(OperationMode::PencilAndPaper);
  digits_.Press(1);
  autoUpdateCandidates_.enabled = false;
  DrawBankPuzzle(puzzle_, level);
  ForEachCell(board_, [](int, int, BoardCell& cell) { cell.candidatesAreAutomatic = 0; });
  SetLevelCaption(kLevelCaptionKeys[level]);
  // ClearBoard above has already emptied the open cells; with false, this call gives open cells no
  // candidates, so they stay empty.
  LoadBoardFromHolder(false);
  RefreshBoard();
  RecordStep();
  SelectDigit(1);
  StartHistory();
  history_.DisableStepButtons();
  StartClock();
  board_.level = level;
  board_.HideOpenCands();
  digits_.exclusive = true;
  tile_.tileOpen = false;
  solvedBannerVisible_ = false;
  // Per the header, this makes a solve of this game count in the statistics.
  timedFromStart_ = true;
  paused_ = false;
}

void Game::ClearBoard() {
  puzzle_.ClearValues();
  // Every cell becomes open, including former givens; LoadBoardFromHolder fixes the givens again
  // afterwards.
  ForEachCell(board_, [](int, int, BoardCell& cell) {
    cell.state = CellState::Open;
    cell.digits.clear();
  });
  ClearMarking();
}

void Game::LoadBoardFromHolder(bool withCandidates) {
  ForEachCell(board_, [this, withCandidates](int r, int c, BoardCell& cell) {
    const PuzzleCell& puzzleCell = puzzle_.cell(r, c);
    cell.HidePanels();
    if (puzzleCell.given) {
      cell.state = CellState::Fixed;
      // The given's value as text, e.g. value 7 gives "7".
      cell.digits = std::to_string(puzzleCell.value);
    } else {
      cell.state = CellState::Open;
      // Without candidates an open cell keeps whatever digits it already had.
      if (withCandidates) cell.digits = "123456789";
    }
    cell.isError = false;
  });
  if (withCandidates) {
    // A second pass, so that every given is on the board before any open cell's free digits are
    // worked out.
    ForEachCell(board_, [this](int r, int c, BoardCell& cell) {
      if (cell.state == CellState::Open) cell.digits = board_.FreeDigits(r, c);
    });
  }
  board_.Touch();
  boardEnabled_ = true;
  marking_.on.checked = false;
  history_.AllowBranching(true);
}

void Game::Restart() {
  if (puzzle_.GetPuzzle() == kNoPuzzle) return;
  // A player who declines leaves the game untouched.
  if (!prompt_.AskYesNo(LangText("msg_restart"))) return;
  const AutosaveHold hold(*this);
  ClearMarking();
  marking_.on.checked = false;
  boardEnabled_ = true;
  ForEachCell(board_, [](int, int, BoardCell& cell) {
    // Fixed cells keep their given digits; every other cell is emptied and opened.
    if (cell.state == CellState::Fixed) return;
    cell.digits.clear();
    cell.state = CellState::Open;
  });
  board_.FindConflict();
  // Unlike NewGame, the mode is set without asking for confirmation.
  SetMode(OperationMode::PencilAndPaper);
  digits_.Press(1);
  RefreshBoard();
  RecordStep();
  SelectDigit(1);
  board_.HideOpenCands();
  StartHistory();
  history_.DisableStepButtons();
  StartClock();
  solvedBannerVisible_ = false;
  timedFromStart_ = true;
  paused_ = false;
}

void Game::CloseTileOnActivation() {
  // The tile is marked closed only when no cell is hovered; CloseTile runs in both cases.
  if (!AnyCell(board_, [](const BoardCell& cell) { return cell.hovered; })) tile_.tileOpen = false;
  CloseTile();
}

void Game::SaveOnClose() {
  // Edits still open in the tile belong to the game that is written now.
  CloseTile();
  // The window closes whatever happens; a last game that cannot be written is reported.
  if (FileResult written = WriteLastGame(*this); !written)
    prompt_.Tell(FileMessage(*this, written));
}

void Game::StartClock() {
  clock_.running = true;
  clock_.SetMilliseconds(0);
}

void Game::SetLevelCaption(std::string key) {
  levelCaptionKey_ = std::move(key);
  // The key is kept so that RetranslateTexts can look the caption up again.
  levelCaption_ = LangText(levelCaptionKey_);
}

void Game::RetranslateTexts() {
  // Before any caption has been set the key is empty, and the caption stays as it is.
  if (!levelCaptionKey_.empty()) levelCaption_ = LangText(levelCaptionKey_);
}

}  // namespace vexlo
