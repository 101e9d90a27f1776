// The engine on a board: loading in both kinds of mode, end states, carrying findings out,
// highlights, and the two-click cycle of every finding.

#include <gtest/gtest.h>

#include "hints_fixture.h"
#include "shared/known_puzzles_fixture.h"

namespace vexlo::hints {
namespace {

using testing::Cell;
using testing::SetUpBoard;

constexpr const char* kEmpty81 =
    "000000000000000000000000000000000000000000000000000000000000000000000000000000000";
using vexlo::testing::kSolution;

struct EngineOnBoard : ::testing::Test {
  GameBoard board{BoardPreset::MainWindow};
  HintEngine engine;
  int recorded = 0;

  void SetUp() override {
    engine.SetBoard(&board);
    engine.SetRecordStep([this] { ++recorded; });
    engine.SetTextLookup([](std::string_view key) {
      return key == "frmsolover.thinking" ? std::string("思考中...") : std::string();
    });
  }
  BoardCell& At(std::string_view name) { return board.cell(name[0] - 'A' + 1, name[1] - '0'); }
  Color Colour(std::string_view name) const { return engine.HighlightOf(Cell(name)); }
  // Open texts of row `row` without digit d except at board column `keep`.
  void OnlyInRow(char row, int d, int keep) {
    for (int col = 1; col <= 9; ++col) {
      if (col == keep) continue;
      std::string& text = board.cell(row - 'A' + 1, col).digits;
      text.erase(text.find(static_cast<char>('0' + d)), 1);
    }
  }
  void Open() {
    engine.Reset();
    engine.NextStep();
  }
};

TEST_F(EngineOnBoard, CandidateModeReadsOpenTextsLessWhatPlacedDigitsRuleOut) {
  SetUpBoard(board, kEmpty81, "123456789");
  At("A1").digits = "56";
  At("A2").digits = "56";
  At("A4").state = CellState::BigNumber;
  At("A4").digits = "5";
  engine.Reset();
  engine.LoadFromBoard();
  EXPECT_FALSE(engine.needsLoad);
  EXPECT_EQ(engine.solvedCount, 1);
  EXPECT_EQ(engine.candidates[Cell("A4")], 0);
  // Wherever they lie in the engine's scan, both lose the 5 that A4 holds.
  EXPECT_EQ(testing::CandText(engine, "A1"), "6");
  EXPECT_EQ(testing::CandText(engine, "A2"), "6");
  EXPECT_EQ(testing::CandText(engine, "B4"), "12346789");  // the column of A4
}

// Every one-digit slip a player can make in a candidate mode: a candidate typed into an open
// cell beside a given that rules it out. Wherever it lies, hints carried out to the end, as
// "Do It For Me" does, place only right digits.
TEST_F(EngineOnBoard, NoSlipBesideAGivenLeadsToAWrongDigit) {
  constexpr std::string_view kPuzzle =
      "530070000600195000098000060800060003400803001700020006060000280000419005000080079";
  int slips = 0;
  for (int k = 0; k < 81; ++k) {
    for (char slip = '1'; slip <= '9'; ++slip) {
      SetUpBoard(board, kPuzzle, "");
      const int row = k / 9 + 1, col = k % 9 + 1;
      for (int r = 1; r <= 9; ++r) {
        for (int c = 1; c <= 9; ++c) {
          BoardCell& cell = board.cell(r, c);
          if (cell.state == CellState::Open) cell.digits = board.FreeDigits(r, c);
        }
      }
      BoardCell& slipped = board.cell(row, col);
      if (slipped.state != CellState::Open || slipped.digits.find(slip) != std::string::npos) {
        continue;  // a given, or a candidate no given rules out
      }
      slipped.digits += slip;
      ++slips;
      engine.Reset();
      for (int step = 0; step < 400 && engine.endState == EngineEnd::Running; ++step) {
        if (engine.pendingPlacement) {  // as "Do It For Me" carries a placement out
          engine.PlaceOnBoard(engine.pendingDigit, engine.pendingCell);
          engine.pendingPlacement = false;
        } else {
          engine.NextStep();
        }
      }
      const std::string what = std::string(1, static_cast<char>('A' + row - 1)) +
                               std::to_string(col) + " slipped " + slip;
      EXPECT_EQ(engine.endState, EngineEnd::Solved) << what;
      for (int i = 0; i < 81; ++i) {
        const BoardCell& cell = board.cell(i / 9 + 1, i % 9 + 1);
        if (cell.state == CellState::Open) continue;
        ASSERT_EQ(cell.digits, std::string(1, kSolution[i])) << what << ", then cell " << i;
      }
    }
  }
  EXPECT_GT(slips, 100);
}

TEST_F(EngineOnBoard, PencilModeTakesALonePencilMarkAsPlaced) {
  SetUpBoard(board, kEmpty81, "");
  At("A1").digits = "7";
  At("B1").digits = "123";
  engine.SetPencilAndPaper(true);
  engine.Reset();
  engine.LoadFromBoard();
  EXPECT_EQ(engine.solvedCount, 1);
  EXPECT_EQ(engine.candidates[Cell("A1")], 0);
  EXPECT_EQ(testing::CandText(engine, "B1"), "12345689");
  EXPECT_EQ(testing::CandText(engine, "I9"), "123456789");
}

TEST_F(EngineOnBoard, EndStatesRepeatOnEveryStep) {
  SetUpBoard(board, kSolution, "");
  Open();
  EXPECT_EQ(engine.HintText(), kSolvedText);
  EXPECT_EQ(engine.endState, EngineEnd::Solved);
  EXPECT_FALSE(engine.hintPending);
  engine.NextStep();
  EXPECT_EQ(engine.HintText(), kSolvedText);

  SetUpBoard(board, kEmpty81, "123456789");
  At("E5").digits = "";
  Open();
  EXPECT_EQ(engine.HintText(), kNoSolutionText);
  EXPECT_EQ(engine.endState, EngineEnd::NoSolution);
  engine.NextStep();
  EXPECT_EQ(engine.HintText(), kNoSolutionText);
  EXPECT_EQ(engine.score, 0);
}

TEST_F(EngineOnBoard, SingleIsShownColouredAndPlacedOnRequest) {
  SetUpBoard(board, kEmpty81, "123456789");
  OnlyInRow('C', 4, 7);
  const Color boardColour = At("C7").background;
  Open();
  EXPECT_EQ(engine.HintText(), "在行C, C7 一定是 4");
  ASSERT_TRUE(engine.pendingPlacement);
  EXPECT_EQ(Colour("C7"), colors::kFuchsia);
  EXPECT_EQ(At("C7").background, boardColour) << "the board keeps its own colours";
  EXPECT_EQ(Colour("C1"), colors::kAqua);
  EXPECT_EQ(Colour("D7"), colors::kWhite);

  // "Do It For Me": the window places the digit and clears the colours.
  engine.PlaceOnBoard(engine.pendingDigit, engine.pendingCell);
  engine.ClearHighlight();
  EXPECT_EQ(At("C7").state, CellState::BigNumber);
  EXPECT_EQ(At("C7").digits, "4");
  EXPECT_EQ(At("C7").caption, "4");
  EXPECT_EQ(At("C7").fontSize, board.bigNumberFontSize);
  EXPECT_EQ(At("C7").fontColor, board.bigNumberFontColor);
  EXPECT_FALSE(At("C7").panel(4).visible);
  EXPECT_EQ(At("A7").digits, "12356789");  // column
  EXPECT_EQ(At("B9").digits, "12356789");  // box
  EXPECT_EQ(At("D1").digits, "123456789");
  EXPECT_EQ(Colour("C1"), colors::kWhite);
  EXPECT_TRUE(engine.HintText().empty());
  EXPECT_FALSE(engine.hintPending);
  EXPECT_EQ(recorded, 0) << "the window records the step of a placement";
}

TEST_F(EngineOnBoard, EliminationReachesTheBoardOnTheSecondClick) {
  SetUpBoard(board, kEmpty81, "123456789");
  for (const char* cell : {"A3", "B1", "B2", "B3", "C1", "C2", "C3"}) At(cell).digits = "12346789";
  Open();
  EXPECT_EQ(engine.HintText(), "在左上九宫格, 单元格 A1, A2 中一定包含 5");
  EXPECT_EQ(At("A4").digits, "123456789");
  EXPECT_EQ(Colour("A4"), colors::kWhite);
  EXPECT_EQ(Colour("A1"), colors::kFuchsia);
  EXPECT_EQ(Colour("B3"), colors::kAqua);

  engine.NextStep();
  EXPECT_EQ(At("A4").digits, "12346789");
  EXPECT_EQ(Colour("A1"), colors::kWhite);
  EXPECT_TRUE(engine.HintText().empty());
  EXPECT_FALSE(engine.hintPending);
  EXPECT_EQ(recorded, 1);
}

TEST_F(EngineOnBoard, ReopeningAfterClosingFindsTheSameFindingAgain) {
  SetUpBoard(board, kEmpty81, "123456789");
  for (const char* cell : {"A3", "B1", "B2", "B3", "C1", "C2", "C3"}) At(cell).digits = "12346789";
  Open();
  const std::string first = engine.HintText();
  Open();  // closed without "Do It For Me" and opened again
  EXPECT_EQ(engine.HintText(), first);
  EXPECT_EQ(recorded, 0);
}

TEST_F(EngineOnBoard, PencilModeKeepsEliminationsInTheGridOnly) {
  // The first puzzle of the hard set whose first finding in "Pencil and Paper" removes
  // candidates rather than placing a digit.
  engine.SetPencilAndPaper(true);
  for (const std::string& puzzle : testing::ReadPuzzles("magictour_top1465.txt", 200)) {
    SetUpBoard(board, puzzle, "");
    Open();
    if (!engine.pendingPlacement && engine.hintPending) break;
  }
  ASSERT_TRUE(engine.hintPending && !engine.pendingPlacement);
  const auto grid = engine.candidates;
  engine.NextStep();
  EXPECT_EQ(recorded, 1);
  for (int row = 1; row <= 9; ++row) {
    for (int col = 1; col <= 9; ++col) {
      const BoardCell& cell = board.cell(row, col);
      if (cell.state == CellState::Open) {
        EXPECT_EQ(cell.digits, "");
      }
    }
  }
  EXPECT_EQ(engine.candidates, grid) << "the next step builds on the eliminations";
  engine.NextStep();
  EXPECT_FALSE(engine.HintText().empty());
}

TEST_F(EngineOnBoard, ThinkingTextComesFromTheLanguageLookup) {
  SetUpBoard(board, kEmpty81, "123456789");
  std::string seen;
  engine.SetTextLookup([&](std::string_view key) {
    seen = key;
    return std::string("Thinking...");
  });
  Open();
  EXPECT_EQ(seen, "frmsolover.thinking");
  EXPECT_EQ(engine.HintText(), StuckText());
}

}  // namespace
}  // namespace vexlo::hints
