// The board of "Import or Create Sudoku": entering, striking and taking back digits by mouse,
// and copying the main board.
#include <gtest/gtest.h>

#include <string>

#include "game/new_puzzle_board.h"
#include "storage/import_formats.h"

namespace vexlo::testing {
namespace {

// ClearImportBoard starts each test from an empty board whose open cells list all nine digits, as
// cell (9, 9) shows in the first test.
struct NewPuzzleBoard : ::testing::Test {
  GameBoard newPuzzleBoard{BoardPreset::ImportCreate};
  NewPuzzleBoard() { ClearImportBoard(newPuzzleBoard); }

  // For an open cell this is its candidate list; for an entered cell it is the one digit.
  const std::string& Text(int row, int col) const { return newPuzzleBoard.cell(row, col).digits; }
  CellState State(int row, int col) const { return newPuzzleBoard.cell(row, col).state; }
};

// E2 is entered first, so column 2 still has a 5 after A1 is taken back. A1 = 5 then strikes 5
// from row peer A9 and box peer B2, and I9, which shares no unit with A1, keeps all nine.
TEST_F(NewPuzzleBoard, EnteringADigitStrikesItFromOpenPeersAndTakingItBackReturnsIt) {
  ClickNewPuzzleCandidate(newPuzzleBoard, 5, 2, 5, MouseButton::Left);  // E2 = 5 first
  ClickNewPuzzleCandidate(newPuzzleBoard, 1, 1, 5, MouseButton::Left);  // then A1 = 5 (no clash)
  EXPECT_EQ(Text(1, 1), "5");
  EXPECT_EQ(State(1, 1), CellState::BigNumber);
  EXPECT_EQ(Text(1, 9), "12346789");   // row peer
  EXPECT_EQ(Text(2, 2), "12346789");   // box peer
  EXPECT_EQ(Text(9, 9), "123456789");  // no peer
  // The candidate panel of the entered digit is hidden along with the candidates.
  EXPECT_FALSE(newPuzzleBoard.cell(1, 1).panel(5).visible);

  // A left click on an entered cell takes it back. A1 reopens with all nine candidates, and A9
  // gets 5 back appended, not sorted into place.
  ClickNewPuzzleCell(newPuzzleBoard, 1, 1, MouseButton::Left);
  EXPECT_EQ(State(1, 1), CellState::Open);
  EXPECT_EQ(Text(1, 1), "123456789");
  EXPECT_EQ(Text(1, 9), "123467895");  // given back, at the end
  EXPECT_EQ(Text(2, 2), "12346789");   // E2 still holds 5 in that column
  EXPECT_TRUE(newPuzzleBoard.cell(1, 9).panel(5).visible);
}

// C3 is given four candidates by hand; a right click on 5 strikes only that candidate, C4 keeps
// all nine, and a second right click on the missing 5 changes nothing.
TEST_F(NewPuzzleBoard, RightClickStrikesOneCandidateOfThatCellOnly) {
  newPuzzleBoard.cell(3, 3).digits = "1357";
  ClickNewPuzzleCandidate(newPuzzleBoard, 3, 3, 5, MouseButton::Right);
  EXPECT_EQ(Text(3, 3), "137");
  EXPECT_EQ(State(3, 3), CellState::Open);
  EXPECT_EQ(Text(3, 4), "123456789");
  ClickNewPuzzleCandidate(newPuzzleBoard, 3, 3, 5, MouseButton::Right);  // already gone
  EXPECT_EQ(Text(3, 3), "137");
}

// After A1 = 4, a middle click on a candidate or a cell and a right click on an entered cell all
// change nothing; A5 keeps only the strike of 4 made by A1.
TEST_F(NewPuzzleBoard, MiddleButtonChangesNothing) {
  ClickNewPuzzleCandidate(newPuzzleBoard, 1, 1, 4, MouseButton::Left);
  ClickNewPuzzleCandidate(newPuzzleBoard, 1, 5, 3, MouseButton::Middle);
  ClickNewPuzzleCell(newPuzzleBoard, 1, 1, MouseButton::Middle);
  ClickNewPuzzleCell(newPuzzleBoard, 1, 1, MouseButton::Right);
  EXPECT_EQ(Text(1, 1), "4");
  EXPECT_EQ(Text(1, 5), "12356789");
}

// I1 = 7 is the only entered digit. A left click on open A1 recomputes its list from entered
// digits alone, giving all nine digits minus 7, whatever was there before; the candidates "35" of
// A2 are no entries, so they strike nothing and A2 keeps them.
TEST_F(NewPuzzleBoard, ClickOnAnOpenCellRecomputesItWithoutRepeatingDigitsInPeers) {
  ClickNewPuzzleCandidate(newPuzzleBoard, 9, 1, 7, MouseButton::Left);
  newPuzzleBoard.cell(1, 1).digits = "345";
  newPuzzleBoard.cell(1, 2).digits = "35";
  ClickNewPuzzleCell(newPuzzleBoard, 1, 1, MouseButton::Left);
  EXPECT_EQ(Text(1, 1), "12345689");
  EXPECT_EQ(Text(1, 2), "35");
}

// A8 is made to still offer 6 although A1 holds it, so the entry there clashes; both digits are
// kept and at least one cell is marked, and taking A8 back clears the mark on A1.
TEST_F(NewPuzzleBoard, ClashingEntriesAreMarkedAndBothKept) {
  ClickNewPuzzleCandidate(newPuzzleBoard, 1, 1, 6, MouseButton::Left);
  newPuzzleBoard.cell(1, 8).digits = "67";  // as a candidate grid import may leave it
  ClickNewPuzzleCandidate(newPuzzleBoard, 1, 8, 6, MouseButton::Left);
  EXPECT_EQ(Text(1, 1), "6");
  EXPECT_EQ(Text(1, 8), "6");
  EXPECT_TRUE(newPuzzleBoard.cell(1, 1).isError || newPuzzleBoard.cell(1, 8).isError);

  ClickNewPuzzleCell(newPuzzleBoard, 1, 8, MouseButton::Left);
  EXPECT_FALSE(newPuzzleBoard.cell(1, 1).isError);
}

// Every cell starts open and empty, so only the cells set below can be copied.
TEST_F(NewPuzzleBoard, LoadPuzzleCopiesEveryOneCharacterCellAsAnEnteredDigit) {
  GameBoard main{BoardPreset::MainWindow};
  for (int r = 1; r <= 9; ++r) {
    for (int c = 1; c <= 9; ++c) {
      main.cell(r, c).state = CellState::Open;
      main.cell(r, c).digits.clear();
    }
  }
  main.cell(1, 1).state = CellState::Fixed;
  main.cell(1, 1).digits = "5";
  main.cell(1, 2).state = CellState::BigNumber;
  main.cell(1, 2).digits = "3";
  main.cell(2, 1).digits = "9";   // an open cell with one candidate
  main.cell(2, 2).digits = "12";  // pencil marks are not copied
  main.cell(9, 2).state = CellState::BigNumber;
  main.cell(9, 2).digits = "3";  // a wrong entry of the player, clashing with A2

  // Copying goes by the digit text, whatever the state: fixed A1, entered A2 and I2, and open B1
  // with one candidate all become entered digits. B2 holds two marks, so it reopens with computed
  // candidates: all nine digits minus 3 (A2 and I2 in column 2), 5 (A1 in the box) and 9 (B1 in
  // the row) give "124678".
  LoadPuzzleFromBoard(newPuzzleBoard, main);
  EXPECT_EQ(State(1, 1), CellState::BigNumber);
  EXPECT_EQ(Text(1, 1), "5");
  EXPECT_EQ(State(1, 2), CellState::BigNumber);
  EXPECT_EQ(State(2, 1), CellState::BigNumber);
  EXPECT_EQ(Text(2, 1), "9");
  EXPECT_EQ(State(2, 2), CellState::Open);
  EXPECT_EQ(Text(2, 2), "124678");
  EXPECT_EQ(Text(5, 5), "123456789");
  // The copied clash between A2 and I2, both 3 in column 2, shows up as an error of the board.
  EXPECT_TRUE(newPuzzleBoard.HasError());
}

}  // namespace
}  // namespace vexlo::testing
