/*
 * Builds the unit and peer tables once, on first use, and checks and converts 81-character grid
 * strings. Cells are numbered row by row as 9*row+col from 0. A bank line keeps the solution digit
 * in each given cell and a letter A..I in each empty one, so one string holds both the puzzle and
 * its solution.
 */
#include "core/grid.h"

namespace vexlo {
namespace {

// Units 0-8 are rows, 9-17 columns and 18-26 boxes, each listing its nine cells.
struct Tables {
  std::array<PeerList, kCellCount> peers{};
  std::array<UnitList, 27> units{};

  Tables() {
    for (int i = 0; i < 9; ++i) {
      for (int j = 0; j < 9; ++j) {
        units[i][j] = static_cast<std::uint8_t>(9 * i + j);          // row i+1
        units[9 + i][j] = static_cast<std::uint8_t>(9 * j + i);      // column i+1
        // Box i starts at row 3*(i/3) and column 3*(i%3), and j walks it row by row. Example: i=4,
        // j=5 gives r=4, c=5, cell 41.
        const int r = 3 * (i / 3) + j / 3, c = 3 * (i % 3) + j % 3;  // box i+1
        units[18 + i][j] = static_cast<std::uint8_t>(9 * r + c);
      }
    }
    for (int a = 0; a < kCellCount; ++a) {
      int n = 0;
      for (int b = 0; b < kCellCount; ++b) {
        const bool sameRow = a / 9 == b / 9, sameCol = a % 9 == b % 9;
        const bool sameBox =
            BoxOf(RowOfIndex(a), ColOfIndex(a)) == BoxOf(RowOfIndex(b), ColOfIndex(b));
        // Each cell gets 20 peers (8 in its row, 8 in its column, 4 more in its box), filled in
        // ascending cell order.
        if (a != b && (sameRow || sameCol || sameBox)) peers[a][n++] = static_cast<std::uint8_t>(b);
      }
    }
  }
};

const Tables& GridTables() {
  // A function-local static is built on the first call and only once, even when that first call
  // comes from several threads at once.
  static const Tables tables;
  return tables;
}

}  // namespace

const PeerList& PeersOf(int index) { return GridTables().peers[index]; }

const std::array<UnitList, 27>& Units() { return GridTables().units; }

bool IsPuzzleString(std::string_view s) {
  if (s.size() != kCellCount) return false;
  for (char ch : s) {
    if (ch < '0' || ch > '9') return false;
  }
  return true;
}

bool IsValidSolution(std::string_view s) {
  if (s.size() != kCellCount) return false;
  for (char ch : s) {
    if (DigitOf(ch) == 0) return false;
  }
  for (const UnitList& unit : Units()) {
    unsigned seen = 0;
    for (std::uint8_t cell : unit) seen |= 1u << DigitOf(s[cell]);
    // 0x3FE has bits 1..9 set, so every unit must hold each digit 1-9 exactly once; bit 0 cannot
    // appear because zero digits were rejected above.
    if (seen != 0x3FEu) return false;
  }
  return true;
}

bool IsBankLineText(std::string_view s) {
  if (s.size() != kCellCount) return false;
  for (char ch : s) {
    // Each character must be one DigitOf accepts or a letter A..I.
    if (DigitOf(ch) == 0 && (ch < 'A' || ch > 'I')) return false;
  }
  return true;
}

std::string BankLinePuzzle(std::string_view line) {
  std::string out(line);
  for (char& ch : out) {
    if (ch >= 'A' && ch <= 'I') ch = '0';
  }
  return out;
}

std::string BankLineSolution(std::string_view line) {
  std::string out(line);
  for (char& ch : out) {
    if (ch >= 'A' && ch <= 'I') ch = static_cast<char>('1' + (ch - 'A'));
  }
  return out;
}

std::string MakeBankLine(std::string_view puzzle, std::string_view solution) {
  std::string out(solution);
  for (std::size_t i = 0; i < out.size() && i < puzzle.size(); ++i) {
    // Example: solution digit '7' in an empty puzzle cell becomes 'G', and BankLineSolution maps
    // it back to '7'.
    if (DigitOf(puzzle[i]) == 0) out[i] = static_cast<char>('A' + (solution[i] - '1'));
  }
  return out;
}

std::string_view TrimText(std::string_view s) {
  // Blank means any control byte, space or DEL; bytes at or above 0x80 are kept, so UTF-8 text is
  // never cut.
  auto blank = [](char ch) { return static_cast<unsigned char>(ch) <= ' ' || ch == '\x7f'; };
  while (!s.empty() && blank(s.front())) s.remove_prefix(1);
  while (!s.empty() && blank(s.back())) s.remove_suffix(1);
  return s;
}

}  // namespace vexlo
