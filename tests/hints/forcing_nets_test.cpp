// Forcing nets: what an assumption leads to by singles, where it breaks, and the nets on the
// hardest public puzzles.

#include <gtest/gtest.h>

#include "hints/batch_rating.h"
#include "hints/propagation.h"
#include "hints/unit_tables.h"
#include "hints_fixture.h"

namespace vexlo::hints {
namespace {

using testing::CountOf;
using testing::Try;

using testing::Cell;
using testing::Digits;
using testing::LimitDigit;
using testing::LoadFullGrid;

TEST(Propagation, SinglesFollowTheAssumption) {
  HintEngine engine;
  LoadFullGrid(engine);
  // A1 and B1 share column 1 and box 1.
  engine.candidates[Cell("A1")] = Digits({1, 2});
  engine.candidates[Cell("B1")] = Digits({1, 2});
  Propagation p;
  // Assuming A1 is 1 leaves B1 only 2, a naked single. The count of 2 placements includes the
  // assumed one.
  Propagator(engine.candidates).Assume(Cell("A1"), 1, p);
  EXPECT_FALSE(p.contradiction);
  EXPECT_EQ(p.placed[Cell("A1")], 1);
  EXPECT_EQ(p.placed[Cell("B1")], 2) << "a naked single";
  EXPECT_EQ(p.placements, 2);
  // C1 loses 1 and 2 to both placements. A9 shares only row A with A1, so it loses only 1.
  EXPECT_EQ(p.candidates[Cell("C1")], Digits({3, 4, 5, 6, 7, 8, 9}));
  EXPECT_EQ(p.candidates[Cell("A9")], Digits({2, 3, 4, 5, 6, 7, 8, 9}));
}

TEST(Propagation, WhereAnAssumptionBreaksTheGrid) {
  HintEngine engine;
  LoadFullGrid(engine);
  engine.candidates[Cell("A1")] = Digits({1, 2});
  engine.candidates[Cell("B1")] = Digits({1, 2});
  // A1 = 1 makes B1 2, and C1 loses both digits, which gives the contradiction at C1.
  engine.candidates[Cell("C1")] = Digits({1, 2});
  Propagation p;
  Propagator(engine.candidates).Assume(Cell("A1"), 1, p);
  EXPECT_TRUE(p.contradiction);
  EXPECT_EQ(p.emptyCell, Cell("C1"));

  // Row A has a 9 only in A1: A1 = 5 leaves no place for it.
  LoadFullGrid(engine);
  // Row A keeps 9 only at A1.
  LimitDigit(engine, 9,
             {"x........", "xxxxxxxxx", "xxxxxxxxx", "xxxxxxxxx", "xxxxxxxxx", "xxxxxxxxx",
              "xxxxxxxxx", "xxxxxxxxx", "xxxxxxxxx"});
  Propagator(engine.candidates).Assume(Cell("A1"), 5, p);
  EXPECT_TRUE(p.contradiction);
  // No cell is left empty. The break is a unit without a place for a digit, reported as row A
  // missing 9.
  EXPECT_EQ(p.emptyCell, -1);
  EXPECT_EQ(p.emptyUnit, RowUnit(Cell("A1")));
  EXPECT_EQ(p.missingDigit, 9);
}

TEST(Propagation, SettlePlacesTheGridsOwnSingles) {
  HintEngine engine;
  LoadFullGrid(engine);
  engine.candidates[Cell("E5")] = Digits({7});
  Propagation p;
  // Settle assumes nothing and places only the singles the grid already has.
  Propagator(engine.candidates).Settle(p);
  EXPECT_FALSE(p.contradiction);
  EXPECT_EQ(p.placed[Cell("E5")], 7);
  EXPECT_EQ(p.candidates[Cell("E1")], Digits({1, 2, 3, 4, 5, 6, 8, 9}));
}

TEST(ForcingNets, ContradictionAfterTheFewestPlacements) {
  HintEngine engine;
  LoadFullGrid(engine);
  engine.candidates[Cell("A1")] = Digits({1, 2});
  engine.candidates[Cell("B1")] = Digits({1, 2});
  ASSERT_TRUE(Try(engine, "forcing-net"));
  // A2 = 1 makes A1 2, and B1 loses both.
  EXPECT_EQ(engine.HintText(), "强制网: 如果 A2 是 1, 那么 B1 将没有候选数,\r\n所以 A2 不能是 1");
  // The finding is counted once under its own technique.
  EXPECT_EQ(CountOf(engine, "forcing-net"), 1);
  engine.SetLanguage(Language::English);
  EXPECT_EQ(engine.HintText(),
            "Forcing net: if A2 were 1, B1 would have no candidate left,\r\nso A2 cannot be 1");

  // Every step of it follows from one premise, so it is a forcing chain as well.
  LoadFullGrid(engine);
  engine.candidates[Cell("A1")] = Digits({1, 2});
  engine.candidates[Cell("B1")] = Digits({1, 2});
  ASSERT_TRUE(Try(engine, "forcing-chain"));
  EXPECT_EQ(engine.HintText(),
            "Forcing chain: if A2 were 1, B1 would have no candidate left,\r\nso A2 cannot be 1");
  EXPECT_EQ(CountOf(engine, "forcing-chain"), 1);
}

TEST(Propagation, AlongChainsOnlySinglesWithOnePremiseCount) {
  HintEngine engine;
  LoadFullGrid(engine);
  // C1 holds three digits: losing 1 and 2 to two placements makes it 3 in a net only.
  engine.candidates[Cell("A1")] = Digits({1, 2});
  engine.candidates[Cell("B1")] = Digits({1, 2});
  engine.candidates[Cell("C1")] = Digits({1, 2, 3});
  Propagation p;
  Propagator(engine.candidates).Assume(Cell("A1"), 1, p);
  EXPECT_EQ(p.placed[Cell("C1")], 3);
  // With the second argument true, B1 is still placed, because it follows from A1 alone. C1 is
  // only narrowed to 3, because its single needs both placements.
  Propagator(engine.candidates, true).Assume(Cell("A1"), 1, p);
  EXPECT_EQ(p.placed[Cell("B1")], 2);
  EXPECT_EQ(p.placed[Cell("C1")], 0);
  EXPECT_EQ(p.candidates[Cell("C1")], Digits({3}));
}

TEST(ForcingNets, UnitNetOnAPublicPuzzle) {
  HintEngine engine;
  engine.SetAdvanced(true);
  engine.SetLanguage(Language::English);
  // The second puzzle of the file is rated with the advanced stage. English is set because the
  // expected text is English.
  const std::string puzzle = testing::ReadPuzzles("magictour_top1465.txt", 2).back();
  const PuzzleRating rating = RatePuzzle(engine, puzzle);
  bool seen = false;
  for (const RatingStep& step : rating.steps) {
    // Row B holds 5 only in B5, B8 and B9. Each choice removes 9 from B7, so B7 loses 9 whichever
    // holds the 5.
    seen = seen || step.text == "Forcing net: wherever the 5 goes in B5, B8, B9,\r\nB7 cannot be 9";
  }
  EXPECT_TRUE(seen);
}

TEST(ForcingNets, TheHardestPuzzlesNeedNetsInsideNets) {
  HintEngine engine;
  engine.SetAdvanced(true);
  engine.SetLanguage(Language::English);
  const std::string puzzle = testing::ReadPuzzles("forum_hardest_1106.txt", 1).front();
  const PuzzleRating rating = RatePuzzle(engine, puzzle);
  EXPECT_EQ(rating.end, EngineEnd::Solved);
  // A count above zero shows the nested net actually took a step.
  EXPECT_GT(rating.techniqueCount[IndexOf(*TechniqueById("nested-forcing-net"))], 0);
  bool seen = false;
  for (const RatingStep& step : rating.steps) {
    // rfind starting at 0 matches only at position 0, so this is a prefix test.
    if (step.text.rfind("Nested forcing net: if ", 0) == 0) seen = true;
  }
  EXPECT_TRUE(seen);
}

}  // namespace
}  // namespace vexlo::hints
