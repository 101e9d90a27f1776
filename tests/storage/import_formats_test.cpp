/*
 * Tests the import of pasted puzzle text. DetectImportFormat sorts lines into an 81-character
 * line, nine rows, decorated rows with or without a frame, a candidate grid, or invalid.
 * ImportPuzzleText loads the board according to that format: digits become big numbers and open
 * cells get FreeDigits, while a candidate grid's digit groups, split by SplitDigitGroups, are
 * taken unchanged. Replaced, Unframed and SpacedRows reshape the examples, and Givens reads back
 * the big numbers. Invalid text leaves the board as it was, and any input, random bytes included,
 * gives some format and a board whose state writes and reads back.
 */
#include "storage/import_formats.h"

#include <gtest/gtest.h>

#include <random>

#include "storage/board_fixture.h"
#include "storage/board_state.h"
#include "storage/example_texts.h"

namespace vexlo {
namespace {

using testing::kExamplePuzzle;
using testing::kImportExample3;
using testing::kImportExample4;

// Example 2 as nine rows with '*' for the empty cells.
const std::vector<std::string> kExample2 = {"*8******7", "****96***", "**2**3***",
                                            "*******9*", "**9***56*", "***1****4",
                                            "4********", "****5**3*", "71*8*****"};

// Example 3's givens, as the board should hold them.
const std::string kExample3Puzzle =
    "095003814080002000600080207000190600300000000000000500108300700000004060006007083";

// Replaces each `from` character with a string, so one byte can become a multi-byte character.
std::vector<std::string> Replaced(std::vector<std::string> lines, char from,
                                  const std::string& to) {
  for (std::string& line : lines) {
    std::string out;
    for (char ch : line) out += ch == from ? to : std::string(1, ch);
    line = out;
  }
  return lines;
}

// Example 3's givens with a digit in cell 1, as decorated rows without a frame.
const std::string kUnframedPuzzle = "2" + kExample3Puzzle.substr(1);

// Each cell is followed by two spaces, or by " | " after every third, with '0' shown as '.' and no
// rule lines, e.g. "2  9  5 | ...".
std::vector<std::string> Unframed(std::string_view puzzle) {
  std::vector<std::string> rows;
  for (int row = 0; row < 9; ++row) {
    std::string line;
    for (int col = 0; col < 9; ++col) {
      const char ch = puzzle[row * 9 + col];
      line += std::string(1, ch == '0' ? '.' : ch) + (col % 3 == 2 ? " | " : "  ");
    }
    rows.push_back(line);
  }
  return rows;
}

// The 81 characters spread over nine lines with a space between each two.
std::vector<std::string> SpacedRows(std::string_view puzzle) {
  std::vector<std::string> rows;
  for (int row = 0; row < 9; ++row) {
    std::string line;
    for (int col = 0; col < 9; ++col) {
      if (col > 0) line += ' ';
      line += puzzle[row * 9 + col];
    }
    rows.push_back(line);
  }
  return rows;
}

TEST(ImportFormatsTest, RecognisesEachFormat) {
  const std::string puzzle(kExamplePuzzle);
  std::string letters = puzzle;
  // "1.3" and a 'q' at index 40 keep the line at 81 characters with other blanks than '.'.
  letters.replace(0, 3, "1.3");
  letters[40] = 'q';
  // 80 digits that, with two dots and a space, make 83 characters.
  std::string eightyDigits(80, '5');

  struct Case {
    const char* what;
    std::vector<std::string> lines;
    ImportFormat format;
  };
  const Case cases[] = {
      {"example 1", {puzzle}, ImportFormat::Line81},
      {"example 1 with blanks around", {"  ", " \t" + puzzle + "  "}, ImportFormat::Line81},
      {"1.3 and letters on one line", {letters}, ImportFormat::Line81},
      {"example 2", kExample2, ImportFormat::NineRows},
      {"nine rows with spaces", SpacedRows(puzzle), ImportFormat::NineRows},
      {"example 3", kImportExample3, ImportFormat::Decorated},
      {"example 3 with 0 as blank", Replaced(kImportExample3, '.', "0"), ImportFormat::Invalid},
      {"example 3 with full-width blanks", Replaced(kImportExample3, '.', "\xEF\xBC\x9F"),
       ImportFormat::Decorated},
      {"example 3 with ~ as blank", Replaced(kImportExample3, '.', "~"), ImportFormat::Invalid},
      {"unframed decorated rows", Unframed(kUnframedPuzzle), ImportFormat::Decorated},
      {"81 digits in a frame without blanks",
       {"+--+", std::string(40, '4') + "|" + std::string(40, '7') + "|5", "+--+"},
       ImportFormat::Decorated},
      {"example 4", kImportExample4, ImportFormat::CandidateGrid},
      {"80 digits and two dots",
       {eightyDigits.substr(0, 40) + ". .", eightyDigits.substr(40)},
       ImportFormat::Invalid},
      {"nothing", {}, ImportFormat::Invalid},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(DetectImportFormat(c.lines), c.format);
  }
}

// One character per cell, the big number's digits or "0", so it compares with an 81-digit puzzle
// when each big number holds one digit.
std::string Givens(const GameBoard& board) {
  std::string text;
  for (int row = 1; row <= 9; ++row) {
    for (int col = 1; col <= 9; ++col) {
      const BoardCell& cell = board.cell(row, col);
      text += cell.state == CellState::BigNumber ? cell.digits : "0";
    }
  }
  return text;
}

TEST(ImportFormatsTest, LoadsDigitsAsBigNumbersAndComputesCandidates) {
  struct Case {
    const char* what;
    std::vector<std::string> lines;
    std::string givens;
  };
  const Case cases[] = {
      {"example 1", {std::string(kExamplePuzzle)}, std::string(kExamplePuzzle)},
      {"nine rows with spaces", SpacedRows(kExamplePuzzle), std::string(kExamplePuzzle)},
      {"example 3", kImportExample3, kExample3Puzzle},
      {"example 3 with full-width blanks", Replaced(kImportExample3, '.', "\xEF\xBC\x9F"),
       kExample3Puzzle},
      {"unframed decorated rows", Unframed(kUnframedPuzzle), kUnframedPuzzle},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case starts from the import preset, the same as the dialog.
    GameBoard board(BoardPreset::ImportCreate);
    ImportPuzzleText(board, c.lines);
    EXPECT_EQ(Givens(board), c.givens);
    for (int row = 1; row <= 9; ++row) {
      for (int col = 1; col <= 9; ++col) {
        if (board.cell(row, col).state == CellState::Open) {
          EXPECT_EQ(board.cell(row, col).digits, board.FreeDigits(row, col));
        }
      }
    }
  }
  GameBoard board(BoardPreset::ImportCreate);
  ImportPuzzleText(board, kExample2);
  // Example 2's first two rows, with '*' read as empty cells.
  EXPECT_EQ(Givens(board).substr(0, 18), "080000007000096000");
}

TEST(ImportFormatsTest, CandidateGridTakesTheGroupsUnchanged) {
  GameBoard board(BoardPreset::ImportCreate);
  // A single digit becomes a big number, and longer groups become open cells with their digits as
  // they stand.
  ASSERT_EQ(ImportPuzzleText(board, kImportExample4), ImportFormat::CandidateGrid);
  EXPECT_EQ(board.cell(1, 1).state, CellState::BigNumber);
  EXPECT_EQ(board.cell(1, 1).digits, "5");
  EXPECT_EQ(board.cell(1, 2).state, CellState::Open);
  EXPECT_EQ(board.cell(1, 2).digits, "13789");
  EXPECT_EQ(board.cell(9, 9).digits, "34678");
  EXPECT_EQ(board.cell(8, 1).digits, "13");
}

TEST(ImportFormatsTest, SplitDigitGroupsFillsCellsByGroupCount) {
  // Group k is the digit k%9+1 written 1+k%3 times: k=1 gives "22", k=2 "333", k=3 "4".
  auto groups = [](int count) {
    std::string text;
    for (int k = 1; k <= count; ++k)
      text += "  " + std::to_string(k % 9 + 1) + std::string(k % 3, '0' + k % 9 + 1) + " |";
    return std::vector<std::string>{text};
  };
  auto group = [](int k) {
    return std::to_string(k % 9 + 1) + std::string(k % 3, '0' + k % 9 + 1);
  };

  auto cells = SplitDigitGroups(groups(81));
  for (int k = 1; k <= 81; ++k) EXPECT_EQ(cells[k - 1], group(k));

  // With 82 groups, cells 0 to 79 take groups 1 to 80, group 81 is dropped and the last cell takes
  // group 82.
  cells = SplitDigitGroups(groups(82));
  EXPECT_EQ(cells[79], group(80));
  EXPECT_EQ(cells[80], group(82));

  // With 90 groups, the last cell takes group 81.
  cells = SplitDigitGroups(groups(90));
  EXPECT_EQ(cells[80], group(81));

  // With 5 groups, the first four fill cells 0 to 3, the cells after them stay empty and the last
  // group goes to the last cell.
  cells = SplitDigitGroups(groups(5));
  EXPECT_EQ(cells[3], group(4));
  EXPECT_EQ(cells[4], "");
  EXPECT_EQ(cells[80], group(5));

  // "0" and every other non-digit separate groups; runs count once.
  cells = SplitDigitGroups({"||12", "0034", "x5"});
  EXPECT_EQ(cells[0], "12");
  EXPECT_EQ(cells[1], "34");
  EXPECT_EQ(cells[80], "5");
}

TEST(ImportFormatsTest, InvalidTextLoadsNothing) {
  GameBoard board(BoardPreset::ImportCreate);
  ImportPuzzleText(board, {std::string(kExamplePuzzle)});
  // The written state is taken as a snapshot to compare after the refused import.
  const std::string before = WriteBoardState(board);
  EXPECT_EQ(ImportPuzzleText(board, {"not a puzzle"}), ImportFormat::Invalid);
  EXPECT_EQ(WriteBoardState(board), before);
}

TEST(ImportFormatsTest, ConflictingDigitsLoadAndOnePairIsMarked) {
  std::string puzzle(81, '.');
  puzzle[0] = '5';
  puzzle[8] = '5';
  GameBoard board(BoardPreset::ImportCreate);
  // Two 5s in row A are still loaded, and both cells are marked.
  ASSERT_EQ(ImportPuzzleText(board, {puzzle}), ImportFormat::Line81);
  EXPECT_TRUE(board.cell(1, 1).isError);
  EXPECT_TRUE(board.cell(1, 9).isError);
}

TEST(ImportFormatsTest, HostileTextAlwaysGivesAFormat) {
  std::mt19937 random(7);
  // Long runs, only frame characters, embedded NUL bytes, stray high bytes with a cut multi-byte
  // sequence, blank lines and a 5000-digit group.
  std::vector<std::vector<std::string>> texts = {
      {std::string(100000, '-')},
      {std::string(10000, '7')},
      {"|||||", ":::::", "+-+-+"},
      {std::string("12\0"
                   "34",
                   5),
       std::string(200, '\0')},
      {"\xFF\xFE\x80\xC0", "\xEF\xBC", std::string(81, '\xA0')},
      {std::string(81, ' '), std::string(81, '\t')},
      {std::string(5000, '7') + " 1 2"},  // a candidate group no cell can hold
  };
  for (int round = 0; round < 300; ++round) {
    // Up to 14 lines of up to 119 characters; odd rounds draw arbitrary bytes, even rounds
    // puzzle-like characters.
    std::vector<std::string> lines(random() % 15);
    for (std::string& line : lines) {
      line.resize(random() % 120);
      for (char& ch : line)
        ch = round % 2 ? static_cast<char>(random() % 256) : "123456789.*- |"[random() % 14];
    }
    texts.push_back(lines);
  }
  for (const auto& lines : texts) {
    GameBoard board(BoardPreset::ImportCreate);
    const int format = static_cast<int>(ImportPuzzleText(board, lines));
    // The result is one of the five format values 0 to 4.
    EXPECT_GE(format, 0);
    EXPECT_LE(format, 4);
    GameBoard check;
    // Whatever was loaded writes as a state the reader takes back.
    EXPECT_TRUE(ReadBoardState(check, WriteBoardState(board)));
  }
}

}  // namespace
}  // namespace vexlo
