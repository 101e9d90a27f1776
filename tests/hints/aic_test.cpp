// Alternating inference chains: an X-Chain, the discontinuous loop of a player's report as an
// AIC, a chain that needs a group of cells, and how the chain is drawn.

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

// ExpectFindings gets the whole table, while TheChainIsDrawnLinkByLink and GroupsOnlyWhenAsked
// load entries 1 and 2 by index, so the order of the entries matters.
const testing::TechniqueCase kCases[] = {
    {"X-Chain",
     [](HintEngine& e) {
       // An x keeps digit 5 in a cell and a dot removes it. Row A keeps 5 only at A1 and A7, box 3
       // only at A7 and C9, and column 9 only at C9 and E9, which gives the chain's three strong
       // links. E1 shares column 1 with A1 and row E with E9, so it loses the 5.
       LimitDigit(e, 5,
                  {"x.....x..", "xxxxxx...", ".xx.x...x", "xxxxxxxx.", "xxxxxxxxx", "xxxxxxxx.",
                   "xxxxxxxx.", "xxxxxxxx.", "xxxxxxxx."});
     },
     "aic", "X链: (5)A1 = (5)A7 - (5)C9 = (5)E9,\r\n所以 E1 不能是 5"},
    // If C2 were 6, B1 would be 8, B4 9, B2 not 9, so C2 9: C2 is not 6.
    {"discontinuous loop",
     [](HintEngine& e) {
       // Each of these two-digit cells gives a strong link inside the cell: 6=8 in B1 and 8=9 in
       // B4. The two cells share row B, which gives the weak 8 link between them.
       e.candidates[Cell("B1")] = Digits({6, 8});
       e.candidates[Cell("B4")] = Digits({8, 9});
       // Column 2 keeps 9 only in B2 and C2, which is the closing strong link. B2 shares row B
       // with B4, which gives the weak 9 link before it.
       LimitDigit(e, 9,
                  {"...xxxxxx", "xx.xxxxxx", ".x.xxxxxx", "x.xxxxxxx", "x.xxxxxxx", "x.xxxxxxx",
                   "x.xxxxxxx", "x.xxxxxxx", "x.xxxxxxx"});
     },
     "aic", "交替推理链: (6=8)B1 - (8=9)B4 - (9)B2 = (9)C2,\r\n所以 C2 不能是 6"},
    {"grouped X-Chain",
     [](HintEngine& e) {
       // This is the X-Chain grid for digit 4, except that row A keeps A8 as well. Box 3 then
       // holds 4 at A7, A8 and C9, so only the group A78 forms a strong link with C9.
       LimitDigit(e, 4,
                  {"x.....xx.", "xxxxxx...", "xxxxxx..x", "xxxxxxxx.", "xxxxxxxxx", "xxxxxxxx.",
                   "xxxxxxxx.", "xxxxxxxx.", "xxxxxxxx."});
     },
     "grouped-aic", "分组X链: (4)A1 = (4)A78 - (4)C9 = (4)E9,\r\n所以 E1 不能是 4"},
};

TEST(AlternatingChains, EachFindsItsChain) { testing::ExpectFindings(kCases); }

// Entry 1 is the discontinuous loop. It is loaded on a fresh full grid, because the loaders only
// edit candidates.
TEST(AlternatingChains, TheChainIsDrawnLinkByLink) {
  HintEngine engine;
  LoadFullGrid(engine);
  kCases[1].load(engine);
  ASSERT_TRUE(Try(engine, "aic"));
  // Only the 6 leaves C2.
  EXPECT_EQ(CandText(engine, "C2"), "12345789");
  const std::vector<ChainLink>& links = engine.Detail().chain;
  // There are five links: 6=8 inside B1, the weak 8 from B1 to B4, 8=9 inside B4, the weak 9 from
  // B4 to B2, and the strong 9 from B2 to C2.
  ASSERT_EQ(links.size(), 5u);
  EXPECT_EQ(links[0].from, (std::vector<CandidateRef>{{Cell("B1"), 6}}));
  EXPECT_EQ(links[0].to, (std::vector<CandidateRef>{{Cell("B1"), 8}}));
  EXPECT_TRUE(links[0].strong);
  EXPECT_FALSE(links[1].strong);
  EXPECT_EQ(links[4].to, (std::vector<CandidateRef>{{Cell("C2"), 9}}));
  // The finding stays in place and only the language changes, so HintText renders the same chain
  // in English and then in Japanese.
  engine.SetLanguage(Language::English);
  EXPECT_EQ(engine.HintText(), "AIC: (6=8)B1 - (8=9)B4 - (9)B2 = (9)C2,\r\nso C2 cannot be 6");
  engine.SetLanguage(Language::Japanese);
  EXPECT_EQ(engine.HintText(), "AIC: (6=8)B1 - (8=9)B4 - (9)B2 = (9)C2。\r\nよってC2は6ではない");
}

TEST(AlternatingChains, GroupsOnlyWhenAsked) {
  HintEngine engine;
  LoadFullGrid(engine);
  kCases[2].load(engine);
  // Box 3 holds 4 in three cells, so no strong link joins a single cell to C9. The chain appears
  // only when groups are allowed.
  EXPECT_FALSE(Try(engine, "aic"));
  EXPECT_TRUE(Try(engine, "grouped-aic"));
}

}  // namespace
}  // namespace vexlo::hints
