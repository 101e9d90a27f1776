// Cell, unit and digit names as the hint texts write them.

#include <gtest/gtest.h>

#include "hints/hint_engine.h"
#include "hints/hint_text.h"

namespace vexlo::hints {
namespace {

// Within a row, engine indices run over board columns 1, 4, 7, 2, 5, 8, 3, 6, 9. For example,
// index 40 is the fifth cell of row E (36..44), which is column 5, so E5.
TEST(HintText, EngineIndexInterleavesColumns) {
  const struct {
    int k;
    const char* name;
  } cases[] = {{0, "A1"}, {1, "A4"},  {2, "A7"},  {3, "A2"}, {8, "A9"},
               {9, "B1"}, {40, "E5"}, {44, "E9"}, {80, "I9"}};
  for (const auto& c : cases) EXPECT_EQ(CellName(c.k), c.name) << c.k;
  for (int col = 1; col <= 9; ++col) {
    // PosOfBoardCol and BoardColOfPos undo each other for all nine columns, and IndexOfBoardCell
    // takes board coordinates back to the matching name.
    EXPECT_EQ(BoardColOfPos(PosOfBoardCol(col)), col);
    EXPECT_EQ(CellName(IndexOfBoardCell(3, col)), std::string("C") + char('0' + col));
  }
}

TEST(HintText, UnitNames) {
  // As used here, the first argument is the engine index of a unit's first cell and the second
  // picks its kind: 1 a row, 9 a column, 3 a box. Index 4 is position 4 of row A, which is column
  // 5, so "在列5".
  EXPECT_EQ(UnitName(18, 1), "在行C");
  EXPECT_EQ(UnitName(4, 9), "在列5");
  EXPECT_EQ(UnitName(1, 9), "在列4");
  EXPECT_EQ(UnitName(0, 3), "在左上九宫格");
  EXPECT_EQ(UnitName(28, 3), "在中间九宫格");
  EXPECT_EQ(UnitName(BoxFirst(2), 3), "在右上九宫格");
  EXPECT_EQ(UnitName(BoxFirst(7), 3), "在中下九宫格");
}

TEST(HintText, DigitLists) {
  // Digits come out in ascending order whatever the order the bits were set in; the empty mask
  // gives an empty string.
  const Mask m = static_cast<Mask>(DigitBit(8) | DigitBit(3));
  EXPECT_EQ(DigitsPlain(m), "38");
  EXPECT_EQ(DigitsComma(m), "3,8");
  EXPECT_EQ(DigitsPlain(kAllDigits), "123456789");
  EXPECT_EQ(DigitsPlain(0), "");
}

TEST(HintText, PeersAreTwentyAscending) {
  for (int k = 0; k < kCells; ++k) {
    const auto& peers = kPeers.list[k];
    // Each cell has exactly twenty peers, listed in strictly ascending engine order, and each one
    // passes ArePeers.
    for (int i = 1; i < 20; ++i) ASSERT_LT(peers[i - 1], peers[i]) << k;
    for (int q : peers) ASSERT_TRUE(ArePeers(k, q));
  }
}

TEST(HintText, ClassicPointsAndTheStuckText) {
  // The classic scores: every rating of the bank and the public sets rests on them.
  const std::pair<const char*, int> points[] = {
      {"hidden-single", 1},       {"naked-single", 10},         {"locked-candidates", 5},
      {"naked-pair", 20},         {"naked-triple", 20},         {"naked-quad", 20},
      {"hidden-pair", 40},        {"hidden-triple", 40},        {"hidden-quad", 40},
      {"unique-rectangle-1", 30}, {"unique-rectangle-box", 50}, {"unique-rectangle-line", 50},
      {"general-chain", 250},     {"single-digit-chain", 50},   {"bivalue-chain", 100}};
  // TechniqueById is dereferenced without a check, so each id in the table must name a catalogue
  // technique.
  for (const auto& [id, value] : points) EXPECT_EQ(TechniqueById(id)->points, value) << id;
  EXPECT_EQ(kStuckPoints, 800);
  EXPECT_EQ(StuckText(), "难住我了，到Vexlo 玩家论坛求助吧!!!");
}

}  // namespace
}  // namespace vexlo::hints
