/*
 * These tests pin down GameBoard's fixed pixel layout and box and peer maps, the display settings
 * each preset carries, and the candidate, conflict, solved-state, export and hover logic on the
 * 9×9 grid. Rows and columns are 1-based throughout. Most tests call ClearAll and then place only
 * the cells they need with Put, so each expectation depends only on those cells. A cell's state
 * decides how its digits count: Fixed and BigNumber digits are placed values that constrain peers,
 * while Open digits are only candidates.
 */
#include <gtest/gtest.h>

#include "board/game_board.h"
#include "board_fixture.h"

namespace vexlo {
namespace {

using test::ClearAll;
using test::FillSolved;
using test::Put;
using test::VisiblePanels;

TEST(BoardLayoutTest, CellsSitInBoxesWithTwoPixelLines) {
  // Offsets step by 46 inside a box (2, 48, 94) and by 48 across a box edge (94 to 142, 234 to
  // 282), because a box edge adds two pixels. Rows and columns use the same table.
  const int expected[] = {2, 48, 94, 142, 188, 234, 282, 328, 374};
  for (int i = 1; i <= 9; ++i) {
    EXPECT_EQ(GameBoard::CellLeft(i), expected[i - 1]);
    EXPECT_EQ(GameBoard::CellTop(i), expected[i - 1]);
  }
  // The last cell, its size and a closing 2-pixel line end exactly at kBoardSize, so the board has
  // no spare margin.
  EXPECT_EQ(GameBoard::CellLeft(9) + GameBoard::kCellSize + 2, GameBoard::kBoardSize);
}

TEST(BoardLayoutTest, BoxesAndPeers) {
  EXPECT_EQ(GameBoard::BoxOf(1, 1), 1);
  EXPECT_EQ(GameBoard::BoxOf(5, 5), 5);
  // Boxes are numbered row by row from the top left, so the bottom-left box is 7 and row 3, column
  // 7 falls in box 3.
  EXPECT_EQ(GameBoard::BoxOf(9, 1), 7);
  EXPECT_EQ(GameBoard::BoxOf(3, 7), 3);
  // Out-of-range rows or columns map to box 0 instead of wrapping.
  EXPECT_EQ(GameBoard::BoxOf(10, 1), 0);
  EXPECT_EQ(GameBoard::BoxOf(1, 0), 0);
  // The first peer is (1, 5) and the last is (9, 5), which fits peers sorted by row then column.
  // The loop checks only membership: each peer shares the row, column or box, and the cell itself
  // is left out.
  const auto& peers = GameBoard::PeersOf(5, 5);
  EXPECT_EQ(peers.front(), std::make_pair(1, 5));
  EXPECT_EQ(peers.back(), std::make_pair(9, 5));
  for (const auto& [r, c] : peers) {
    EXPECT_TRUE(r == 5 || c == 5 || GameBoard::BoxOf(r, c) == 5);
    EXPECT_FALSE(r == 5 && c == 5);
  }
}

TEST(BoardConstructionTest, PresetsCarryTheirDisplaySettings) {
  struct Expect {
    BoardPreset preset;
    Color back1, back2;
    int size1, size2, size3;
    Color color3, error, high;
    const char* font;
  };
  // Rows list each preset's box colours, font sizes, candidate, error and highlight colours, and
  // font name.
  const Expect cases[] = {
      {BoardPreset::Default, 16777215, 16759739, 25, 25, 12, 128, 732916, 11654065, "Tahoma"},
      {BoardPreset::MainWindow, 14284791, 14284791, 20, 20, 10, 0, 8421631, 9813909, "Arial"},
      {BoardPreset::ImportCreate, 16777215, 16759739, 25, 18, 10, 111666, 254, 9813909, "Tahoma"},
      {BoardPreset::Solution, 14284791, 14284791, 20, 20, 10, 0, 8421631, 9813909, "Tahoma"},
  };
  for (const Expect& e : cases) {
    const GameBoard b(e.preset);
    SCOPED_TRACE(static_cast<int>(e.preset));
    EXPECT_EQ(b.boxColorOdd, e.back1);
    EXPECT_EQ(b.boxColorEven, e.back2);
    EXPECT_EQ(b.givenFontSize, e.size1);
    EXPECT_EQ(b.bigNumberFontSize, e.size2);
    EXPECT_EQ(b.candidateFontSize, e.size3);
    // The given and big-number font colours are the same for every preset, so they are checked
    // outside the table.
    EXPECT_EQ(b.givenFontColor, 0u);
    EXPECT_EQ(b.bigNumberFontColor, 16711680u);
    EXPECT_EQ(b.candidateFontColor, e.color3);
    EXPECT_EQ(b.errorColor, e.error);
    EXPECT_EQ(b.highlightColor, e.high);
    EXPECT_EQ(b.fontName, e.font);
    EXPECT_EQ(b.level, 0);
  }
}

TEST(BoardConstructionTest, NewBoardHoldsEmptyBigNumbersInBoxColours) {
  const GameBoard b;
  for (int r = 1; r <= 9; ++r) {
    for (int c = 1; c <= 9; ++c) {
      const BoardCell& cell = b.cell(r, c);
      EXPECT_EQ(cell.row, r);
      EXPECT_EQ(cell.col, c);
      EXPECT_EQ(cell.state, CellState::BigNumber);
      EXPECT_EQ(cell.digits, "");
      EXPECT_FALSE(cell.isError);
      EXPECT_EQ(cell.caption, "");
      EXPECT_EQ(VisiblePanels(cell), "");
      // Even-numbered boxes get 16759739 and odd ones 16777215, the Default preset's boxColorEven
      // and boxColorOdd. Panel 5 carries the same background as its cell.
      const Color box = GameBoard::BoxOf(r, c) % 2 == 0 ? 16759739u : 16777215u;
      EXPECT_EQ(cell.background, box);
      EXPECT_EQ(cell.panel(5).background, box);
    }
  }
}

TEST(BoardCandidatesTest, FreeDigitsIgnoresOpenPeers) {
  GameBoard b;
  ClearAll(b);
  Put(b, 1, 9, CellState::Fixed, "9");
  Put(b, 9, 1, CellState::BigNumber, "7");
  Put(b, 2, 2, CellState::BigNumber, "3");
  Put(b, 1, 5, CellState::Open, "12456");   // candidates of an open peer count for nothing
  Put(b, 5, 5, CellState::BigNumber, "4");  // not a peer of (1, 1)
  // Peers of (1, 1) place 9 in its row, 7 in its column and 3 in its box. The candidates of the
  // Open peer and the 4 at (5, 5), which is not a peer, are ignored. So 1–9 minus 3, 7 and 9 gives
  // 124568, in ascending order.
  EXPECT_EQ(b.FreeDigits(1, 1), "124568");
}

TEST(BoardCandidatesTest, ReduceCandsDropsPlacedPeerDigitsAndSorts) {
  GameBoard b;
  ClearAll(b);
  Put(b, 1, 1, CellState::Open, "9731");
  Put(b, 1, 2, CellState::BigNumber, "3");
  Put(b, 3, 3, CellState::Fixed, "9");
  Put(b, 1, 3, CellState::Open, "1");  // open: ignored
  // From "9731", the 3 placed in row 1 and the 9 placed in box 1 are removed, and the remaining
  // "71" comes back sorted as "17".
  EXPECT_EQ(b.ReducedCandidates(1, 1), "17");
}

TEST(BoardCandidatesTest, RemoveCharsDeletesOneOccurrencePerCharacter) {
  // Each character of the second argument removes at most one occurrence, the first, so "1121"
  // minus "11" leaves "21". Characters that are absent are ignored, and an empty input stays
  // empty.
  EXPECT_EQ(GameBoard::RemoveChars("1231", "1"), "231");
  EXPECT_EQ(GameBoard::RemoveChars("1121", "11"), "21");
  EXPECT_EQ(GameBoard::RemoveChars("123", "94"), "123");
  EXPECT_EQ(GameBoard::RemoveChars("", "1"), "");
}

TEST(BoardCandidatesTest, RemoveFromPeersSparesFixedCellsAndEmptiesEqualBigNumbers) {
  GameBoard b;
  ClearAll(b);
  Put(b, 5, 5, CellState::BigNumber, "6");
  Put(b, 5, 1, CellState::Open, "1678");
  Put(b, 4, 4, CellState::BigNumber, "6");
  Put(b, 1, 5, CellState::Fixed, "6");
  Put(b, 1, 1, CellState::Open, "6");  // not a peer
  // The source (5, 5) holds the single digit 6. The Open peer in its row loses the 6, the
  // BigNumber peer with an equal 6 is emptied, and the Fixed peer keeps its 6. The non-peer and
  // the source itself are untouched.
  b.RemoveFromPeers(5, 5);
  EXPECT_EQ(b.cell(5, 1).digits, "178");
  EXPECT_EQ(b.cell(4, 4).digits, "");
  EXPECT_EQ(b.cell(1, 5).digits, "6");
  EXPECT_EQ(b.cell(1, 1).digits, "6");
  EXPECT_EQ(b.cell(5, 5).digits, "6");

  // With more than one digit in the source, RemoveFromPeers changes nothing.
  Put(b, 5, 5, CellState::Open, "16");  // not a single digit: nothing happens
  Put(b, 5, 1, CellState::Open, "16");
  b.RemoveFromPeers(5, 5);
  EXPECT_EQ(b.cell(5, 1).digits, "16");
}

TEST(BoardCandidatesTest, RestoreToPeersAppendsWhereTheDigitIsFreeAgain) {
  GameBoard b;
  ClearAll(b);
  Put(b, 1, 1, CellState::Open, "");  // the cell whose 2 was taken back
  Put(b, 1, 2, CellState::Open, "13");
  Put(b, 1, 3, CellState::Open, "2");   // already there: unchanged
  Put(b, 1, 4, CellState::Open, "45");  // 2 still placed in its column
  Put(b, 9, 4, CellState::BigNumber, "2");
  Put(b, 1, 5, CellState::BigNumber, "8");  // not open: unchanged
  Put(b, 5, 5, CellState::Open, "1");       // not a peer
  // The 2 is appended to the end of an Open peer's candidates, unsorted, which turns "13" into
  // "132". It is skipped where the peer already holds 2, where another peer of that cell still
  // places 2 (here (9, 4) in column 4), and for cells that are not Open.
  b.RestoreToPeers(1, 1, "2");
  EXPECT_EQ(b.cell(1, 2).digits, "132");
  EXPECT_EQ(b.cell(1, 3).digits, "2");
  EXPECT_EQ(b.cell(1, 4).digits, "45");
  EXPECT_EQ(b.cell(1, 5).digits, "8");
  EXPECT_EQ(b.cell(5, 5).digits, "1");

  // An empty digit string restores nothing.
  b.RestoreToPeers(1, 1, "");  // nothing to give back
  EXPECT_EQ(b.cell(1, 2).digits, "132");
}

TEST(BoardConflictTest, EveryClashIsMarked) {
  GameBoard b;
  ClearAll(b);
  // Row 2: three equal 5s; box 9 holds another clash of 3s, column 4 one of 7s.
  Put(b, 2, 3, CellState::BigNumber, "5");
  // A Fixed cell clashes with equal BigNumber cells in the same way, and all three 5s in the row
  // are marked, not just one pair.
  Put(b, 2, 6, CellState::Fixed, "5");
  Put(b, 2, 8, CellState::BigNumber, "5");
  Put(b, 8, 8, CellState::BigNumber, "3");
  Put(b, 9, 9, CellState::BigNumber, "3");
  Put(b, 1, 4, CellState::Fixed, "7");
  Put(b, 9, 4, CellState::BigNumber, "7");
  Put(b, 5, 5, CellState::BigNumber, "3");  // no peer holds a 3
  Put(b, 1, 1, CellState::Open, "5");       // open cells never clash
  // FindConflict must clear the marks from scratch: this stale mark on a cell with no clash has to
  // disappear.
  b.cell(4, 4).isError = true;              // stale mark is cleared
  b.FindConflict();
  for (auto [row, col] : {std::pair{2, 3}, {2, 6}, {2, 8}, {8, 8}, {9, 9}, {1, 4}, {9, 4}}) {
    EXPECT_TRUE(b.cell(row, col).isError) << row << col;
  }
  for (auto [row, col] : {std::pair{5, 5}, {1, 1}, {4, 4}}) {
    EXPECT_FALSE(b.cell(row, col).isError) << row << col;
  }

  // Taking one 5 and one 3 back leaves the remaining clashes marked.
  Put(b, 2, 3, CellState::Open, "");
  Put(b, 9, 9, CellState::Open, "");
  // After reopening (2, 3) and (9, 9), the two remaining 5s still clash, but the single 3 left in
  // box 9 is no longer marked.
  b.FindConflict();
  EXPECT_TRUE(b.cell(2, 6).isError);
  EXPECT_TRUE(b.cell(2, 8).isError);
  EXPECT_FALSE(b.cell(8, 8).isError);
  EXPECT_TRUE(b.cell(9, 4).isError);
}

TEST(BoardConflictTest, EmptiedBigNumbersDoNotClash) {
  GameBoard b;
  ClearAll(b);
  // Two emptied BigNumber cells hold equal empty strings, but they must not count as a clash.
  Put(b, 1, 1, CellState::BigNumber, "");
  Put(b, 1, 2, CellState::BigNumber, "");
  b.FindConflict();
  EXPECT_FALSE(b.HasError());
}

TEST(BoardSolvedTest, SolvedNeedsAFullConflictFreeBoard) {
  GameBoard b;
  FillSolved(b);
  EXPECT_TRUE(b.IsSolved());

  // An Open cell blocks a solved board even when it holds exactly the right single digit.
  Put(b, 5, 5, CellState::Open, b.cell(5, 5).digits);  // one open cell, even with one digit
  EXPECT_FALSE(b.IsSolved());

  FillSolved(b);
  Put(b, 5, 5, CellState::BigNumber, "");  // an emptied big number is a blank cell
  EXPECT_FALSE(b.IsSolved());

  FillSolved(b);
  // Copying (1, 1)'s digit into its row neighbour leaves the board full but clashing, so IsSolved
  // must be false.
  Put(b, 1, 2, CellState::BigNumber, b.cell(1, 1).digits);
  EXPECT_FALSE(b.IsSolved());
  // PaintAll gives both clashing cells the error colour and no others, and a cell's caption shows
  // its digits.
  b.PaintAll();
  EXPECT_EQ(b.cell(1, 1).background, b.errorColor);
  EXPECT_EQ(b.cell(1, 2).background, b.errorColor);
  EXPECT_NE(b.cell(1, 3).background, b.errorColor);
  EXPECT_EQ(b.cell(1, 1).caption, b.cell(1, 1).digits);
}

TEST(BoardPuzzleStringTest, OnlyFixedDigitsCount) {
  GameBoard b;
  ClearAll(b);
  Put(b, 1, 1, CellState::Fixed, "4");
  Put(b, 1, 2, CellState::BigNumber, "5");
  Put(b, 9, 9, CellState::Fixed, "8");
  // Only Fixed digits are exported, and every other cell, including a Fixed cell with no digit,
  // becomes '0'. The 4 at (1, 1) and the 8 at (9, 9) land at positions 0 and 80, with 79 zeros
  // between them.
  Put(b, 5, 5, CellState::Fixed, "");  // damaged cell: the string stays 81 long
  const std::string s = b.GetPuzzleString();
  ASSERT_EQ(s.size(), 81u);
  EXPECT_EQ(s, "4" + std::string(79, '0') + "8");
}

TEST(BoardHoverTest, SetEnterReportsOnlyChangesAndBumpsTheRevision) {
  GameBoard b;
  const auto before = b.revision();
  // SetHovered returns true only when the hover state actually changes. The repeated call returns
  // false and does not bump the revision, so two calls raise it by exactly one.
  EXPECT_TRUE(b.SetHovered(3, 4, 0, true));
  EXPECT_FALSE(b.SetHovered(3, 4, 0, true));
  EXPECT_EQ(b.revision(), before + 1);
  EXPECT_TRUE(b.SetHovered(3, 4, 7, true));
  EXPECT_TRUE(b.cell(3, 4).panel(7).hovered);
  // Panel index 0 addresses the cell's own hover flag, while a nonzero index addresses that
  // panel's flag.
  EXPECT_TRUE(b.SetHovered(3, 4, 0, false));
  EXPECT_FALSE(b.cell(3, 4).hovered);
}

}  // namespace
}  // namespace vexlo
