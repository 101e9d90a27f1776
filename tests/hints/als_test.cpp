// Almost locked sets: ALS-XZ, ALS-XY-Wing and Sue de Coq on sketches, and the sets themselves.

#include <gtest/gtest.h>

#include "hints/almost_locked_sets.h"
#include "hints_fixture.h"

namespace vexlo::hints {
namespace {

using testing::CountOf;
using testing::FieldCount;
using testing::Try;

using testing::Cell;
using testing::Digits;
using testing::LoadFullGrid;

// Two tests load entries 0 and 1 by index, so the order of the entries matters.
const testing::TechniqueCase kCases[] = {
    {"ALS-XZ",
     [](HintEngine& e) {
       // A1 and E1 hold digits 1, 2 and 3 in two cells of column 1, which makes them an almost
       // locked set. A4 is a one-cell set. Digit 2 sits only in A1 and A4, and those share row A,
       // so 2 is the restricted common. E4 sees A4 in column 4 and E1 in row E, so it loses 3.
       e.candidates[Cell("A1")] = Digits({1, 2});
       e.candidates[Cell("A4")] = Digits({2, 3});
       e.candidates[Cell("E1")] = Digits({1, 3});
     },
     "als-xz", "ALS-XZ: A4 (2,3) 与 A1, E1 (1,2,3), 受限公共数 2,\r\n所以 E4 不能是 3"},
    {"ALS-XY-Wing",
     [](HintEngine& e) {
       // E5 is the pivot. It shares 1 with A5 in column 5 and 2 with E9 in row E. A9 sees both A5
       // and E9, so it loses their common 3.
       e.candidates[Cell("E5")] = Digits({1, 2});
       e.candidates[Cell("A5")] = Digits({1, 3});
       e.candidates[Cell("E9")] = Digits({2, 3});
     },
     "als-xy-wing",
     "ALS-XY-Wing: A5 (1,3), E9 (2,3) 与 E5 (1,2), 受限公共数 1,2,\r\n所以 A9 不能是 3"},
    {"Sue de Coq",
     [](HintEngine& e) {
       // A1 and A2 form the part of row A that lies in box 1. Row cell A5 covers 1 and 2, and box
       // cell B1 covers 3 and 4, so 1 and 2 leave the rest of row A and 3 and 4 leave the rest of
       // box 1.
       e.candidates[Cell("A1")] = Digits({1, 2, 3, 4});
       e.candidates[Cell("A2")] = Digits({1, 2, 3, 4});
       // A mask of 0 is how the engine holds a placed cell, so only A1 and A2 stay open where row
       // A meets box 1.
       e.candidates[Cell("A3")] = 0;
       e.candidates[Cell("A5")] = Digits({1, 2});
       e.candidates[Cell("B1")] = Digits({3, 4});
     },
     "sue-de-coq",
     "Sue de Coq: A1, A2 (1,2,3,4) 与 A5 (1,2), B1 (3,4),\r\n所以 A4, A6, A7, A8, A9 不能是 1; A4, "
     "A6, A7, A8, A9 不能是 2; B2, B3, C1, C2, C3 不能是 3; B2, B3, C1, C2, C3 不能是 4"},
};

TEST(AlmostLockedSets, EachFindsItsPattern) { testing::ExpectFindings(kCases); }

TEST(AlmostLockedSets, SetsAndTheirRestrictedCommons) {
  HintEngine engine;
  LoadFullGrid(engine);
  kCases[0].load(engine);
  const std::vector<AlmostLockedSet> sets = FindAlmostLockedSets(engine.candidates, 5);
  // A1, A4 and E1 alone, A1 with A4 in row A, A1 with E1 in column 1: no set of full cells
  // qualifies.
  ASSERT_EQ(sets.size(), 5u);
  // When no set has exactly these cells, find records a failure and returns an empty set, so the
  // checks after it still run.
  const auto find = [&](CellSet cells) {
    for (const AlmostLockedSet& s : sets) {
      if (s.cells == cells) return s;
    }
    ADD_FAILURE() << "missing set";
    return AlmostLockedSet{};
  };
  // A1 holds {1,2} and A4 holds {2,3}, which is three digits in two cells.
  const AlmostLockedSet rowPair = find(CellSet::Of(Cell("A1")) | CellSet::Of(Cell("A4")));
  const AlmostLockedSet e1 = find(CellSet::Of(Cell("E1")));
  EXPECT_EQ(rowPair.digits, Digits({1, 2, 3}));
  // Digit 1 lies only in A1 of the pair, and A1 shares column 1 with E1.
  EXPECT_EQ(RestrictedCommons(rowPair, e1), Digits({1})) << "3 of A4 does not see E1";
  EXPECT_EQ(RestrictedCommons(rowPair, rowPair), 0) << "sets that overlap share nothing";
}

TEST(AlmostLockedSets, EnglishTexts) {
  HintEngine engine;
  LoadFullGrid(engine);
  kCases[1].load(engine);
  // The language is set before Try, so the text is rendered in English.
  engine.SetLanguage(Language::English);
  ASSERT_TRUE(Try(engine, "als-xy-wing"));
  EXPECT_EQ(engine.HintText(),
            "ALS-XY-Wing: A5 (1,3), E9 (2,3) and E5 (1,2), restricted commons 1,2,\r\nso A9 cannot "
            "be 3");
}

}  // namespace
}  // namespace vexlo::hints
