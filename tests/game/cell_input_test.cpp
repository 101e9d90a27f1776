// Playing with the mouse and keyboard: cell and candidate clicks in the three operation
// modes, the mode switch with its candidate fill and question, the digit buttons, keys and
// counters, the status-bar help texts and the completion of the puzzle.
#include <gtest/gtest.h>

#include "game/board_walk.h"
#include "game/game_parts.h"
#include "game_fixture.h"
#include "played_puzzle_fixture.h"
#include "storage/board_state.h"

namespace vexlo::testing {
namespace {

using enum MouseButton;

// kPuzzle in "Pencil and Paper" with digit 1 selected, as after a new game.
struct PlayFixture : GameFixture {
  PlayFixture() {
    PlayPuzzle(game, kPuzzle, kSolution, OperationMode::PencilAndPaper);
    game.SelectDigit(1);
  }
  BoardCell& cell(int row, int col) { return PartsOf(game).board.cell(row, col); }
  void Select(int digit) { game.SelectDigit(digit); }
  // Every open cell but (row, col) takes its solution digit as a big number.
  void FillAllBut(int row, int col) {
    ForEachCell(PartsOf(game).board, [&](int r, int c, BoardCell& puzzleCell) {
      if (puzzleCell.state != CellState::Open || (r == row && c == col)) return;
      puzzleCell.state = CellState::BigNumber;
      puzzleCell.digits = SolutionDigit(r, c);
    });
  }
};

// Lists the down digits in rising order; for example, 3, 5 and 7 down give "357".
std::string Downs(const Game& game) {
  std::string downs;
  for (int d = 1; d <= 9; ++d) {
    if (game.digits().IsDown(d)) downs += static_cast<char>('0' + d);
  }
  return downs;
}

TEST(PencilAndPaper, LeftClickWritesTheSelectedDigitAndRightClickClearsIt) {
  PlayFixture f;
  // Pencil marks are put in first to show that placing a big number replaces them.
  f.cell(1, 3).digits = "137";
  f.Select(5);
  f.game.ClickCell(1, 3, Left);
  EXPECT_EQ(f.cell(1, 3).state, CellState::BigNumber);
  EXPECT_EQ(f.cell(1, 3).digits, "5");
  // digitCounters is indexed from zero, so index 4 holds the counter for digit 5.
  EXPECT_EQ(PartsOf(f.game).digitCounters[4].placed, 4);  // three given fives and this one

  // In Pencil and Paper, a right click on a big number clears it back to an empty open cell and
  // does not open the candidate tile.
  f.game.ClickCell(1, 3, Right);
  EXPECT_EQ(f.cell(1, 3).state, CellState::Open);
  EXPECT_EQ(f.cell(1, 3).digits, "");
  EXPECT_FALSE(PartsOf(f.game).tile.tileOpen);
}

struct NoEffectCase {
  const char* name;
  OperationMode mode;
  int row, col;
  MouseButton button;
  bool digitSelected;
};

// Each case gets a fresh fixture. The whole board, written as board state, and the history length
// must both be unchanged after the click.
TEST(CellClicks, ThatCannotApplyChangeNothingAndAddNoStep) {
  const NoEffectCase cases[] = {
      {"left on a given", OperationMode::PencilAndPaper, 1, 1, Left, true},
      {"right on a given", OperationMode::AllCandidates, 1, 1, Right, true},
      {"left without a digit", OperationMode::PencilAndPaper, 1, 3, Left, false},
      {"middle on an open cell", OperationMode::PencilAndPaper, 1, 3, Middle, true},
      {"left on an open cell with candidates", OperationMode::AllCandidates, 1, 3, Left, true},
  };
  for (const NoEffectCase& c : cases) {
    SCOPED_TRACE(c.name);
    PlayFixture f;
    f.game.SetMode(c.mode);
    // Releasing every digit leaves nothing selected for the left click to write.
    if (!c.digitSelected) PartsOf(f.game).digits.ReleaseAll();
    const std::string before = WriteBoardState(PartsOf(f.game).board);
    const std::size_t steps = PartsOf(f.game).history.steps().size();
    f.game.ClickCell(c.row, c.col, c.button);
    EXPECT_EQ(WriteBoardState(PartsOf(f.game).board), before);
    EXPECT_EQ(PartsOf(f.game).history.steps().size(), steps);
  }
}

// Checks that a big number placed in a candidate mode goes back to its computed candidates on a
// click with any button, and that its digit goes back to each open peer that can take it.
TEST(CandidateModes, AnyButtonTakesABigNumberBackToItsPeers) {
  for (MouseButton button : {Left, Right, Middle}) {
    PlayFixture f;
    f.game.SetMode(OperationMode::AllCandidates);
    // A3 takes its solution 4 from its candidate panel: 4 leaves its open peers.
    f.game.ClickCandidate(1, 3, 4, Left);
    ASSERT_EQ(f.cell(1, 3).digits, "4");
    ASSERT_EQ(f.cell(2, 2).digits.find('4'), std::string::npos);
    const std::size_t steps = PartsOf(f.game).history.steps().size();

    f.game.ClickCell(1, 3, button);
    EXPECT_EQ(f.cell(1, 3).state, CellState::Open);
    // The cell gets its computed free digits back, not the digits it held before the 4 was placed.
    EXPECT_EQ(f.cell(1, 3).digits, PartsOf(f.game).board.FreeDigits(1, 3));
    for (const auto& [r, c] : GameBoard::PeersOf(1, 3)) {
      const BoardCell& peer = f.cell(r, c);
      if (peer.state != CellState::Open) continue;
      const bool possible = PartsOf(f.game).board.FreeDigits(r, c).find('4') != std::string::npos;
      EXPECT_EQ(peer.digits.find('4') != std::string::npos, possible) << r << c;
    }
    // The return of the big number and every peer change together make one history step.
    EXPECT_EQ(PartsOf(f.game).history.steps().size(), steps + 1);
  }
}

TEST(CandidatePanels, LeftClickPlacesTheDigitAndAutoUpdateClearsThePeers) {
  for (bool autoUpdate : {true, false}) {
    SCOPED_TRACE(autoUpdate);
    PlayFixture f;
    PartsOf(f.game).autoUpdateCandidates.checked = autoUpdate;
    f.game.SetMode(OperationMode::AllCandidates);
    // B2 must hold a 4 first, so that the check below can tell "removed" apart from "never there".
    ASSERT_NE(f.cell(2, 2).digits.find('4'), std::string::npos);
    f.game.ClickCandidate(1, 3, 4, Left);
    EXPECT_EQ(f.cell(1, 3).state, CellState::BigNumber);
    EXPECT_EQ(f.cell(1, 3).digits, "4");
    EXPECT_EQ(f.cell(2, 2).digits.find('4') != std::string::npos, !autoUpdate);
  }
}

TEST(CandidatePanels, RightClickRemovesOnlyThatDigitKeepingTheOrder) {
  PlayFixture f;
  f.game.SetMode(OperationMode::AllCandidates);
  f.cell(1, 3).digits = "7352";
  // "7352" loses only its 3 and keeps the order of the rest; the middle click that follows changes
  // nothing.
  f.game.ClickCandidate(1, 3, 3, Right);
  EXPECT_EQ(f.cell(1, 3).digits, "752");
  f.game.ClickCandidate(1, 3, 3, Middle);
  EXPECT_EQ(f.cell(1, 3).digits, "752");
}

// Checks that candidates left exactly as computed are dropped without a question, and that
// automatic update is disabled in Pencil and Paper.
TEST(ModeSwitch, ToPencilDropsComputedCandidatesWithoutAQuestion) {
  PlayFixture f;
  f.game.SetMode(OperationMode::AllCandidates);
  ASSERT_EQ(f.cell(1, 3).digits, PartsOf(f.game).board.FreeDigits(1, 3));
  ASSERT_TRUE(f.game.ConfirmSwitchToPencilAndPaper());
  f.game.SetMode(OperationMode::PencilAndPaper);
  EXPECT_TRUE(f.prompt.questions.empty());
  EXPECT_FALSE(AnyCell(PartsOf(f.game).board, [](const BoardCell& c) {
    return c.state == CellState::Open && !c.digits.empty();
  }));
  EXPECT_FALSE(PartsOf(f.game).autoUpdateCandidates.enabled);
}

TEST(ModeSwitch, EditedCandidatesAskFirstAndNoKeepsThem) {
  for (bool yes : {false, true}) {
    SCOPED_TRACE(yes);
    PlayFixture f;
    f.game.SetMode(OperationMode::AllCandidates);
    // Removing the cell's last candidate counts as a hand edit, which is what makes the switch ask
    // first.
    f.game.ClickCandidate(1, 3, f.cell(1, 3).digits.back() - '0', Right);
    const std::string edited = WriteBoardState(PartsOf(f.game).board);
    // The scripted answer is given to the single question; with no, the board must stay exactly as
    // edited.
    f.prompt.answers = {yes};

    const bool goOn = f.game.ConfirmSwitchToPencilAndPaper();
    if (goOn) f.game.SetMode(OperationMode::PencilAndPaper);
    ASSERT_EQ(f.prompt.questions.size(), 1u);
    // The question text and its caption are compared as literal strings.
    EXPECT_EQ(f.prompt.questions[0], "将删除所有标记，是否继续？");
    EXPECT_EQ(f.prompt.captions, std::vector<std::string>{"提示"});
    EXPECT_EQ(goOn, yes);
    if (yes) {
      EXPECT_EQ(PartsOf(f.game).mode, OperationMode::PencilAndPaper);
      EXPECT_EQ(f.cell(1, 3).digits, "");
    } else {
      EXPECT_EQ(PartsOf(f.game).mode, OperationMode::AllCandidates);
      EXPECT_EQ(WriteBoardState(PartsOf(f.game).board), edited);
    }
  }
}

TEST(ModeSwitch, CandidateFillRecomputesOnlyWhenACellIsEmpty) {
  // Hand-made marks in every open cell survive (reduced by the peers with auto update);
  // one empty cell makes every open cell take its computed candidates.
  for (bool oneEmpty : {false, true}) {
    SCOPED_TRACE(oneEmpty);
    PlayFixture f;
    // Every open cell gets the same hand-made marks, "59".
    ForEachCell(PartsOf(f.game).board, [](int, int, BoardCell& c) {
      if (c.state == CellState::Open) c.digits = "59";
    });
    if (oneEmpty) f.cell(9, 9).digits.clear();
    f.game.SetMode(OperationMode::AllCandidates);
    ForEachCell(PartsOf(f.game).board, [&](int r, int c, const BoardCell& puzzleCell) {
      if (puzzleCell.state != CellState::Open) return;
      const std::string free = PartsOf(f.game).board.FreeDigits(r, c);
      std::string reduced;
      // The expected marks keep 5 and 9 in their original order, and only where the cell's free
      // digits allow them.
      for (char d : std::string("59")) {
        if (free.find(d) != std::string::npos) reduced += d;
      }
      EXPECT_EQ(puzzleCell.digits, oneEmpty ? free : reduced) << r << c;
    });
  }
}

TEST(SolvingThePuzzle, ACellClickSolvesStopsTheClockAndClosesTheBranchButtons) {
  PlayFixture f;
  PartsOf(f.game).clock.running = true;
  f.game.StartBranch();
  f.FillAllBut(1, 3);
  f.Select(4);
  // 69,000 ms is 1 minute 9 seconds, shown as 0:01:09 in the message.
  PartsOf(f.game).clock.SetMilliseconds(69000);
  f.game.ClickCell(1, 3, Left);
  // The message also tells the time the clock stopped at.
  EXPECT_EQ(f.prompt.messages, std::vector<std::string>{"Puzzle solved\nTime: 0:01:09"});
  EXPECT_TRUE(PartsOf(f.game).solvedBannerVisible);
  EXPECT_FALSE(PartsOf(f.game).clock.running);
  // After solving by a cell click, start, accept and reject are all off.
  EXPECT_FALSE(PartsOf(f.game).history.buttons.startBranch ||
               PartsOf(f.game).history.buttons.acceptBranch ||
               PartsOf(f.game).history.buttons.rejectBranch);
}

// Unlike the cell click, solving through a candidate panel leaves accept and reject on; this test
// never starts the clock, and its message has no time in it.
TEST(SolvingThePuzzle, ACandidatePanelSolvesAndLeavesTheBranchButtons) {
  PlayFixture f;
  f.game.SetMode(OperationMode::AllCandidates);
  f.game.StartBranch();
  f.FillAllBut(1, 3);
  f.cell(1, 3).digits = "4";
  f.game.ClickCandidate(1, 3, 4, Left);
  EXPECT_EQ(f.prompt.messages, std::vector<std::string>{"Puzzle solved"});
  EXPECT_TRUE(PartsOf(f.game).history.buttons.acceptBranch &&
              PartsOf(f.game).history.buttons.rejectBranch);
}

TEST(SolvingThePuzzle, AFullBoardWithAClashIsNotSolved) {
  PlayFixture f;
  f.FillAllBut(1, 3);
  f.Select(7);  // row 1 holds a given 7
  f.game.ClickCell(1, 3, Left);
  EXPECT_TRUE(f.prompt.messages.empty());
  // The new 7 and every 7 it clashes with are red, and nothing else.
  EXPECT_TRUE(f.cell(1, 3).isError);
  int errors = 0;
  ForEachCell(PartsOf(f.game).board, [&](int r, int c, const BoardCell& puzzleCell) {
    if (!puzzleCell.isError) return;
    ++errors;
    EXPECT_EQ(puzzleCell.digits, "7") << r << c;
    EXPECT_EQ(puzzleCell.background, PartsOf(f.game).board.errorColor) << r << c;
  });
  // At least the new 7 and the given 7 in its row are red.
  EXPECT_GE(errors, 2);
}

TEST(CandidateTile, OpensOnARightClickAndTheNextCellClickOnlyClosesIt) {
  PlayFixture f;
  f.game.ClickCell(1, 3, Right);
  EXPECT_TRUE(PartsOf(f.game).tile.tileOpen);
  // Opening the tile shows the help on how to close it.
  EXPECT_EQ(PartsOf(f.game).statusText, f.game.LangText("howtoclosetile"));
  const std::string before = WriteBoardState(PartsOf(f.game).board);
  // This click only closes the tile, so the board is compared with its state before the click.
  f.game.ClickCell(1, 4, Left);
  EXPECT_FALSE(PartsOf(f.game).tile.tileOpen);
  EXPECT_EQ(WriteBoardState(PartsOf(f.game).board), before);
  // The same click again now writes the selected 1.
  f.game.ClickCell(1, 4, Left);
  EXPECT_EQ(f.cell(1, 4).digits, "1");
}

TEST(Highlight, MarksPlacedCellsOfTheSelectedDigit) {
  PlayFixture f;
  f.Select(5);
  // A1 holds a given 5, so selecting 5 gives it the highlight colour while A2 keeps its box
  // colour.
  EXPECT_EQ(f.cell(1, 1).background, PartsOf(f.game).board.highlightColor);
  EXPECT_EQ(f.cell(1, 2).background, PartsOf(f.game).board.BoxColor(1, 2));
  f.Select(3);
  // Choosing another digit puts A1 back to its box colour.
  EXPECT_EQ(f.cell(1, 1).background, PartsOf(f.game).board.BoxColor(1, 1));
}

TEST(DigitButtons, RightClicksInPartCandidatesSelectSeveralDigits) {
  PlayFixture f;
  f.Select(3);
  f.game.SetMode(OperationMode::PartCandidates);
  f.game.ToggleDigit(5);
  f.game.ToggleDigit(7);
  EXPECT_EQ(Downs(f.game), "357");
  // With several digits down, Selected reports 0, and DisplayDigitSet shows them all.
  EXPECT_EQ(PartsOf(f.game).digits.Selected(), 0);
  EXPECT_EQ(f.game.DisplayDigitSet(), "357");
  f.game.ToggleDigit(3);
  f.game.ToggleDigit(5);
  // Releasing all three in turn leaves 7 down, because the last digit down cannot be released.
  f.game.ToggleDigit(7);  // the last one down stays down
  EXPECT_EQ(Downs(f.game), "7");

  f.game.ToggleDigit(3);
  f.game.SetMode(OperationMode::PencilAndPaper);
  // With 3 and 7 down, switching back to Pencil and Paper leaves only 7 down.
  EXPECT_EQ(Downs(f.game), "7");
}

TEST(DigitButtons, RightClicksOutsidePartCandidatesChangeNothing) {
  PlayFixture f;
  // In Pencil and Paper a right click on a counter is ignored, while a left click selects 6 in
  // place of 1.
  f.game.PressDigitCounter(6, Right);
  EXPECT_EQ(Downs(f.game), "1");
  f.game.PressDigitCounter(6, Left);
  EXPECT_EQ(Downs(f.game), "6");
}

TEST(DigitButtons, TabMovesToTheNextDigit) {
  struct Case {
    std::string downs;
    std::string after;
  };
  // The cases cover no digit down, one digit, a wrap from 9 to 1, and two sets with two digits
  // down.
  for (const Case& c :
       {Case{"", "1"}, Case{"4", "5"}, Case{"9", "1"}, Case{"35", "4"}, Case{"39", "1"}}) {
    SCOPED_TRACE(c.downs);
    PlayFixture f;
    f.game.SetMode(OperationMode::PartCandidates);
    PartsOf(f.game).digits.ReleaseAll();
    for (char d : c.downs) PartsOf(f.game).digits.Press(d - '0');
    f.game.TabKey();
    EXPECT_EQ(Downs(f.game), c.after);
  }
}

TEST(DigitButtons, DigitKeysSelectInEveryMode) {
  for (OperationMode mode : {OperationMode::PencilAndPaper, OperationMode::AllCandidates,
                             OperationMode::PartCandidates}) {
    PlayFixture f;
    f.game.SetMode(mode);
    f.game.DigitKey(7);
    EXPECT_EQ(PartsOf(f.game).digits.Selected(), 7);
  }
}

// Each case first sets a known status text, so the nullptr case can show that hovering left that
// text in place; a given cell in Pencil and Paper has the empty key.
TEST(StatusHints, FollowTheModeTheCellAndMarking) {
  struct Case {
    OperationMode mode;
    int row, col;  // A1 given, A3 open, A3 as big number when bigNumber
    bool bigNumber;
    const char* key;  // nullptr: unchanged
  };
  const Case cases[] = {
      {OperationMode::PencilAndPaper, 1, 1, false, ""},
      {OperationMode::PencilAndPaper, 1, 3, false, "msg_rb_one"},
      {OperationMode::PencilAndPaper, 1, 3, true, "msg_rb_one"},
      {OperationMode::AllCandidates, 1, 3, false, "msg_right_pop"},
      {OperationMode::AllCandidates, 1, 3, true, "msg_tb_all"},
      {OperationMode::PartCandidates, 1, 3, false, "msg_right_pop"},
      {OperationMode::PartCandidates, 1, 3, true, nullptr},
  };
  for (const Case& c : cases) {
    PlayFixture f;
    f.game.SetMode(c.mode);
    if (c.bigNumber) {
      f.cell(1, 3).state = CellState::BigNumber;
      f.cell(1, 3).digits = "4";
    }
    f.game.ShowStatusHelp("before");
    f.game.SetCellHover(c.row, c.col, true);
    EXPECT_TRUE(f.cell(c.row, c.col).hovered);
    EXPECT_EQ(PartsOf(f.game).statusText, c.key == nullptr ? "before" : f.game.LangText(c.key))
        << static_cast<int>(c.mode) << c.col << c.bigNumber;
  }
  PlayFixture f;
  // With marking switched on, hovering over any cell, including a given, shows the colour help.
  PartsOf(f.game).marking.on.checked = true;
  f.game.SetCellHover(1, 1, true);
  EXPECT_EQ(PartsOf(f.game).statusText, f.game.LangText("msg_color"));
  PartsOf(f.game).marking.on.checked = false;
  // With marking switched off, hovering over a candidate panel shows the matching help, and
  // leaving the panel clears its hovered flag.
  f.game.SetPanelHover(1, 3, 2, true);
  EXPECT_EQ(PartsOf(f.game).statusText, f.game.LangText("msg_notcolor"));
  f.game.SetPanelHover(1, 3, 2, false);
  EXPECT_FALSE(f.cell(1, 3).panel(2).hovered);
  f.game.LeaveBoard();  // the explanation does not outlive the pointer's stay
  EXPECT_EQ(PartsOf(f.game).statusText, "");
  f.game.ShowStatusHelp(f.game.LangText("howtoclosetile"));
  f.game.LeaveBoard();  // the open tile's help stays
  EXPECT_EQ(PartsOf(f.game).statusText, f.game.LangText("howtoclosetile"));
}

}  // namespace
}  // namespace vexlo::testing
