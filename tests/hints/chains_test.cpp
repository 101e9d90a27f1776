// Chains: the three kinds with their texts and eliminations, and the order of starts.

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

// The two DigitBit values are ORed into one candidate mask.
constexpr Mask Pair(int a, int b) { return static_cast<Mask>(DigitBit(a) | DigitBit(b)); }

// Digit 5 with strong links A1-A7 (row A), A7-C9 (box) and C9-E9 (column 9) only.
void LoadFiveChain(HintEngine& engine) {
  // LoadFullGrid comes first, so this also resets an engine that holds earlier edits.
  // SingleDigitChainComesBeforeGeneralChain relies on that.
  LoadFullGrid(engine);
  // An x keeps 5 and a dot removes it. The strong links are A1-A7 in row A, A7-C9 in box 3 and
  // C9-E9 in column 9.
  LimitDigit(engine, 5,
             {"x.....x..", "xxxxxx...", ".xx.x...x", "xxxxxxxx.", "xxxxxxxxx", "xxxxxxxx.",
              "xxxxxxxx.", "xxxxxxxx.", "xxxxxxxx."});
}

TEST(Chains, SingleDigitChain) {
  HintEngine engine;
  LoadFiveChain(engine);
  // NextStep takes the first finding in the engine's own order, unlike Try, which names the
  // technique.
  engine.NextStep();
  EXPECT_EQ(engine.HintText(), "在数字 5 的链 (A1, A7, C9, E9) 中,\r\n在 E9, A1 中必有一个是 5");
  // E1 sees both ends, A1 in column 1 and E9 in row E, so it loses 5.
  EXPECT_EQ(CandText(engine, "E1"), "12346789");
  EXPECT_EQ(engine.score, 50);
  EXPECT_EQ(FieldCount(engine, 9), 1);
  // After a finding, a hint is still pending. After ending stuck, none is pending.
  EXPECT_TRUE(engine.hintPending);
  EXPECT_EQ(engine.Detail().chainCells, 4) << "the bank grades chains by their cells";
}

TEST(Chains, BivalueChain) {
  HintEngine engine;
  LoadFullGrid(engine);
  // A1 and A5 share row A through 2, and A5 and E5 share column 5 through 3. Both ends, A1 and E5,
  // may hold 1, and E1 sees both of them.
  engine.candidates[Cell("A1")] = Pair(1, 2);
  engine.candidates[Cell("A5")] = Pair(2, 3);
  engine.candidates[Cell("E5")] = Pair(1, 3);
  engine.NextStep();
  EXPECT_EQ(engine.HintText(), "在双数链 (A1, A5, E5) 中,\r\n在 E5, A1 中必有一个是 1");
  EXPECT_EQ(CandText(engine, "E1"), "23456789");
  EXPECT_EQ(engine.score, 100);
  EXPECT_EQ(FieldCount(engine, 10), 1);
}

TEST(Chains, GeneralChainMixesStrongLinksAndTwoCandidateCells) {
  HintEngine engine;
  LoadFullGrid(engine);
  engine.candidates[Cell("A1")] = Pair(1, 2);
  engine.candidates[Cell("E9")] = Pair(1, 2);
  // Column 5 keeps 2 only in A5 and E5, which is the strong link in the middle. The chain is A1 to
  // A5 by 2 in row A, then A5 to E5, then E5 to E9 by 2 in row E. A9 and E1 each see both ends and
  // lose 1.
  LimitDigit(engine, 2,
             {"xxxxxxxxx", "xxxx.xxxx", "xxxx.xxxx", "xxxx.xxxx", "xxxxxxxxx", "xxxx.xxxx",
              "xxxx.xxxx", "xxxx.xxxx", "xxxx.xxxx"});
  engine.NextStep();
  EXPECT_EQ(engine.HintText(), "在链 (A1, A5, E5, E9) 中,\r\n在 E9, A1 中必有一个是 1");
  EXPECT_EQ(CandText(engine, "A9"), "23456789");
  EXPECT_EQ(CandText(engine, "E1"), "23456789");
  EXPECT_EQ(engine.score, 250);
  EXPECT_EQ(FieldCount(engine, 8), 1);
}

