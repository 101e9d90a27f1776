// Hidden and naked singles: the unit order, the digit order and the texts.

#include <gtest/gtest.h>

#include "hints_fixture.h"

namespace vexlo::hints {
namespace {

using testing::CountOf;
using testing::FieldCount;
using testing::Try;

using testing::Cell;
using testing::LimitDigit;
using testing::LoadFullGrid;

// Digit d stays in row `row` only at board column `col`.
void OnlyInRow(HintEngine& engine, int d, char row, int col) {
  // The row letter becomes board row 'A' -> 1, and d is removed from the eight other cells of that
  // row.
  for (int c = 1; c <= 9; ++c) {
    if (c != col) engine.candidates[IndexOfBoardCell(row - 'A' + 1, c)] &= ~DigitBit(d);
  }
}

TEST(Singles, HiddenSingleInRow) {
  HintEngine engine;
  LoadFullGrid(engine);
  OnlyInRow(engine, 4, 'C', 7);
  // The copy lets the test prove that finding a single leaves the candidates as they were.
  const auto before = engine.candidates;
  engine.NextStep();
  EXPECT_EQ(engine.HintText(), "在行C, C7 一定是 4");
  EXPECT_TRUE(engine.hintPending);
  EXPECT_TRUE(engine.pendingPlacement);
  EXPECT_EQ(engine.pendingDigit, 4);
  EXPECT_EQ(engine.pendingCell, Cell("C7"));
  EXPECT_EQ(engine.score, 1);
  // Hidden singles are counted in rate field 0, with 1 point.
  EXPECT_EQ(FieldCount(engine, 0), 1);
  EXPECT_EQ(engine.candidates, before) << "a single changes nothing until it is carried out";
}

TEST(Singles, UnitsAreScannedFromRowIUpwards) {
  HintEngine engine;
  LoadFullGrid(engine);
  OnlyInRow(engine, 4, 'A', 3);
  OnlyInRow(engine, 2, 'I', 5);
  engine.NextStep();
  EXPECT_EQ(engine.HintText(), "在行I, I5 一定是 2");
}

TEST(Singles, LowerDigitOfOneUnitFirst) {
  HintEngine engine;
  LoadFullGrid(engine);
  // Row C holds single 6 at C2 and single 4 at C7; the lower digit 4 is reported first.
  OnlyInRow(engine, 6, 'C', 2);
  OnlyInRow(engine, 4, 'C', 7);
  engine.NextStep();
  EXPECT_EQ(engine.HintText(), "在行C, C7 一定是 4");
}

TEST(Singles, ColumnAndBoxUnitNames) {
  HintEngine engine;
  LoadFullGrid(engine);
  // Column 5 keeps 9 only in E5, while the rows keep it, so only the column gives a single.
  LimitDigit(engine, 9,
             {"xxxx.xxxx", "xxxx.xxxx", "xxxx.xxxx", "xxxx.xxxx", "xxxxxxxxx", "xxxx.xxxx",
              "xxxx.xxxx", "xxxx.xxxx", "xxxx.xxxx"});
  engine.NextStep();  // column 5 holds 9 only in E5
  EXPECT_EQ(engine.HintText(), "在列5, E5 一定是 9");

  LoadFullGrid(engine);
  LimitDigit(engine, 1,
             {"xxxxxxxxx", "xxxxxxxxx", "xxxxxxxxx", "xxxxxxxxx", "xxxxxxxxx", "xxxxxxxxx",
              "xxxxxx...", "xxxxxx..x", "xxxxxx..."});
  engine.NextStep();
  EXPECT_EQ(engine.HintText(), "在右下九宫格, H9 一定是 1");
}

// A naked single scores 10 and is counted in rate field 1.
TEST(Singles, NakedSingle) {
  HintEngine engine;
  LoadFullGrid(engine);
  engine.candidates[Cell("A4")] = DigitBit(3);
  engine.NextStep();
  EXPECT_EQ(engine.HintText(), "A4只能是 3");
  EXPECT_EQ(engine.pendingCell, Cell("A4"));
  EXPECT_EQ(engine.pendingDigit, 3);
  EXPECT_EQ(engine.score, 10);
  EXPECT_EQ(FieldCount(engine, 1), 1);
}

// A4 is at once the only 3 of row A and a cell with only 3. The hidden single is reported, with
// score 1, not the naked single's 10.
TEST(Singles, CellThatIsBothIsAHiddenSingle) {
  HintEngine engine;
  LoadFullGrid(engine);
  OnlyInRow(engine, 3, 'A', 4);
  engine.candidates[Cell("A4")] = DigitBit(3);
  engine.NextStep();
  EXPECT_EQ(engine.HintText(), "在行A, A4 一定是 3");
  EXPECT_EQ(engine.score, 1);
}

}  // namespace
}  // namespace vexlo::hints
