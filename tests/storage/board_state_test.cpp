/*
 * Tests the board text format and the candidate classification. WriteBoardState writes one
 * comma-separated token per cell in reading order: a state digit (1 a given, 2 a big number, 3 an
 * open cell) followed by the cell's digits. ReadBoardState repeats the last token for a short
 * text, ignores surplus tokens and trims blanks and line ends. On a bad token it reports that
 * token's cell and keeps the cells before it. CandidateFillOf compares the open cells' digits with
 * FreeDigits, and ModeAfterBoardRead turns the result into an input mode.
 */
#include "storage/board_state.h"

#include <gtest/gtest.h>

#include <random>

#include "storage/board_fixture.h"
#include "storage/candidate_fill.h"

namespace vexlo {
namespace {

using testing::BoardFromPuzzle;
using testing::kExamplePuzzle;

TEST(BoardStateTest, WritesTokensRowMajorWithoutTrailingComma) {
  GameBoard board = testing::SampleBoard();
  const std::string text = WriteBoardState(board);
  // "27" is the big number 7 in A1, "18" the given 8 in A2, "31234789" A4's candidates, a bare "3"
  // an empty open cell, and "3921" keeps B1's marks in the player's order.
  EXPECT_TRUE(text.starts_with("27,18,16,31234789,3249,19,3,3,3,3921,3,13,12,"));
  EXPECT_TRUE(text.ends_with(",3,3,16"));
  // 81 tokens need 80 commas, so there is none at the end.
  EXPECT_EQ(std::count(text.begin(), text.end(), ','), 80);

  GameBoard empty = BoardFromPuzzle("");
  const std::string shortest = WriteBoardState(empty);
  // 161 characters are 81 tokens of "3" and the 80 commas between them.
  EXPECT_EQ(shortest.size(), 161u);
  EXPECT_TRUE(shortest.ends_with(",3"));
}

TEST(BoardStateTest, RoundTripGivesTheIdenticalString) {
  const std::string text = WriteBoardState(testing::SampleBoard());
  GameBoard other;
  ASSERT_TRUE(ReadBoardState(other, text));
  EXPECT_EQ(WriteBoardState(other), text);
  EXPECT_EQ(other.cell(1, 4).digits, "1234789");
  EXPECT_EQ(other.cell(1, 1).state, CellState::BigNumber);
}

TEST(BoardStateTest, ShortTextsRepeatTheLastTokenAndSurplusIsIgnored) {
  GameBoard board;
  // One token is repeated over all 81 cells.
  ASSERT_TRUE(ReadBoardState(board, "15"));
  for (int row = 1; row <= 9; ++row) {
    for (int col = 1; col <= 9; ++col) {
      EXPECT_EQ(board.cell(row, col).state, CellState::Fixed);
      EXPECT_EQ(board.cell(row, col).digits, "5");
    }
  }

  // "27" fills A1, then "3123" is repeated from A2 through I9.
  ASSERT_TRUE(ReadBoardState(board, "27,3123"));
  EXPECT_EQ(board.cell(1, 1).digits, "7");
  EXPECT_EQ(board.cell(1, 2).digits, "123");
  EXPECT_EQ(board.cell(9, 9).digits, "123");
  EXPECT_EQ(board.cell(9, 9).state, CellState::Open);

  // The tokens after the 81st are ignored even where they could not be read, so I9 keeps "16".
  std::string longText = WriteBoardState(testing::SampleBoard()) + ",x,,19";
  ASSERT_TRUE(ReadBoardState(board, longText));
  EXPECT_EQ(board.cell(9, 9).digits, "6");

  // The last cell before surplus tokens is trimmed as at the end of the line, so that it
  // reads back the same once written.
  longText = WriteBoardState(testing::SampleBoard()) + " \t,19";
  // The blank and tab before the surplus comma are trimmed from I9's token.
  ASSERT_TRUE(ReadBoardState(board, longText));
  EXPECT_EQ(board.cell(9, 9).digits, "6");
  GameBoard again;
  ASSERT_TRUE(ReadBoardState(again, WriteBoardState(board)));
  EXPECT_EQ(WriteBoardState(again), WriteBoardState(board));
}

TEST(BoardStateTest, BlanksAndLineEndsAroundTokensAreTrimmed) {
  GameBoard board;
  // "  \t3" becomes an empty open cell in A2; "\r\n 31247 \r\n" becomes 1247 in A3 and is repeated
  // through I9.
  ASSERT_TRUE(ReadBoardState(board, "15,  \t3,\r\n 31247 \r\n"));
  EXPECT_EQ(board.cell(1, 2).digits, "");
  EXPECT_EQ(board.cell(1, 3).digits, "1247");
  EXPECT_EQ(board.cell(9, 9).digits, "1247");
}

TEST(BoardStateTest, ConversionErrorNamesTheCellAndKeepsItsOldState) {
  struct Case {
    std::string text;
    int row;
    int col;
  };
  // Each case gives the cell whose token fails; the last two are too long, one by a single byte
  // and one by two million.
  const Case cases[] = {
      {"", 1, 1},         // nothing at all
      {"step", 1, 1},     // a word, not a board
      {"15,,3", 1, 2},    // two commas in a row
      {"15,", 1, 2},      // a trailing comma
      {"15,3,x7", 1, 3},  // not a digit
      {"15,3,07", 1, 3},  // no state 0
      {"15,3,45", 1, 3},  // nor 4
      // Far longer than any cell: a damaged file, refused before it fills 81 cells.
      {"15,3" + std::string(kMaxCellTextBytes + 1, '1'), 1, 2},
      {"3" + std::string(2'000'000, '9'), 1, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    // Givens as big numbers and open cells holding "9" make any cell the reader changed
    // detectable.
    GameBoard board = BoardFromPuzzle(kExamplePuzzle, CellState::BigNumber, "9");
    const BoardStateReadResult result = ReadBoardState(board, c.text);
    ASSERT_FALSE(result);
    EXPECT_EQ(result.row, c.row);
    EXPECT_EQ(result.col, c.col);
    // The message names the cell as a row letter and a column number; row 1, column 3 gives "A3".
    EXPECT_NE(result.Message().find(std::string(1, static_cast<char>('A' + c.row - 1)) +
                                    std::to_string(c.col)),
              std::string::npos);
    // Under 100 characters even for the two-million-byte token.
    EXPECT_LT(result.Message().size(), 100u);
  }
  GameBoard longest;
  // kMaxCellTextBytes digits are accepted, and the token is repeated through I9.
  ASSERT_TRUE(ReadBoardState(longest, "15,3" + std::string(kMaxCellTextBytes, '1')));
  EXPECT_EQ(longest.cell(9, 9).digits.size(), kMaxCellTextBytes);

  // Cells before keep their new values, the failing cell has its digits but not its state,
  // the cells after are untouched.
  GameBoard board = BoardFromPuzzle(kExamplePuzzle, CellState::BigNumber, "9");
  // "15" and "31" are read into A1 and A2, then "x7" fails at A3, so "15" after it is never
  // reached.
  ASSERT_FALSE(ReadBoardState(board, "15,31,x7,15"));
  EXPECT_EQ(board.cell(1, 1).state, CellState::Fixed);
  EXPECT_EQ(board.cell(1, 2).digits, "1");
  EXPECT_EQ(board.cell(1, 3).digits, "7");
  EXPECT_EQ(board.cell(1, 3).state, CellState::BigNumber);
  EXPECT_EQ(board.cell(1, 4).digits, "9");
  EXPECT_EQ(board.cell(1, 4).state, CellState::Open);
}

TEST(BoardStateTest, RandomAndTruncatedTextsGiveSuccessOrTheConversionError) {
  // A fixed seed makes every run draw the same texts.
  std::mt19937 random(20261211);
  const std::string valid = WriteBoardState(testing::SampleBoard());
  const std::string alphabet = "0123456789,,,, \t\r\nx";
  for (int round = 0; round < 2000; ++round) {
    std::string text;
    // Even rounds cut the valid text at a random length; rounds 1 mod 4 draw from format-like
    // characters, rounds 3 mod 4 draw arbitrary bytes.
    if (round % 2 == 0) {
      text = valid.substr(0, random() % (valid.size() + 1));
    } else {
      const std::size_t length = random() % 400;
      for (std::size_t k = 0; k < length; ++k) {
        text += round % 4 == 1 ? alphabet[random() % alphabet.size()]
                               : static_cast<char>(random() % 256);
      }
    }
    GameBoard board;
    const BoardStateReadResult result = ReadBoardState(board, text);
    if (result) {
      // What was read writes back as a string the reader takes again.
      GameBoard again;
      EXPECT_TRUE(ReadBoardState(again, WriteBoardState(board)));
    } else {
      // A failure always names a cell within the board.
      EXPECT_GE(result.row, 1);
      EXPECT_LE(result.row, 9);
      EXPECT_GE(result.col, 1);
      EXPECT_LE(result.col, 9);
    }
  }
}

TEST(CandidateFillTest, ClassifiesTheOpenCells) {
  GameBoard board = BoardFromPuzzle(kExamplePuzzle);
  // Open cells with no digits count as Empty.
  EXPECT_EQ(CandidateFillOf(board), CandidateFill::Empty);

  testing::FillCandidates(board);
  EXPECT_EQ(CandidateFillOf(board), CandidateFill::Computed);

  // Order and repeats do not matter, only the set.
  const std::string free = board.FreeDigits(1, 1);
  // The free digits reversed, then repeated, still make Computed.
  board.cell(1, 1).digits = std::string(free.rbegin(), free.rend()) + free;
  EXPECT_EQ(CandidateFillOf(board), CandidateFill::Computed);

  board.cell(1, 1).digits = free.substr(1);
  // One free digit missing makes the cell Edited.
  EXPECT_EQ(CandidateFillOf(board), CandidateFill::Edited);

  board.cell(1, 4).digits.clear();
  // A4 now empty beside filled open cells makes Mixed.
  EXPECT_EQ(CandidateFillOf(board), CandidateFill::Mixed);

  GameBoard full = BoardFromPuzzle(std::string(81, '5'));
  // A board with no open cell counts as Empty.
  EXPECT_EQ(CandidateFillOf(full), CandidateFill::Empty);

  EXPECT_EQ(ModeAfterBoardRead(CandidateFill::Empty), ModeAfterRead::PencilAndPaper);
  EXPECT_EQ(ModeAfterBoardRead(CandidateFill::Mixed), ModeAfterRead::PencilAndPaper);
  EXPECT_EQ(ModeAfterBoardRead(CandidateFill::Computed), ModeAfterRead::AllCandidates);
  EXPECT_EQ(ModeAfterBoardRead(CandidateFill::Edited), ModeAfterRead::AllCandidates);
}

}  // namespace
}  // namespace vexlo
