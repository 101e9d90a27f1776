#pragma once
// The main window's behaviour without widgets. One Game holds everything the window's
// handlers read and write: the board, the puzzle holder, the clock, the operation mode, the
// digit buttons, the check boxes, the enabled states of the tool buttons, the status and
// level texts, the candidate tile, the colour marks and the move history. Each handler is one
// method; the front end calls it and then re-reads the state into its widgets. Questions and
// messages go out through the Prompt.

#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "board/game_board.h"
#include "board/game_clock.h"
#include "board/mouse_button.h"
#include "core/puzzle_holder.h"
#include "game/board_cursor.h"
#include "game/candidate_tile.h"
#include "game/check_box_state.h"
#include "game/color_marks.h"
#include "game/digit_selection.h"
#include "game/move_history.h"
#include "game/operation_mode.h"
#include "game/prompt.h"
#include "settings/key_value_store.h"
#include "storage/board_state.h"

namespace vexlo {

// Looks a key up in the active language table (empty for a missing key).
using TextLookup = std::function<std::string(std::string_view key)>;

// A level's record in the settings store: games solved and the best time (0: none yet).
// A stored value that is not a number in range (hand-edited, another tool's) reads as 0 and
// is written over by the next solved game; the count stops at its largest value.
struct LevelStatistics {
  static constexpr std::int64_t kMaxSolved = 999'999'999'999'999'999;
  std::int64_t solved = 0;
  std::int64_t bestMs = 0;  // 0..GameClock::kMaxMilliseconds
};
LevelStatistics ReadLevelStatistics(const KeyValueStore& store, int level);

// One digit counter under the board: how often its digit is placed, and its bar colour.
struct DigitCounter {
  int placed = 0;
  Color color = colors::kBlue;
};

struct GameParts;

class Game {
 public:
  Game(Prompt& prompt, TextLookup langText);

  // ---- State the window shows, read only: commands below change it ----
  const GameBoard& board() const { return board_; }
  const PuzzleHolder& puzzle() const { return puzzle_; }
  const GameClock& clock() const { return clock_; }
  bool boardEnabled() const { return boardEnabled_; }
  OperationMode mode() const { return mode_; }
  const DigitSelection& digits() const { return digits_; }
  const CheckBoxState& autoUpdateCandidates() const { return autoUpdateCandidates_; }
  const Marking& marking() const { return marking_; }
  const std::array<DigitCounter, 9>& digitCounters() const { return digitCounters_; }
  const std::string& statusText() const { return statusText_; }  // the status bar's help
  bool solvedBannerVisible() const { return solvedBannerVisible_; }
  const TileState& tile() const { return tile_; }
  const MoveHistory& history() const { return history_; }
  // With a trailing separator once Start has run.
  const std::string& dataFolder() const { return dataFolder_; }
  KeyValueStore* settings() const { return settings_; }
  const BoardCursor& cursor() const { return cursor_; }  // the keyboard's cell
  bool paused() const { return paused_; }
  bool minimised() const { return minimised_; }
  // True when this game's solve counts in the statistics: it was played from its start, or
  // continued with its clock.
  bool timedFromStart() const { return timedFromStart_; }

  // ---- The check boxes and the colour of the marking panel ----
  void SetAutoUpdateCandidates(bool checked) { autoUpdateCandidates_.checked = checked; }
  void SetMarkingOn(bool checked) { marking_.on.checked = checked; }
  void SetMarkingColor(int index) { marking_.colorIndex = index; }
  // Where choices and statistics outlive the run; none in a game without a front end.
  void SetSettingsStore(KeyValueStore* store) { settings_ = store; }
  // The main board's display colours, which the Appearance dialog sets.
  GameBoard& boardColours() { return board_; }

  // ---- Window life ----
  // The game's part of the window's creation: data folder, empty disabled board, no marks.
  // appDataRoot is the per-user application-data folder of the platform.
  void Start(const std::string& appDataRoot);
  void CloseTileOnActivation();
  void SaveOnClose();

  // ---- Leaving a game ----
  // A game with at least one move that is not solved yet.
  bool GameInProgress() const;
  // True when nothing is in progress, or the player agreed to leave it (or chose earlier not
  // to be asked again).
  bool MayLeaveGame();
  // A level flag or menu item: NewGame after MayLeaveGame.
  void StartNewGame(int level);

  // ---- Autosave ----
  // Writes the last game when the history changed since the last write. Every recorded step
  // passes here, so a game killed after a move loses at most that move.
  void Autosave();
  void AutosaveNow();  // writes whatever changed, the clock and the marks too
  // While one lives, Autosave waits; its end writes once (a load shows no half-loaded game).
  class AutosaveHold {
   public:
    explicit AutosaveHold(Game& game) : game_(game) { ++game_.autosaveHeld_; }
    ~AutosaveHold() {
      if (--game_.autosaveHeld_ == 0) game_.Autosave();
    }
    AutosaveHold(const AutosaveHold&) = delete;
    AutosaveHold& operator=(const AutosaveHold&) = delete;

   private:
    Game& game_;
  };

  // ---- Clock ----
  bool ClockTicking() const { return clock_.running && !paused_ && !minimised_; }
  void TogglePause();  // "Pause" and the P key; nothing without a running game
  void SetMinimised(bool isMinimised);
  void TickClock() { clock_.Tick(); }  // one tick of the window's timer

  // ---- Commands ----
  void NewGame(int level);  // level 0..4
  void LoadBoardFromHolder(bool withCandidates);
  void Restart();
  // The clash marks and digit counters after the board changed; a command that makes a move
  // then records it (RecordStep, which also autosaves).
  void RefreshBoard();

