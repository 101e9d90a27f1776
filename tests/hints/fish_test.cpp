// Fish: basic X-Wing and Swordfish in rows and columns, finned and sashimi fish whose fins
// limit the removals to their box, and a base that spreads over too many lines.

#include <gtest/gtest.h>

#include "hints_fixture.h"

namespace vexlo::hints {
namespace {

using testing::CountOf;
using testing::Try;

using testing::CandText;
using testing::LimitDigit;
using testing::LoadFullGrid;

TEST(Fish, XWingInRowsClearsItsColumns) {
  HintEngine engine;
  LoadFullGrid(engine);
  LimitDigit(engine, 5,
             {"x.....x..", "xxxxxxxxx", "xxxxxxxxx", "xxxxxxxxx", "x.....x..", "xxxxxxxxx",
              "xxxxxxxxx", "xxxxxxxxx", "xxxxxxxxx"});
  ASSERT_TRUE(Try(engine, "x-wing"));
  EXPECT_EQ(
      engine.HintText(),
      "X翼: 数字 5 在行 A, E 只出现在列 1, 7,\r\n所以 B1, B7, C1, C7, D1, D7, F1, F7, G1, G7, "
      "H1, H7, I1, I7 不能是 5");
  engine.SetLanguage(Language::English);
  EXPECT_EQ(
      engine.HintText(),
      "X-Wing: the 5s of rows A, E lie in columns 1, 7,\r\nso B1, B7, C1, C7, D1, D7, F1, F7, "
      "G1, G7, H1, H7, I1, I7 cannot be 5");
  EXPECT_EQ(CandText(engine, "C7"), "12346789");
  EXPECT_EQ(CandText(engine, "C8"), "123456789");
  EXPECT_EQ(CandText(engine, "A1"), "123456789");
  EXPECT_EQ(engine.score, 60);
  EXPECT_EQ(CountOf(engine, "x-wing"), 1);
  EXPECT_EQ(engine.Detail().removed.size(), 14u);
}

TEST(Fish, SwordfishInColumns) {
  HintEngine engine;
  LoadFullGrid(engine);
  // Columns 2, 5 and 8 hold 3 only in rows B, D and H.
  LimitDigit(engine, 3,
             {"x.xx.xx.x", "xxxx.xxxx", "x.xx.xx.x", "xxxxxxx.x", "x.xx.xx.x", "x.xx.xx.x",
              "x.xx.xx.x", "xxxxxxxxx", "x.xx.xx.x"});
  ASSERT_TRUE(Try(engine, "swordfish"));
  engine.SetLanguage(Language::Japanese);
  EXPECT_EQ(
      engine.HintText(),
      "ソードフィッシュ: 列2, 5, 8の3は行B, D, Hにだけある。\r\nよってB1, B3, B4, B6, B7, B9, "
      "D1, D3, D4, D6, D7, D9, H1, H3, H4, H6, H7, H9は3ではない");
  EXPECT_EQ(CountOf(engine, "swordfish"), 1);
}

TEST(Fish, FinnedXWingRemovesOnlyInTheFinsBox) {
  HintEngine engine;
  LoadFullGrid(engine);
  // Rows A and E hold 5 in columns 1 and 7, and E also in E8 (the fin).
  LimitDigit(engine, 5,
             {"x.....x..", "xxxxxxxxx", "xxxxxxxxx", "xxxxxxxxx", "x.....xx.", "xxxxxxxxx",
              "xxxxxxxxx", "xxxxxxxxx", "xxxxxxxxx"});
  EXPECT_FALSE(Try(engine, "x-wing"));
  ASSERT_TRUE(Try(engine, "finned-x-wing"));
  EXPECT_EQ(engine.HintText(),
            "带鳍X翼: 数字 5 在行 A, E 除鳍 E8 外只出现在列 1, 7,\r\n所以 D7, F7 不能是 5");
  EXPECT_EQ(CandText(engine, "D7"), "12346789");
  EXPECT_EQ(CandText(engine, "C7"), "123456789");
  EXPECT_EQ(CandText(engine, "D1"), "123456789");
  EXPECT_EQ(engine.score, 140);
}

TEST(Fish, SashimiXWingHasABaseLineWithOneCoverCell) {
  HintEngine engine;
  LoadFullGrid(engine);
  // Row E holds 5 in E1 and, besides, in E8 and E9 only: E7 is gone.
  LimitDigit(engine, 5,
             {"x.....x..", "xxxxxxxxx", "xxxxxxxxx", "xxxxxxxxx", "x......xx", "xxxxxxxxx",
              "xxxxxxxxx", "xxxxxxxxx", "xxxxxxxxx"});
  ASSERT_TRUE(Try(engine, "finned-x-wing"));
  engine.SetLanguage(Language::English);
  EXPECT_EQ(engine.HintText(),
            "Sashimi X-Wing: the 5s of rows A, E lie in columns 1, 7 but for E8, E9,\r\nso "
            "D7, F7 cannot be 5");
}

TEST(Fish, FinsInTwoBoxesOrNoCoverRemoveNothing) {
  HintEngine engine;
  LoadFullGrid(engine);
  LimitDigit(engine, 5,
             {"x.....x..", "xxxxxxxxx", "xxxxxxxxx", "xxxxxxxxx", "x..x..xx.", "xxxxxxxxx",
              "xxxxxxxxx", "xxxxxxxxx", "xxxxxxxxx"});
  EXPECT_FALSE(Try(engine, "finned-x-wing"));
  EXPECT_FALSE(Try(engine, "x-wing"));
  EXPECT_EQ(engine.score, 0);
}

}  // namespace
}  // namespace vexlo::hints
