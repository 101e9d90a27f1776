// The move history, its step buttons, branches, and reading board states into the game.
#include <gtest/gtest.h>

#include <random>

#include "game/board_walk.h"
#include "game/game_parts.h"
#include "game_fixture.h"
#include "played_puzzle_fixture.h"
#include "storage/board_state.h"

namespace vexlo::testing {
namespace {

using enum MouseButton;

// Every test starts on kPuzzle in Pencil and Paper with digit 1 selected, so the history holds
// exactly one step, the start board, at position 0 before any Enter.
struct HistoryFixture : GameFixture {
  HistoryFixture() {
    PlayPuzzle(game, kPuzzle, kSolution, OperationMode::PencilAndPaper);
    game.SelectDigit(1);
  }
  // Writes the solution digit into the open cell as a big number, by mouse.
  void Enter(int row, int col) {
    // SolutionDigit gives text, so its first character minus '0' is the digit; selecting it first
    // means the left click places that digit, and it stays the selected digit afterwards.
    game.SelectDigit(SolutionDigit(row, col)[0] - '0');
    game.ClickCell(row, col, Left);
  }
  // The board is compared as the text WriteBoardState produces, the same form the history stores,
  // so a Board() result can be matched against steps() entries directly.
  std::string Board() const { return WriteBoardState(game.board()); }
};

// Trace: start is step 0 and A3 makes step 1; two more entries make steps 2 and 3, and two steps
// back land on step 1. A new entry there replaces steps 2 and 3 with one new step, leaving three
// steps with the current one at 2.
TEST(History, ANewEntryAfterGoingBackDropsTheLaterSteps) {
  HistoryFixture f;
  const std::string start = f.Board();
  f.Enter(1, 3);
  const std::string first = f.Board();
  f.Enter(1, 4);
  f.Enter(1, 6);
  f.game.GoToPreviousStep();
  f.game.GoToPreviousStep();
  EXPECT_EQ(f.Board(), first);
  f.Enter(2, 2);

  ASSERT_EQ(PartsOf(f.game).history.steps().size(), 3u);
  EXPECT_EQ(PartsOf(f.game).history.steps()[0], start);
  EXPECT_EQ(PartsOf(f.game).history.steps()[1], first);
  EXPECT_EQ(PartsOf(f.game).history.steps()[2], f.Board());
  EXPECT_EQ(PartsOf(f.game).history.currentStep(), 2);
  // At the newest step only the backward buttons can act, so next and last are off while previous
  // and first are on.
  EXPECT_FALSE(PartsOf(f.game).history.buttons.next || PartsOf(f.game).history.buttons.last);
  EXPECT_TRUE(PartsOf(f.game).history.buttons.previous && PartsOf(f.game).history.buttons.first);
}

// Two entries after the start board give steps 0 to 2, so the last step is index 2.
TEST(History, FirstAndLastWalkTheEndsAndSetTheButtons) {
  HistoryFixture f;
  f.Enter(1, 3);
  f.Enter(1, 4);
  const std::string last = f.Board();

  f.game.GoToFirstStep();
  EXPECT_EQ(PartsOf(f.game).history.currentStep(), 0);
  EXPECT_EQ(f.Board(), PartsOf(f.game).history.steps()[0]);
  EXPECT_FALSE(PartsOf(f.game).history.buttons.previous || PartsOf(f.game).history.buttons.first);
  EXPECT_TRUE(PartsOf(f.game).history.buttons.next && PartsOf(f.game).history.buttons.last);
  EXPECT_EQ(PartsOf(f.game).history.steps().size(), 3u);  // walking adds nothing

  f.game.GoToLastStep();
  EXPECT_EQ(PartsOf(f.game).history.currentStep(), 2);
  EXPECT_EQ(f.Board(), last);
  f.game.GoToNextStep();  // past the end: nothing
  EXPECT_EQ(PartsOf(f.game).history.currentStep(), 2);
}

// Step 0 is swapped for text the board reader cannot read, and the reader's message has to quote
// the bad field "x".
TEST(History, ACorruptStepIsReportedAndNothingIsLost) {
  HistoryFixture f;
  f.Enter(1, 3);
  std::vector<std::string> steps = PartsOf(f.game).history.steps();
  const int current = PartsOf(f.game).history.currentStep();
  steps[0] = "15,x";
  PartsOf(f.game).history.Replace(steps);
  // The position is set back to the newest step, so GoToFirstStep has to read the corrupt step 0.
  PartsOf(f.game).history.SetCurrentStep(current);
  const std::string board = f.Board();
  // A failed read reports one message and leaves everything as it was: the board, position 1 and
  // the readable step 1.
  f.game.GoToFirstStep();
  ASSERT_EQ(f.prompt.messages.size(), 1u);
  EXPECT_NE(f.prompt.messages[0].find("\"x\""), std::string::npos);
  EXPECT_EQ(f.Board(), board);
  EXPECT_EQ(PartsOf(f.game).history.currentStep(), 1);
  EXPECT_EQ(PartsOf(f.game).history.steps()[1], steps[1]);
}

// A3 is entered before the branch starts, so atStart already differs from the start board and the
// branch begins after one move.
TEST(Branch, RejectRestoresTheBoardAfterTheBranchSteps) {
  HistoryFixture f;
  f.Enter(1, 3);
  const std::string atStart = f.Board();
  f.game.StartBranch();
  EXPECT_FALSE(PartsOf(f.game).history.buttons.startBranch);
  EXPECT_TRUE(PartsOf(f.game).history.buttons.acceptBranch &&
              PartsOf(f.game).history.buttons.rejectBranch);
  const std::size_t before = PartsOf(f.game).history.steps().size();
  // Each of the five entries inside the branch adds one step, at before to before + 4.
  for (int col : {4, 6, 7, 8, 9}) f.Enter(1, col);

  f.game.RejectBranch();
  EXPECT_EQ(f.Board(), atStart);
  // Rejecting does not cut the branch steps off: it adds a sixth step holding the board from the
  // branch point, so the branch moves stay in the history.
  ASSERT_EQ(PartsOf(f.game).history.steps().size(), before + 6);
  EXPECT_EQ(PartsOf(f.game).history.steps().back(), atStart);
  EXPECT_NE(PartsOf(f.game).history.steps()[before + 4], atStart);  // the branch's last step
  EXPECT_TRUE(PartsOf(f.game).history.buttons.startBranch);
  EXPECT_FALSE(PartsOf(f.game).history.buttons.acceptBranch ||
               PartsOf(f.game).history.buttons.rejectBranch);
  // Once the branch is closed no branch point is held.
  EXPECT_TRUE(PartsOf(f.game).history.branchPoint().empty());
}

// Accepting only closes the branch: it adds no step and leaves the board as the branch made it.
TEST(Branch, AcceptKeepsTheBoardAndClosesTheBranch) {
  HistoryFixture f;
  f.game.StartBranch();
  f.Enter(1, 3);
  const std::string board = f.Board();
  const std::size_t steps = PartsOf(f.game).history.steps().size();
  f.game.AcceptBranch();
  EXPECT_EQ(f.Board(), board);
  EXPECT_EQ(PartsOf(f.game).history.steps().size(), steps);
  EXPECT_TRUE(PartsOf(f.game).history.buttons.startBranch);
  EXPECT_FALSE(PartsOf(f.game).history.buttons.acceptBranch ||
               PartsOf(f.game).history.buttons.rejectBranch);
}

TEST(ReadBoardIntoGame, SelectsTheModeTheCandidatesCallFor) {
  HistoryFixture f;
  // Computed candidates read in "Part Candidates": "All Candidates".
  f.game.SetMode(OperationMode::PartCandidates);
  const std::string computed = f.Board();
  // The read starts in Part Candidates, so any switch to All Candidates comes from the read
  // itself.
  f.game.SetMode(OperationMode::AllCandidates);
  f.game.SetMode(OperationMode::PartCandidates);
  ASSERT_TRUE(f.game.ReadBoardIntoGame(computed));
  EXPECT_EQ(PartsOf(f.game).mode, OperationMode::AllCandidates);

  // Empty open cells read in "All Candidates": "Pencil and Paper", without a question.
  ASSERT_TRUE(f.game.ReadBoardIntoGame(PartsOf(f.game).history.steps()[0]));
  // Step 0 is the start board written in Pencil and Paper, whose open cells hold no marks, so
  // reading it selects that mode without asking the player.
  EXPECT_EQ(PartsOf(f.game).mode, OperationMode::PencilAndPaper);
  EXPECT_TRUE(f.prompt.questions.empty());
}

// The generator is seeded with 7, so every run tries the same 300 texts.
TEST(ReadBoardIntoGame, RandomAndTruncatedTextsEitherReadOrLeaveTheBoard) {
  HistoryFixture f;
  f.game.SetMode(OperationMode::AllCandidates);
  const std::string good = f.Board();
  std::mt19937 random(7);
  // The comma and '3' each appear twice, so random texts draw them twice as often as the other
  // characters.
  const std::string alphabet = "0123456789,, 3\n";
  for (int i = 0; i < 300; ++i) {
    std::string text;
    if (i % 2 == 0) {
      // Even rounds cut the good text to a random length from 0 to its full size, so the empty
      // text and the whole text can both occur.
      text = good.substr(0, random() % (good.size() + 1));
    } else {
      const std::size_t length = random() % 200;
      for (std::size_t k = 0; k < length; ++k) text += alphabet[random() % alphabet.size()];
    }
    const std::string before = f.Board();
    const BoardStateReadResult read = f.game.ReadBoardIntoGame(text);
    // A text that reads may change the board; only a failed read must leave the board as it was
    // and give a message.
    if (!read) {
      EXPECT_EQ(f.Board(), before) << text;
      EXPECT_FALSE(read.Message().empty());
    }
    // The good text is read back after each round, so every round starts from the same board
    // whatever the previous text did.
    ASSERT_TRUE(f.game.ReadBoardIntoGame(good));
  }
}

// The board is filled directly with solution digits, which adds no history steps, and leaves only
// cell (9, 9) open, so a single click then solves the puzzle inside the open branch.
TEST(Branch, SolvingByACellClickClosesAnOpenBranchForGood) {
  HistoryFixture f;
  f.game.StartBranch();
  ForEachCell(PartsOf(f.game).board, [](int r, int c, BoardCell& puzzleCell) {
    if (puzzleCell.state == CellState::Open && !(r == 9 && c == 9)) {
      puzzleCell.state = CellState::BigNumber;
      puzzleCell.digits = SolutionDigit(r, c);
    }
  });
  f.Enter(9, 9);
  EXPECT_FALSE(PartsOf(f.game).history.buttons.startBranch ||
               PartsOf(f.game).history.buttons.acceptBranch ||
               PartsOf(f.game).history.buttons.rejectBranch);
}

}  // namespace
}  // namespace vexlo::testing
