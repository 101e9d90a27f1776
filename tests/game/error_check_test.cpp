// "Check Error": wrong entries are painted in place, a clean board is told so, nothing else
// on the board changes.
#include <gtest/gtest.h>

#include <array>

#include "game/error_check.h"
#include "game/game_parts.h"
#include "game_fixture.h"
#include "played_puzzle_fixture.h"
#include "storage/board_state.h"

namespace vexlo::testing {
namespace {

// Each test below loops over these three modes and builds a fresh GameFixture on every pass, so
// prompt messages and board colours from one mode never carry into the next.
constexpr std::array<OperationMode, 3> kModes = {
    OperationMode::PencilAndPaper, OperationMode::PartCandidates, OperationMode::AllCandidates};

// Returns false at the first candidate panel whose background differs, so a true result means
// every panel of the cell carries `color`.
bool PanelsAre(const BoardCell& cell, Color color) {
  for (const CandidatePanel& panel : cell.panels) {
    if (panel.background != color) return false;
  }
  return true;
}

TEST(ErrorCheck, CleanBoardIsToldInEveryMode) {
  for (OperationMode mode : kModes) {
    SCOPED_TRACE(static_cast<int>(mode));
    GameFixture f;
    PlayPuzzle(f.game, kPuzzle, kSolution, mode);
    // Only A3 is filled, with its own solution digit, so the board is unsolved yet holds nothing
    // wrong; the check must then leave exactly one message, "No error found."
    BoardCell& placed = PartsOf(f.game).board.cell(1, 3);
    placed.state = CellState::BigNumber;
    placed.digits = SolutionDigit(1, 3);
    const ErrorCheckResult result = CheckForErrors(f.game);
    EXPECT_EQ(result.wrongCells, 0);
    EXPECT_EQ(f.prompt.messages, std::vector<std::string>{"No error found."});
  }
}

TEST(ErrorCheck, WrongBigNumberTurnsRedWithoutAMessage) {
  GameFixture f;
  PlayPuzzle(f.game, kPuzzle, kSolution, OperationMode::AllCandidates);
  BoardCell& wrong = PartsOf(f.game).board.cell(1, 3);
  wrong.state = CellState::BigNumber;
  wrong.digits = "1";  // the solution has 4
  // The board state is captured before the check so the comparison below shows that the check
  // changes colours only, never cell states or digits.
  const std::string before = WriteBoardState(PartsOf(f.game).board);

  EXPECT_EQ(CheckForErrors(f.game).wrongCells, 1);
  EXPECT_TRUE(f.prompt.messages.empty());
  EXPECT_EQ(wrong.background, kCheckErrorColor);
  EXPECT_EQ(WriteBoardState(PartsOf(f.game).board), before);  // states and texts untouched
  EXPECT_NE(PartsOf(f.game).board.cell(1, 4).background, kCheckErrorColor);
}

// A3 is left open with candidates "1" and "2", neither of which is its solution 4. In candidate
// modes the cell and every panel turn red and count as one wrong cell; in PencilAndPaper the cell
// keeps its earlier background and nothing counts.
TEST(ErrorCheck, CandidatesLackingTheSolutionDigitAreCheckedOnlyInCandidateModes) {
  struct Case {
    OperationMode mode;
    bool red;
  };
  for (const Case& c :
       {Case{OperationMode::AllCandidates, true}, Case{OperationMode::PartCandidates, true},
        Case{OperationMode::PencilAndPaper, false}}) {
    SCOPED_TRACE(static_cast<int>(c.mode));
    GameFixture f;
    PlayPuzzle(f.game, kPuzzle, kSolution, c.mode);
    BoardCell& cell = PartsOf(f.game).board.cell(1, 3);  // solution 4
    cell.state = CellState::Open;
    cell.digits = "12";
    const Color background = cell.background;
    const ErrorCheckResult result = CheckForErrors(f.game);
    EXPECT_EQ(result.wrongCells, c.red ? 1 : 0);
    EXPECT_EQ(cell.background, c.red ? kCheckErrorColor : background);
    EXPECT_EQ(PanelsAre(cell, kCheckErrorColor), c.red);
  }
}

// A single digit in an open cell is judged like a big number in all three modes: "2" against
// solution 6 counts once and reddens the cell background, while its panels keep their own colour.
TEST(ErrorCheck, OpenCellWithOneDigitCountsAsPlaced) {
  for (OperationMode mode : kModes) {
    SCOPED_TRACE(static_cast<int>(mode));
    GameFixture f;
    PlayPuzzle(f.game, kPuzzle, kSolution, mode);
    BoardCell& right = PartsOf(f.game).board.cell(1, 3);
    right.state = CellState::Open;
    right.digits = SolutionDigit(1, 3);
    BoardCell& wrong = PartsOf(f.game).board.cell(1, 4);  // solution 6
    wrong.state = CellState::Open;
    wrong.digits = "2";
    EXPECT_EQ(CheckForErrors(f.game).wrongCells, 1);
    EXPECT_EQ(wrong.background, kCheckErrorColor);
    EXPECT_FALSE(PanelsAre(wrong, kCheckErrorColor));  // only the cell, as a placed digit
    EXPECT_NE(right.background, kCheckErrorColor);
  }
}

TEST(ErrorCheck, CellsWithoutAKnownSolutionAreNeverCalledWrong) {
  GameFixture f;
  // An empty solution stands for a puzzle typed in by hand, so even a wrong "1" in A3 is not
  // counted and the clean-board message appears.
  PlayPuzzle(f.game, kPuzzle, {}, OperationMode::AllCandidates);  // typed in
  PartsOf(f.game).board.cell(1, 3).state = CellState::BigNumber;
  PartsOf(f.game).board.cell(1, 3).digits = "1";
  EXPECT_EQ(CheckForErrors(f.game).wrongCells, 0);
  EXPECT_EQ(f.prompt.messages, std::vector<std::string>{"No error found."});
}

}  // namespace
}  // namespace vexlo::testing