  // ---- Level label ----
  const std::string& levelCaption() const { return levelCaption_; }
  void SetLevelCaption(std::string key);  // a level key of the language table
  void RetranslateTexts();                // after the active table changed

  // ---- Digit buttons ----
  std::string DisplayDigitSet() const;  // the digits whose candidates are shown
  void SelectDigit(int digit);          // click on the button of the digit
  // Right mouse button on a digit button: in "Part Candidates" several digits can be down.
  void ToggleDigit(int digit);
  void DigitKey(int digit);  // key 1..9 of the main keyboard
  void TabKey();             // Tab: the next digit, with the focus kept
  void PressDigitCounter(int digit, MouseButton button);

  // ---- Operation modes ----
  // Before a mouse click on "Pencil and Paper"; false when the player cancels the switch.
  bool ConfirmSwitchToPencilAndPaper();
  void SetMode(OperationMode newMode);  // checks a radio button; no click when unchanged
  void ApplyMode();                     // a mode radio button became checked
  void RepaintForMode();                // the board's view for the mode, then its colours
  void FillCandidates();                // on entering a candidate mode
  bool AutoUpdateOn() const {
    return autoUpdateCandidates_.checked && autoUpdateCandidates_.enabled;
  }

  // ---- Cell input ----
  void ClickCell(int row, int col, MouseButton button);
  void ClickCandidate(int row, int col, int digit, MouseButton button);
  void FinishSolvedGame(std::string_view key);  // the puzzle is solved

  // ---- Board colours and marking ----
  Color BaseColor(int row, int col) const;
  void RepaintColors();
  void Highlight();
  void ClearMarking();  // bt_clearcolor
  // A click on a cell (digit 0) or a candidate panel while "Marking" is checked.
  void MarkColor(int row, int col, int digit, MouseButton button);

  // ---- History ----
  void StartHistory();
  void RecordStep();
  void GoToFirstStep();
  void GoToPreviousStep();
  void GoToNextStep();
  void GoToLastStep();
  void StartBranch();
  void AcceptBranch();
  void RejectBranch();
  // Reads a board state into the board and selects the operation mode it calls for, as a
  // click on that radio button would. A text that cannot be read is reported to the caller.
  BoardStateReadResult ReadBoardIntoGame(std::string_view text);

  // ---- Mouse over the board ----
  void SetCellHover(int row, int col, bool entered);
  void SetPanelHover(int row, int col, int digit, bool entered);
  // The pointer left the board: its explanation goes, the open tile's stays.
  void LeaveBoard();

  // ---- Status bar help ----
  void ShowStatusHelp(std::string text) { statusText_ = std::move(text); }
  void ClearStatusHelp() { statusText_.clear(); }
  void ShowDigitButtonHelp();

  // ---- Candidate tile ----
  void OpenTile(int row, int col);  // a right click on an open cell
  // Whenever the tile closes: the edits made in it become one history step.
  void CloseTile();
  void ApplyTile();                 // the buttons that are down become the cell's digits
  void ToggleTileDigit(int digit);  // left or right button on A1 .. A9
  void PressTileKey(int key);       // a key code of candidate_tile.h, or any other
  void FillTileAutomatically();     // "Automatic"

  // ---- Keyboard ----
  void MoveCursor(int rowStep, int colStep);  // shows a hidden cursor without moving it
  void MoveCursorToRowEnd(bool toEnd);        // Home (false) or End (true)
  void HideCursor() { cursor_.visible = false; }
  // A click on a cell while the cursor shows: the cursor follows the mouse, so that keys go
  // on where the mouse left off.
  void FollowPointerWithCursor(int row, int col) {
    if (cursor_.visible) cursor_ = {true, row, col};
  }
  // A digit key on the cursor's cell: a left click with that digit selected in the mode.
  void CursorDigit(int digit);
  void CursorToggleCandidate(int digit);  // Shift+digit: a pencil mark or candidate
  void CursorClearBigNumber();            // Delete or Backspace
  void CursorClick(MouseButton button);   // Space: left; the Menu key or Shift+F10: right

  std::string LangText(std::string_view key) const { return langText_ ? langText_(key) : ""; }
  Prompt& prompt() { return prompt_; }

 private:
  // The game layer's commands that are free functions, and tests that lay out a position,
  // reach the state through GameParts (game/game_parts.h).
  friend GameParts PartsOf(Game& game);

  void ClearBoard();
  void StartClock();
  void LayBaseColors();
  void RedrawByMode();  // the view the mode shows after an entry
  void RefreshAfterCellInput(bool fromCell);
  void GoToStep(int index);
  void RedrawAfterRead(bool withHighlight);  // after a step or the branch point was read

  void RecordSolvedGame(std::string& message);  // statistics and the time in the message

  GameBoard board_{BoardPreset::MainWindow};
  PuzzleHolder puzzle_;
  GameClock clock_;
  bool boardEnabled_ = false;
  OperationMode mode_ = OperationMode::PencilAndPaper;
  DigitSelection digits_;
  CheckBoxState autoUpdateCandidates_{true, false};
  Marking marking_;
  std::array<DigitCounter, 9> digitCounters_{};
  std::string statusText_;
  bool solvedBannerVisible_ = false;
  TileState tile_;
  MoveHistory history_;
  std::string dataFolder_;
  KeyValueStore* settings_ = nullptr;
  BoardCursor cursor_;
  // The clock stands still while the player paused the game (the board is covered then) and
  // while the window is minimised.
  bool paused_ = false;
  bool minimised_ = false;
  bool timedFromStart_ = false;

  Prompt& prompt_;
  TextLookup langText_;
  int autosaveHeld_ = 0;
  bool autosaveFailed_ = false;
  std::uint64_t autosavedRevision_ = 0;
  std::string levelCaptionKey_;
  std::string levelCaption_;
};

}  // namespace vexlo
