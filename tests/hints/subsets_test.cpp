// Naked and hidden subsets: texts, reductions, and the order of sizes and units.

#include <gtest/gtest.h>

#include "hints_fixture.h"

namespace vexlo::hints {
namespace {

using testing::CountOf;
using testing::FieldCount;
using testing::Try;

using testing::CandText;
using testing::Cell;
using testing::LimitDigit;
using testing::LoadFullGrid;
using testing::LoadSketch;

// Same as the fixture's Digits: one bit per listed digit.
constexpr Mask Digits(std::initializer_list<int> digits) {
  Mask m = 0;
  for (int d : digits) m |= DigitBit(d);
  return m;
}

const char* const kNakedPairInRowA =
    "2 个格子内只能包含 2 个数字。\r\n在行A, 单元格 A4, A2\r\n一定包含且只包含 3, 7.";

// The hint names A4 before A2 because row A runs in engine order, where A4 is index 1 and A2 is
// index 3.
void PutNakedPairInRowA(HintEngine& engine) {
  engine.candidates[Cell("A4")] = Digits({3, 7});
  engine.candidates[Cell("A2")] = Digits({3, 7});
}

TEST(Subsets, NakedPairListsCellsInUnitOrder) {
  HintEngine engine;
  LoadFullGrid(engine);
  PutNakedPairInRowA(engine);
  engine.NextStep();
  EXPECT_EQ(engine.HintText(), kNakedPairInRowA);
  EXPECT_EQ(engine.score, 20);
  EXPECT_EQ(FieldCount(engine, 3), 1);
  // 3 and 7 leave the other cells of row A only. A2 and A4 lie in different boxes, so B2 keeps all
  // nine digits.
  for (const char* cell : {"A1", "A3", "A5", "A6", "A7", "A8", "A9"}) {
    EXPECT_EQ(CandText(engine, cell), "1245689") << cell;
  }
  EXPECT_EQ(CandText(engine, "B2"), "123456789");
}

TEST(Subsets, HiddenPairInRowIComesBeforeNakedPairInRowA) {
  HintEngine engine;
  LoadFullGrid(engine);
  PutNakedPairInRowA(engine);
  // In row I, digits 1 and 2 stay only at board columns 1 and 4 ("x..x....."), forming a hidden
  // pair in I1 and I4.
  for (int d : {1, 2}) {
    LimitDigit(engine, d,
               {"xxxxxxxxx", "xxxxxxxxx", "xxxxxxxxx", "xxxxxxxxx", "xxxxxxxxx", "xxxxxxxxx",
                "xxxxxxxxx", "xxxxxxxxx", "x..x....."});
  }
  engine.NextStep();
  EXPECT_EQ(engine.HintText(),
            "2 个数字只能存在于 2 个格子内。\r\n在行I, 单元格 I1, I4\r\n一定包含且只包含 1, 2.");
  // The hidden pair scores 40 in field 4, and its cells lose every other digit. The naked pair in
  // row A is not applied in the same step.
  EXPECT_EQ(engine.score, 40);
  EXPECT_EQ(FieldCount(engine, 4), 1);
  EXPECT_EQ(CandText(engine, "I1"), "12");
  EXPECT_EQ(CandText(engine, "I4"), "12");
  EXPECT_EQ(CandText(engine, "A1"), "123456789") << "row A is left for a later step";
}

TEST(Subsets, EveryPairComesBeforeAnyTriple) {
  HintEngine engine;
  LoadFullGrid(engine);
  // I1..I3 form a naked triple over 1, 2, 3 in row I, yet the row A pair is reported first: the
  // pair size is tried in all units before triples.
  engine.candidates[Cell("I1")] = Digits({1, 2});
  engine.candidates[Cell("I2")] = Digits({2, 3});
  engine.candidates[Cell("I3")] = Digits({1, 3});
  PutNakedPairInRowA(engine);
  engine.NextStep();
  EXPECT_EQ(engine.HintText(), kNakedPairInRowA);
}

TEST(Subsets, PairThatRemovesNothingGivesNoText) {
  HintEngine engine;
  LoadFullGrid(engine);
  for (int d : {1, 2}) {
    LimitDigit(engine, d,
               {"xxxxxxxxx", "xxxxxxxxx", "xxxxxxxxx", "xxxxxxxxx", "xxxxxxxxx", "xxxxxxxxx",
                "xxxxxxxxx", "xxxxxxxxx", "x..x....."});
  }
  // I1 and I4 already hold only 1 and 2, so the hidden pair removes nothing and is skipped; the
  // step falls through to the pair in row A.
  engine.candidates[Cell("I1")] = Digits({1, 2});
  engine.candidates[Cell("I4")] = Digits({1, 2});
  PutNakedPairInRowA(engine);
  engine.NextStep();
  EXPECT_EQ(engine.HintText(), kNakedPairInRowA);
}

TEST(Subsets, ComplementaryHiddenPairOfTheSameUnitIsNotReported) {
  HintEngine engine;
  // Row A: A1 and A4 hold 12, A2 and A5 hold 1234, and the other five cells are placed. The naked
  // pair {1, 2} leaves A2 and A5 with 34.
  LoadSketch(engine, {"12 1234 * 12 1234 * * * *", ". . . . . . . . .", ". . . . . . . . .",
                      ". . . . . . . . .", ". . . . . . . . .", ". . . . . . . . .",
                      ". . . . . . . . .", ". . . . . . . . .", ". . . . . . . . ."});
  engine.NextStep();
  EXPECT_EQ(engine.HintText(),
            "2 个格子内只能包含 2 个数字。\r\n在行A, 单元格 A1, A4\r\n一定包含且只包含 1, 2.");
  // The hidden pair {3, 4} in A2 and A5 makes the same removals, so it is not counted in field 4.
  EXPECT_EQ(FieldCount(engine, 4), 0);
  EXPECT_EQ(CandText(engine, "A2"), "34");
  EXPECT_EQ(CandText(engine, "A5"), "34");
}

TEST(Subsets, ExtraCellInsideTheSubsetKeepsItsDigits) {
  HintEngine engine;
  LoadFullGrid(engine);
  PutNakedPairInRowA(engine);
  // Three row A cells share two digits. All three are named, in engine order A4, A7, A2 (indices
  // 1, 2, 3), and keep 3 and 7, while the other cells of row A lose them.
  engine.candidates[Cell("A7")] = Digits({3, 7});  // three cells, two digits: a contradiction
  engine.NextStep();
  EXPECT_EQ(engine.HintText(),
            "2 个格子内只能包含 2 个数字。\r\n在行A, 单元格 A4, A7, A2\r\n一定包含且只包含 3, 7.");
  EXPECT_EQ(CandText(engine, "A7"), "37");
  EXPECT_EQ(CandText(engine, "A1"), "1245689");
}

}  // namespace
}  // namespace vexlo::hints
