// Wings and single-digit patterns, each on a small sketch: the finding's text and what it
// removes; and the cases that must stay silent.

#include <gtest/gtest.h>

#include "hints_fixture.h"

namespace vexlo::hints {
namespace {

using testing::Try;

using testing::CandText;
using testing::Cell;
using testing::Digits;
using testing::LimitDigit;
using testing::LoadFullGrid;

// Each case pairs a name (used in failure messages) with a loader that narrows candidates, then
// the technique key passed to Try and the expected Chinese text. The language test reloads
// kCases[0] and kCases[6] by index, so reordering the array changes what that test checks.
const testing::TechniqueCase kCases[] = {
    {"XY-Wing",
     [](HintEngine& e) {
       // The pivot A1 holds 1 and 2. The pincers A5 (row A) and E1 (column 1) each share one pivot
       // digit and both hold 3. E5 sees both pincers, so it loses 3.
       e.candidates[Cell("A1")] = Digits({1, 2});
       e.candidates[Cell("A5")] = Digits({1, 3});
       e.candidates[Cell("E1")] = Digits({2, 3});
     },
     "xy-wing", "XY翼 (A1, A5, E1): A5, E1 中必有一个是 3,\r\n所以 E5 不能是 3"},
    {"XYZ-Wing",
     [](HintEngine& e) {
       // The pivot A1 holds 1, 2 and 3, and both pincers sit in box 1 with it. Only cells that see
       // all three can lose 3, which leaves the six other cells of box 1.
       e.candidates[Cell("A1")] = Digits({1, 2, 3});
       e.candidates[Cell("A2")] = Digits({1, 3});
       e.candidates[Cell("B3")] = Digits({2, 3});
     },
     "xyz-wing",
     "XYZ翼 (A1, A2, B3): A1, A2, B3 中必有一个是 3,\r\n所以 A3, B1, B2, C1, C2, C3 不能是 3"},
    {"W-Wing",
     [](HintEngine& e) {
       e.candidates[Cell("A1")] = Digits({4, 7});
       e.candidates[Cell("E5")] = Digits({4, 7});
       // In a LimitDigit mask, x keeps the digit and . removes it, as the expected texts bear out.
       // Here 7 in row C stays only at C1 and C5, a strong link joining the two 4/7 cells through
       // A1–C1 and C5–E5.
       LimitDigit(e, 7,
                  {"xxxxxxxxx", "xxxxxxxxx", "x...x....", "xxxxxxxxx", "xxxxxxxxx", "xxxxxxxxx",
                   "xxxxxxxxx", "xxxxxxxxx", "xxxxxxxxx"});
     },
     "w-wing", "W翼 (A1, C1, C5, E5): A1, E5 中必有一个是 4,\r\n所以 A5, E1 不能是 4"},
    {"Skyscraper",
     [](HintEngine& e) {
       // 6 stays only at A1 and A5 in row A, and only at E1 and E6 in row E. Both rows share
       // column 1, so one of A5 or E6 is 6. B6 and C6 see A5 by box and E6 by column; D5 and F5
       // see A5 by column and E6 by box.
       LimitDigit(e, 6,
                  {"x...x....", "xxxxxxxxx", "xxxxxxxxx", "xxxxxxxxx", "x....x...", "xxxxxxxxx",
                   "xxxxxxxxx", "xxxxxxxxx", "xxxxxxxxx"});
     },
     "skyscraper",
     "摩天楼 (A1, A5, E1, E6): A5, E6 中必有一个是 6,\r\n所以 B6, C6, D5, F5 不能是 6"},
    {"2-String Kite",
     [](HintEngine& e) {
       // 2 stays only at B2 and B7 in row B, and only at A1 and H1 in column 1. A1 and B2 share
       // box 1, so one of B7 or H1 is 2, and H7 sees both.
       LimitDigit(e, 2,
                  {"xxxxxxxxx", ".x....x..", ".xxxxxxxx", ".xxxxxxxx", ".xxxxxxxx", ".xxxxxxxx",
                   ".xxxxxxxx", "xxxxxxxxx", ".xxxxxxxx"});
     },
     "2-string-kite", "双线风筝 (A1, B2, B7, H1): B7, H1 中必有一个是 2,\r\n所以 H7 不能是 2"},
    {"Turbot Fish",
     [](HintEngine& e) {
       // Box 1 keeps 8 only at A1 and C3, and row E keeps it only at E3 and E9. C3 and E3 share
       // column 3, so one of A1 or E9 is 8, and A9 sees both.
       LimitDigit(e, 8,
                  {"x..xxxxxx", "...xxxxxx", "..xxxxxxx", "xxxxxxxxx", "..x.....x", "xxxxxxxxx",
                   "xxxxxxxxx", "xxxxxxxxx", "xxxxxxxxx"});
     },
     "turbot-fish", "多宝鱼 (A1, C3, E3, E9): A1, E9 中必有一个是 8,\r\n所以 A9 不能是 8"},
    {"Empty rectangle",
     [](HintEngine& e) {
       // Box 1 keeps 9 only in row A and column 3, and column 7 keeps 9 only at A7 and E7. If E3
       // were 9, E7 could not be, which forces A7 and leaves box 1 no place for 9, so E3 loses it.
       LimitDigit(e, 9,
                  {"xx.xxxxxx", "..xxxx.xx", "...xxx.xx", "xxxxxx.xx", "xxxxxxxxx", "xxxxxx.xx",
                   "xxxxxx.xx", "xxxxxx.xx", "xxxxxx.xx"});
     },
     "empty-rectangle", "数字 9 在左上九宫格的空矩形与强链 A7, E7,\r\n所以 E3 不能是 9"},
};

TEST(WingsAndPatterns, EachFindsItsPatternAndRemovesTheDigit) { testing::ExpectFindings(kCases); }

TEST(WingsAndPatterns, TextsInEnglishAndJapanese) {
  HintEngine engine;
  LoadFullGrid(engine);
  kCases[0].load(engine);
  ASSERT_TRUE(Try(engine, "xy-wing"));
  EXPECT_EQ(CandText(engine, "E5"), "12456789");
  // SetLanguage re-renders the finding already made. HintText is read again without another Try.
  engine.SetLanguage(Language::English);
  EXPECT_EQ(engine.HintText(), "XY-Wing (A1, A5, E1): one of A5, E1 is 3,\r\nso E5 cannot be 3");
  engine.SetLanguage(Language::Japanese);
  EXPECT_EQ(engine.HintText(), "XY-Wing (A1, A5, E1): A5, E1のどれかが3。\r\nよってE5は3ではない");

  // The engine stays in Japanese from the previous switch, so the empty-rectangle text is first
  // checked in Japanese.
  LoadFullGrid(engine);
  kCases[6].load(engine);
  ASSERT_TRUE(Try(engine, "empty-rectangle"));
  EXPECT_EQ(engine.HintText(),
            "左上のブロックの9のエンプティレクタングルと強リンクA7, E7。\r\nよってE3は9ではない");
  engine.SetLanguage(Language::English);
  EXPECT_EQ(
      engine.HintText(),
      "Empty rectangle of 9s in the top-left box with the strong link A7, E7,\r\nso E3 cannot "
      "be 9");
}

TEST(WingsAndPatterns, NoPatternWithoutItsLinks) {
  HintEngine engine;
  LoadFullGrid(engine);
  // Pincers that share the pivot's digit instead of a third one.
  engine.candidates[Cell("A1")] = Digits({1, 2});
  engine.candidates[Cell("A5")] = Digits({1, 3});
  engine.candidates[Cell("E1")] = Digits({1, 3});
  // Two cells with the same pair but no strong link between them.
  engine.candidates[Cell("C3")] = Digits({4, 7});
  engine.candidates[Cell("G8")] = Digits({4, 7});
  // Every technique must stay silent on this grid, and the score must remain 0.
  for (const testing::TechniqueCase& c : kCases) EXPECT_FALSE(Try(engine, c.technique)) << c.what;
  EXPECT_EQ(engine.score, 0);
}

}  // namespace
}  // namespace vexlo::hints
