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
#include "game/candidate_tile.h"
#include "game/check_box_state.h"
#include "game/color_marks.h"
#include "game/digit_selection.h"
#include "game/move_history.h"
#include "game/operation_mode.h"
#include "game/prompt.h"
#include "storage/board_state.h"

namespace vexlo {

// Looks a key up in the active language table (empty for a missing key).
using TextLookup = std::function<std::string(std::string_view key)>;

// One digit counter under the board: how often its digit is placed, and its bar colour.
struct DigitCounter {
  int placed = 0;
  Color color = colors::kBlue;
};

class Game {
 public:
  Game(Prompt& prompt, TextLookup langText);

  // ---- State the window shows ----
  GameBoard board{BoardPreset::MainWindow};
  PuzzleHolder puzzle;
  GameClock clock;
  bool boardEnabled = false;

  OperationMode mode = OperationMode::PencilAndPaper;
  DigitSelection digits;
  CheckBoxState autoUpdateCandidates{true, false};
  Marking marking;

  std::array<DigitCounter, 9> digitCounters{};
  std::string statusText;  // the status bar's help text
  bool solvedBannerVisible = false;

  TileState tile;

  MoveHistory history;

  std::string dataFolder;  // with a trailing separator once Start has run

  // ---- Window life ----
  // The game's part of the window's creation: data folder, empty disabled board, no marks.
  // appDataRoot is the per-user application-data folder of the platform.
  void Start(const std::string& appDataRoot);
  void CloseTileOnActivation();
  void SaveOnClose();

  // ---- Commands ----
  void NewGame(int level);  // level 0..4
  void LoadBoardFromHolder(bool withCandidates);
  void Restart();
  void RefreshBoard();  // digit counters, then a history step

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
  bool AutoUpdateOn() const { return autoUpdateCandidates.checked && autoUpdateCandidates.enabled; }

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
  void ShowStatusHelp(std::string text) { statusText = std::move(text); }
  void ClearStatusHelp() { statusText.clear(); }
  void ShowDigitButtonHelp();

  // ---- Candidate tile ----
  void OpenTile(int row, int col);  // a right click on an open cell
  // Whenever the tile closes: the edits made in it become one history step.
  void CloseTile();
  void ApplyTile();                 // the buttons that are down become the cell's digits
  void ToggleTileDigit(int digit);  // left or right button on A1 .. A9
  void PressTileKey(int key);       // a key code of candidate_tile.h, or any other
  void FillTileAutomatically();     // "Automatic"

  std::string LangText(std::string_view key) const { return langText_ ? langText_(key) : ""; }
  Prompt& prompt() { return prompt_; }

 private:
  void ClearBoard();
  void StartClock();
  void LayBaseColors();
  void RedrawByMode();  // the view the mode shows after an entry
  void RefreshAfterCellInput(bool fromCell);
  void GoToStep(int index);
  void RedrawAfterRead(bool withHighlight);  // after a step or the branch point was read

  Prompt& prompt_;
  TextLookup langText_;
  std::string levelCaptionKey_;
  std::string levelCaption_;
};

}  // namespace vexlo
