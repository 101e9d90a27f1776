// Unique rectangles of types 2, 3 and 4, hidden rectangles and BUG+1, each on a sketch of the
// corners A1, A5, B1, B5 (two boxes), and the cases that prove nothing.

#include <gtest/gtest.h>

#include "hints_fixture.h"
#include "shared/known_puzzles_fixture.h"

namespace vexlo::hints {
namespace {

using testing::CountOf;
using testing::FieldCount;
using testing::Try;

using testing::CandText;
using testing::Cell;
using testing::Digits;
using testing::LimitDigit;
using testing::LoadFullGrid;

void Corners(HintEngine& e, Mask a1, Mask a5, Mask b1, Mask b5) {
  e.candidates[Cell("A1")] = a1;
  e.candidates[Cell("A5")] = a5;
  e.candidates[Cell("B1")] = b1;
  e.candidates[Cell("B5")] = b5;
}

const testing::TechniqueCase kCases[] = {
    {"type 2",
     [](HintEngine& e) {
       Corners(e, Digits({1, 2}), Digits({1, 2}), Digits({1, 2, 7}), Digits({1, 2, 7}));
     },
     "unique-rectangle-2",
     "唯一矩阵类型2 (A1, A5, B1, B5): B1, B5 中必有一个是 7,\r\n所以 B2, B3, B4, B6, B7, B8, B9 "
     "不能是 7"},
    {"type 4",
     [](HintEngine& e) {
       Corners(e, Digits({1, 2}), Digits({1, 2}), Digits({1, 2, 7, 8}), Digits({1, 2, 8}));
       LimitDigit(e, 1,
                  {"xxxxxxxxx", "x...x....", "xxxxxxxxx", "xxxxxxxxx", "xxxxxxxxx", "xxxxxxxxx",
                   "xxxxxxxxx", "xxxxxxxxx", "xxxxxxxxx"});
     },
     "unique-rectangle-4",
     "唯一矩阵类型4 (A1, A5, B1, B5): B1, B5 中必有一个是 1,\r\n所以 B1, B5 不能是 2"},
    {"type 3",
     [](HintEngine& e) {
       Corners(e, Digits({1, 2}), Digits({1, 2}), Digits({1, 2, 3}), Digits({1, 2, 4}));
       e.candidates[Cell("B9")] = Digits({3, 4});
     },
     "unique-rectangle-3",
     "唯一矩阵类型3 (A1, A5, B1, B5): B1, B5 的额外数字与 B9 组成数组 3,4,\r\n所以 B2, B3, B4, B6, "
     "B7, B8 不能是 3; B2, B3, B4, B6, B7, B8 不能是 4"},
    {"hidden rectangle",
     [](HintEngine& e) {
       e.candidates[Cell("A1")] = Digits({1, 2});
       LimitDigit(e, 1,
                  {"xxxxxxxxx", "x...x....", "xxxx.xxxx", "xxxx.xxxx", "xxxx.xxxx", "xxxx.xxxx",
                   "xxxx.xxxx", "xxxx.xxxx", "xxxx.xxxx"});
     },
     "hidden-rectangle",
     "隐性唯一矩阵 (A1, A5, B1, B5): B5 所在的行和列中数字 1 只在矩形内,\r\n所以 B5 不能是 2"},
};

TEST(RectangleTypes, EachFindsItsRectangle) { testing::ExpectFindings(kCases); }

TEST(RectangleTypes, WhatEachRemoves) {
  HintEngine engine;
  LoadFullGrid(engine);
  kCases[1].load(engine);
  ASSERT_TRUE(Try(engine, "unique-rectangle-4"));
  EXPECT_EQ(CandText(engine, "B1"), "178");
  EXPECT_EQ(CandText(engine, "B5"), "18");
  EXPECT_EQ(engine.score, 90);
  engine.SetLanguage(Language::English);
  EXPECT_EQ(
      engine.HintText(),
      "Unique rectangle type 4 (A1, A5, B1, B5): 1 must be in B1, B5,\r\nso B1, B5 cannot be 2");

  LoadFullGrid(engine);
  kCases[3].load(engine);
  ASSERT_TRUE(Try(engine, "hidden-rectangle"));
  EXPECT_EQ(CandText(engine, "B5"), "13456789");
  EXPECT_EQ(CandText(engine, "B1"), "123456789");
}

TEST(RectangleTypes, RectanglesInOneBoxOrWithAPlacedCornerProveNothing) {
  HintEngine engine;
  LoadFullGrid(engine);
  // A1, A2, B1, B2 lie in one box: no uniqueness argument.
  engine.candidates[Cell("A1")] = Digits({1, 2});
  engine.candidates[Cell("A2")] = Digits({1, 2});
  engine.candidates[Cell("B1")] = Digits({1, 2, 7});
  engine.candidates[Cell("B2")] = Digits({1, 2, 7});
  EXPECT_FALSE(Try(engine, "unique-rectangle-2"));
  // A placed corner is no corner.
  LoadFullGrid(engine);
  kCases[0].load(engine);
  engine.candidates[Cell("A1")] = 0;
  EXPECT_FALSE(Try(engine, "unique-rectangle-2"));
}

// A grave of pairs: every cell of a solution that holds 1, 2 or 3 may also be the next of
// them (1 or 2, 2 or 3, 3 or 1), every other cell is placed. One more digit in one cell makes
// that digit stand three times in the cell's units.
TEST(BugPlusOne, PlacesTheDigitThatStandsThreeTimes) {
  const std::string& solution = vexlo::testing::kSolution;
  HintEngine engine;
  LoadFullGrid(engine);
  engine.solvedCount = 0;
  for (int i = 0; i < 81; ++i) {
    const int k = IndexOfBoardCell(i / 9 + 1, i % 9 + 1);
    const int s = solution[static_cast<std::size_t>(i)] - '0';
    engine.candidates[k] = s <= 3 ? Digits({s, s % 3 + 1}) : Mask{0};
    engine.solvedCount += s <= 3 ? 0 : 1;
  }
  EXPECT_FALSE(Try(engine, "bug-plus-1")) << "a grave without the extra digit";
  engine.candidates[Cell("A8")] |= DigitBit(3);
  ASSERT_TRUE(Try(engine, "bug-plus-1"));
  EXPECT_EQ(engine.HintText(), "BUG+1: 除 A8 外每格只剩两个候选数,\r\n所以 A8 一定是 3");
  EXPECT_TRUE(engine.pendingPlacement);
  EXPECT_EQ(engine.pendingCell, Cell("A8"));
  EXPECT_EQ(engine.pendingDigit, 3);
  engine.SetLanguage(Language::English);
  EXPECT_EQ(engine.HintText(),
            "BUG+1: every cell but A8 has two candidates left,\r\nso A8 must be 3");
  // A second cell with three candidates breaks the grave.
  engine.pendingPlacement = false;
  engine.candidates[Cell("B4")] |= DigitBit(3);
  EXPECT_FALSE(Try(engine, "bug-plus-1"));
}

}  // namespace
}  // namespace vexlo::hints