TEST(Chains, EndCellThatSeesTheStartKeepsTheDigitAndChainIsColoured) {
  GameBoard board;
  HintEngine engine;
  engine.SetBoard(&board);
  LoadFullGrid(engine);
  engine.candidates[Cell("A1")] = Pair(1, 2);
  engine.candidates[Cell("A5")] = Pair(2, 3);
  engine.candidates[Cell("C5")] = Pair(3, 4);
  // C2 is both in box 1 with the start A1 and an end of the chain, so it keeps its 1. Only the
  // cells of box 1 that see both A1 and C2 lose it.
  engine.candidates[Cell("C2")] = Pair(1, 4);
  engine.NextStep();
  EXPECT_EQ(engine.HintText(), "在双数链 (A1, A5, C5, C2) 中,\r\n在 C2, A1 中必有一个是 1");
  EXPECT_EQ(CandText(engine, "C2"), "14");
  for (const char* cell : {"A2", "A3", "B1", "B2", "B3", "C1", "C3"}) {
    EXPECT_EQ(CandText(engine, cell), "23456789") << cell;
  }
  const auto colour = [&](const char* name) { return engine.HighlightOf(Cell(name)); };
  // Chain ends are fuchsia and inner chain cells are aqua.
  EXPECT_EQ(colour("A1"), colors::kFuchsia);
  EXPECT_EQ(colour("C2"), colors::kFuchsia);
  EXPECT_EQ(colour("A5"), colors::kAqua);
  EXPECT_EQ(colour("C5"), colors::kAqua);
  EXPECT_EQ(colour("B2"), colors::kWhite) << "cells that lose the digit are not coloured";
}

TEST(Chains, LowerEngineIndexStartsFirst) {
  // Chain P starts at A4 (engine index 1), chain Q at A2 (engine index 3).
  const auto loadP = [](HintEngine& engine) {
    engine.candidates[Cell("A4")] = Pair(1, 2);
    engine.candidates[Cell("A8")] = Pair(2, 3);
    engine.candidates[Cell("E8")] = Pair(1, 3);
  };
  const auto loadQ = [](HintEngine& engine) {
    engine.candidates[Cell("A2")] = Pair(4, 5);
    engine.candidates[Cell("E2")] = Pair(5, 6);
    engine.candidates[Cell("E6")] = Pair(4, 6);
  };
  HintEngine engine;
  LoadFullGrid(engine);
  // With Q alone on the grid, Q is found.
  loadQ(engine);
  engine.NextStep();
  EXPECT_EQ(engine.HintText(), "在双数链 (A2, E2, E6) 中,\r\n在 E6, A2 中必有一个是 4");

  // The grid is reset and both chains are loaded. P starts at the lower engine index, so it comes
  // first. Q's elimination at A6, which sees A2 and E6, waits.
  LoadFullGrid(engine);
  loadQ(engine);
  loadP(engine);
  engine.NextStep();
  EXPECT_EQ(engine.HintText(), "在双数链 (A4, A8, E8) 中,\r\n在 E8, A4 中必有一个是 1");
  EXPECT_EQ(CandText(engine, "E4"), "23456789");
  EXPECT_EQ(CandText(engine, "A6"), "123456789") << "chain Q is left for a later step";
}

TEST(Chains, SingleDigitChainComesBeforeGeneralChain) {
  // A general chain D9 -> G9 -> G3 -> F3 away from every link of the digit-5 chain.
  const auto loadGeneral = [](HintEngine& engine) {
    engine.candidates[Cell("D9")] = Pair(1, 2);
    engine.candidates[Cell("F3")] = Pair(1, 2);
    // Row G keeps 2 only at G3 and G9, which is the strong link. D9 sees G9 in column 9 and F3
    // sees G3 in column 3.
    LimitDigit(engine, 2,
               {"xxxxxxxxx", "xxxxxxxxx", "xxxxxxxxx", "xxxxxxxxx", "xxxxxxxxx", "xxxxxxxxx",
                "..x.....x", "xxxxxxxxx", "xxxxxxxxx"});
  };
  HintEngine engine;
  LoadFullGrid(engine);
  loadGeneral(engine);
  engine.NextStep();
  EXPECT_EQ(engine.HintText(), "在链 (D9, G9, G3, F3) 中,\r\n在 F3, D9 中必有一个是 1");

  // LoadFiveChain reloads the full grid and adds the digit-5 chain, with the general chain loaded
  // again beside it.
  LoadFiveChain(engine);
  loadGeneral(engine);
  engine.NextStep();
  EXPECT_EQ(engine.HintText(), "在数字 5 的链 (A1, A7, C9, E9) 中,\r\n在 E9, A1 中必有一个是 5");
}

TEST(Chains, NothingToRemoveEndsStuckAndScoresEachStuckStep) {
  HintEngine engine;
  // A full grid gives nothing to remove, so the engine ends stuck at once.
  LoadFullGrid(engine);
  engine.NextStep();
  EXPECT_EQ(engine.HintText(), StuckText());
  EXPECT_EQ(engine.endState, EngineEnd::Stuck);
  EXPECT_FALSE(engine.hintPending);
  // A second step repeats the stuck text and scores it again. Two stuck steps make 1600, so each
  // adds 800 here.
  engine.NextStep();
  EXPECT_EQ(engine.HintText(), StuckText());
  EXPECT_EQ(engine.score, 1600);
  EXPECT_EQ(FieldCount(engine, 11), 2);
}

}  // namespace
}  // namespace vexlo::hints
