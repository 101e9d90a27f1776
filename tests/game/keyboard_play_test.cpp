// Keyboard play: the cursor cell and the keys that act on it in each operation mode.
#include <gtest/gtest.h>

#include <string>

#include "game/game_parts.h"
#include "game_fixture.h"
#include "played_puzzle_fixture.h"

namespace vexlo::testing {
namespace {

// kPuzzle: A3 is open and its free digits are 1, 2 and 4; A1 holds the given 5.
struct KeyboardFixture : GameFixture {
  explicit KeyboardFixture(OperationMode mode) {
    PlayPuzzle(game, kPuzzle, kSolution, mode);
    game.SelectDigit(1);
    game.RepaintForMode();
    PartsOf(game).cursor = {true, 1, 3};
  }
  const BoardCell& a3() const { return game.board().cell(1, 3); }
};

TEST(BoardCursor, ArrowsWrapAndHomeEndReachTheRowEnds) {
  GameFixture f;
  f.game.MoveCursor(0, 1);  // the first key only shows the cursor
  EXPECT_TRUE(PartsOf(f.game).cursor.visible);
  EXPECT_EQ(std::pair(PartsOf(f.game).cursor.row, PartsOf(f.game).cursor.col), std::pair(5, 5));
  const struct {
    int rowStep, colStep, row, col;
  } moves[] = {{-1, 0, 4, 5}, {-3, 0, 1, 5}, {-1, 0, 9, 5}, {1, 0, 1, 5},
               {0, 4, 1, 9},  {0, 1, 1, 1},  {0, -1, 1, 9}};
  for (const auto& m : moves) {
    f.game.MoveCursor(m.rowStep, m.colStep);
    EXPECT_EQ(std::pair(PartsOf(f.game).cursor.row, PartsOf(f.game).cursor.col),
              std::pair(m.row, m.col));
  }
  f.game.MoveCursorToRowEnd(false);
  EXPECT_EQ(PartsOf(f.game).cursor.col, 1);
  f.game.MoveCursorToRowEnd(true);
  EXPECT_EQ(PartsOf(f.game).cursor.col, 9);
  f.game.HideCursor();
  EXPECT_FALSE(PartsOf(f.game).cursor.visible);
}

struct ModeCase {
  const char* name;
  OperationMode mode;
  // A3 after the digit key 4, and after the key 4 again.
  CellState afterFour;
  const char* digitsAfterFour;
  CellState afterSecondFour;
  const char* digitsAfterSecondFour;
  const char* digitsAfterDelete;  // of a placed 4
};

class KeysInMode : public ::testing::TestWithParam<ModeCase> {};

TEST_P(KeysInMode, DigitKeysActAsALeftClickWithThatDigit) {
  const ModeCase& m = GetParam();
  KeyboardFixture f(m.mode);
  const int steps = PartsOf(f.game).history.lastStep();
  f.game.CursorDigit(4);
  EXPECT_EQ(PartsOf(f.game).digits.Selected(), 4);
  EXPECT_EQ(f.a3().state, m.afterFour);
  EXPECT_EQ(f.a3().digits, m.digitsAfterFour);
  EXPECT_EQ(PartsOf(f.game).history.lastStep(), steps + 1);
  f.game.CursorDigit(4);
  EXPECT_EQ(f.a3().state, m.afterSecondFour);
  EXPECT_EQ(f.a3().digits, m.digitsAfterSecondFour);

  // A digit that is no candidate of an open cell is not placed in the candidate modes.
  KeyboardFixture other(m.mode);
  other.game.CursorDigit(9);
  if (m.mode == OperationMode::PencilAndPaper) {
    EXPECT_EQ(other.a3().digits, "9");
    EXPECT_TRUE(PartsOf(other.game).board.cell(1, 3).isError);  // the given 9 of C2 is in its box
  } else {
    EXPECT_EQ(other.a3().state, CellState::Open);
  }
}

TEST_P(KeysInMode, DeleteClearsABigNumberAndShiftDigitTogglesACandidate) {
  const ModeCase& m = GetParam();
  KeyboardFixture f(m.mode);
  f.game.SelectDigit(4);
  f.game.ClickCandidate(1, 3, 4, MouseButton::Left);  // any mode: A3 holds the big number 4
  ASSERT_EQ(f.a3().state, CellState::BigNumber);
  f.game.CursorClearBigNumber();
  EXPECT_EQ(f.a3().state, CellState::Open);
  EXPECT_EQ(f.a3().digits, m.digitsAfterDelete);
  f.game.CursorClearBigNumber();  // an open cell: nothing, no tile either
  EXPECT_FALSE(PartsOf(f.game).tile.tileOpen);

  const std::string before = f.a3().digits;
  f.game.CursorToggleCandidate(7);
  EXPECT_EQ(f.a3().digits, m.mode == OperationMode::PencilAndPaper ? "7" : "1247");
  f.game.CursorToggleCandidate(7);
  EXPECT_EQ(f.a3().digits, before);
  f.game.CursorToggleCandidate(1);
  EXPECT_EQ(f.a3().digits.find('1'),
            m.mode == OperationMode::PencilAndPaper ? 0u : std::string::npos);
}

TEST_P(KeysInMode, SpaceAndTheMenuKeyAreTheTwoMouseButtons) {
  KeyboardFixture f(GetParam().mode);
  f.game.CursorClick(MouseButton::Right);
  EXPECT_TRUE(PartsOf(f.game).tile.tileOpen);
  EXPECT_EQ(std::pair(PartsOf(f.game).tile.tileRow, PartsOf(f.game).tile.tileCol), std::pair(1, 3));
  f.game.CursorClick(MouseButton::Left);  // a click while the tile is open only closes it
  EXPECT_FALSE(PartsOf(f.game).tile.tileOpen);
  f.game.CursorClick(MouseButton::Left);
  EXPECT_EQ(f.a3().state, GetParam().mode == OperationMode::PencilAndPaper ? CellState::BigNumber
                                                                           : CellState::Open);
}

INSTANTIATE_TEST_SUITE_P(
    Modes, KeysInMode,
    ::testing::Values(ModeCase{"pencil_and_paper", OperationMode::PencilAndPaper,
                               CellState::BigNumber, "4", CellState::BigNumber, "4", ""},
                      ModeCase{"all_candidates", OperationMode::AllCandidates, CellState::BigNumber,
                               "4", CellState::Open, "124", "124"},
                      ModeCase{"part_candidates", OperationMode::PartCandidates,
                               CellState::BigNumber, "4", CellState::Open, "124", "124"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(BoardCursor, KeysDoNothingWhileTheCursorIsHiddenOrTheGamePaused) {
  KeyboardFixture f(OperationMode::PencilAndPaper);
  f.game.HideCursor();
  f.game.CursorDigit(4);
  f.game.CursorToggleCandidate(4);
  f.game.CursorClick(MouseButton::Right);
  EXPECT_EQ(f.a3().digits, "");
  EXPECT_FALSE(PartsOf(f.game).tile.tileOpen);

  PartsOf(f.game).cursor.visible = true;
  PartsOf(f.game).clock.running = true;
  PartsOf(f.game).boardEnabled = true;
  f.game.TogglePause();
  f.game.CursorDigit(4);
  f.game.ClickCell(1, 3, MouseButton::Left);
  EXPECT_EQ(f.a3().digits, "");
}

}  // namespace
}  // namespace vexlo::testing
