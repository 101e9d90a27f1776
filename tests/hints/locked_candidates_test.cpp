// Locked candidates: pointing and claiming, row and column segments, the once-per-box rule.

#include <gtest/gtest.h>

#include "hints_fixture.h"

namespace vexlo::hints {
namespace {

using testing::CountOf;
using testing::FieldCount;
using testing::Try;

using testing::CandText;
using testing::LimitDigit;
using testing::LoadFullGrid;

// In the top-left box, 5 stays only in A1 and A2, while the rest of row A keeps it. Pointing
// removes 5 from A4..A9 and leaves B4, outside row A, untouched.
TEST(LockedCandidates, PointingRowSegmentClearsTheRestOfTheRow) {
  HintEngine engine;
  LoadFullGrid(engine);
  LimitDigit(engine, 5,
             {"xx.xxxxxx", "...xxxxxx", "...xxxxxx", "xxxxxxxxx", "xxxxxxxxx", "xxxxxxxxx",
              "xxxxxxxxx", "xxxxxxxxx", "xxxxxxxxx"});
  engine.NextStep();
  EXPECT_EQ(engine.HintText(), "在左上九宫格, 单元格 A1, A2 中一定包含 5");
  EXPECT_TRUE(engine.hintPending);
  EXPECT_FALSE(engine.pendingPlacement);
  EXPECT_EQ(engine.score, 5);
  // Locked candidates are counted in rate field 2, with 5 points.
  EXPECT_EQ(FieldCount(engine, 2), 1);
  for (const char* cell : {"A4", "A5", "A6", "A7", "A8", "A9"}) {
    EXPECT_EQ(CandText(engine, cell), "12346789") << cell;
  }
  EXPECT_EQ(CandText(engine, "B4"), "123456789");
}

// Row A holds 5 only in A1 and A2, both in the top-left box. Claiming clears 5 from the six other
// cells of that box, while D1, outside the box, keeps it.
TEST(LockedCandidates, ClaimingRowClearsTheRestOfTheBox) {
  HintEngine engine;
  LoadFullGrid(engine);
  LimitDigit(engine, 5,
             {"xx.......", "xxxxxxxxx", "xxxxxxxxx", "xxxxxxxxx", "xxxxxxxxx", "xxxxxxxxx",
              "xxxxxxxxx", "xxxxxxxxx", "xxxxxxxxx"});
  engine.NextStep();
  EXPECT_EQ(engine.HintText(), "在行A, 单元格 A1, A2 中一定包含 5");
  for (const char* cell : {"B1", "B2", "B3", "C1", "C2", "C3"}) {
    EXPECT_EQ(CandText(engine, cell), "12346789") << cell;
  }
  EXPECT_EQ(CandText(engine, "D1"), "123456789");
}

// Column 5 holds 7 only in A5 and C5, both in the top-middle box. The hint lists C5 before A5, and
// 7 leaves columns 4 and 6 of that box.
TEST(LockedCandidates, ColumnSegmentListsItsCellsBottomUp) {
  HintEngine engine;
  LoadFullGrid(engine);
  LimitDigit(engine, 7,
             {"xxxxxxxxx", "xxxx.xxxx", "xxxxxxxxx", "xxxx.xxxx", "xxxx.xxxx", "xxxx.xxxx",
              "xxxx.xxxx", "xxxx.xxxx", "xxxx.xxxx"});
  engine.NextStep();
  EXPECT_EQ(engine.HintText(), "在列5, 单元格 C5, A5 中一定包含 7");
  for (const char* cell : {"A4", "B4", "C4", "A6", "B6", "C6"}) {
    EXPECT_EQ(CandText(engine, cell), "12345689") << cell;
  }
}

// The box and the row agree on A1 and A2, so neither direction has a cell to clear; the step ends
// stuck and field 2 stays at zero.
TEST(LockedCandidates, LockedDigitWithNothingToRemoveIsNoFinding) {
  HintEngine engine;
  LoadFullGrid(engine);
  // 7 of the top left box lies in A1 and A2, and row A has it nowhere else.
  LimitDigit(engine, 7,
             {"xx.......", "...xxxxxx", "...xxxxxx", "xxxxxxxxx", "xxxxxxxxx", "xxxxxxxxx",
              "xxxxxxxxx", "xxxxxxxxx", "xxxxxxxxx"});
  engine.NextStep();
  EXPECT_EQ(engine.HintText(), StuckText());
  EXPECT_EQ(FieldCount(engine, 2), 0);
}

}  // namespace
}  // namespace vexlo::hints
