#pragma once
// One opening of the hint window, without the window: the steps behind its one button ("Next
// Hint" / "Do It For Me") and what the game does after each of them and once the window has
// closed. Before any technique the player's own mistakes are the hint; in "Pencil and Paper"
// so are lone marks that make the hints end stuck; a board without a solution is told where
// it breaks.

#include <functional>
#include <optional>
#include <string>

#include "board/game_board.h"
#include "board/hint_overlay.h"
#include "game/game.h"
#include "game/mistake_finder.h"
#include "game/pencil_marks_gap.h"
#include "hints/hint_engine.h"

namespace vexlo {

// What the engine works on during one opening.
struct HintWiring {
  GameBoard* board = nullptr;
  bool pencilAndPaper = false;
  TextLookup langText;
  std::function<void()> recordStep;  // the game's history step
  std::string solution;              // 81 digits when the puzzle's solution is known
};

// The wiring for the game's own board, mode, texts, history and solution.
HintWiring HintWiringOf(Game& game);

class HintSession {
 public:
  // Called with the "Thinking..." text right before a search begins, so that a window can
  // show it while the search runs.
  using SearchNotice = std::function<void(const std::string& text)>;

  // Wires the program's one engine for this opening; it keeps no other state.
  HintSession(hints::HintEngine& engine, HintWiring wiring, SearchNotice beforeSearch = {});

  // The window opens: a fresh start and the first step, so a finding is shown at once.
  void Open();

  // The hint button: carries out a shown single or mend, otherwise the next step (which
  // carries out any other shown finding, or searches).
  void Advance();

  // The window closes: a finding that was shown but not carried out is dropped.
  void Close();

  // The player changed the board while the window was open: whatever was shown is dropped
  // and the next step starts afresh from the board as it now is, with `wiring`'s mode.
  bool BoardChangedOutside() const;
  void Restart(HintWiring wiring);
  // The board as it now is counts as this session's own (after the game's follow-up).
  void Remember();

  const std::string& HintText() const { return engine_.HintText(); }
  // What the shown hint does, in the engine's language; empty when nothing waits.
  std::string ResultText() const;
  // The shown hint's colours and marks for the board.
  HintOverlay Overlay() const;
  // "Do It For Me" while a finding waits to be carried out, else "Next Hint".
  std::string ButtonCaption() const;
  bool Pending() const { return engine_.hintPending || mistake_ || !marksGap_.empty(); }
  const hints::HintEngine& engine() const { return engine_; }

 private:
  void Wire();
  void Step();
  bool ShowMistake();
  bool ShowMarksGap(const BoardCells& cells);
  void CarryOutMend();
  // A board without a solution: where it breaks. `searched`: the engine has just ended.
  bool ShowDeadEnd(bool searched);
  bool LoneMarksBlock() const;
  // Carrying a shown finding out on the player's board, and in the engine's grid.
  BoardCell& CellOf(int k);
  void WriteGridToBoard();
  void CarryOutRemovals();
  void CarryOutPlacement();
  std::string Text(std::string_view key) const;

  hints::HintEngine& engine_;
  HintWiring wiring_;
  SearchNotice beforeSearch_;
  std::optional<Mistake> mistake_;
  BoardCells marksGap_;
  std::string seenBoard_;  // the board as this session last left it
};

// After a step carried out from the hint window: the digit counters and a history step, the
// board's view for the mode (its filter and colours), and on a solved board the completion
// label, the stopped clock and disabled branch buttons. No message: the player watched the
// last digit go in.
void AfterHintStep(Game& game);
// The same once the window has closed.
void AfterHintWindow(Game& game);

}  // namespace vexlo
