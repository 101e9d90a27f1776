/*
 * Keeps a 9x9 board whose cells each hold a value and a given flag, and moves 81-character text
 * into and out of it. Bank lines are decoded and then disguised by Shuffle, whose swaps move value
 * and given together, so the puzzle stays consistent with its solution.
 */
#include "core/puzzle_holder.h"

#include <utility>

#include "core/grid.h"

namespace vexlo {

// The swaps move only value and given, so row and col keep naming each cell's own position.
PuzzleHolder::PuzzleHolder() : own_(RandomEngine::ClockSeed()) {
  for (int r = 1; r <= 9; ++r) {
    for (int c = 1; c <= 9; ++c) {
      cell(r, c).row = r;
      cell(r, c).col = c;
    }
  }
}

LoadError PuzzleHolder::LoadBankLine(std::string_view line) {
  if (line.size() != kCellCount) return LoadError::BadLength;
  if (!IsBankLineText(line)) return LoadError::BadCharacter;
  for (int r = 1; r <= 9; ++r) {
    for (int c = 1; c <= 9; ++c) {
      const char ch = line[CellIndex(r, c)];
      PuzzleCell& n = cell(r, c);
      n.row = r;
      n.col = c;
      n.given = DigitOf(ch) != 0;
      // A given keeps its digit, while an open cell's letter carries its solution, so 'C' stores
      // value 3 with given false.
      n.value = n.given ? DigitOf(ch) : ch - 'A' + 1;
    }
  }
  Shuffle(200);
  return LoadError::None;
}

void PuzzleHolder::Shuffle(int n) {
  RandomSource& rng = Random();
  for (int step = 0; step < n; ++step) {
    const int t = rng.Uniform(1, 7);
    const int a = rng.Uniform(1, 3);
    int b = rng.Uniform(1, 2);
    // a and b pick two different lines of one group: a=1 leaves b as 2 or 3, a=2 as 1 or 3, and
    // a=3 as 1 or 2, so each of the three pairs comes up with chance 1/3.
    if (a == 1) b = b + 1;
    if (a == 2 && b == 2) b = 3;
    // t from 1 to 3 picks a stack, 4 to 6 a band, and 7 a digit exchange; for example, t=2, a=2,
    // b=3 swaps columns 5 and 6.
    if (t <= 3) {
      SwapColumns(3 * (t - 1) + a, 3 * (t - 1) + b);
    } else if (t <= 6) {
      SwapRows(3 * (t - 4) + a, 3 * (t - 4) + b);
    } else {
      const int x = rng.Uniform(1, 9);
      int y = rng.Uniform(1, 9);
      // y is moved off x, with 9 wrapping to 1, so two different digits are exchanged.
      if (y == x) y = x == 9 ? 1 : x + 1;
      ExchangeDigits(x, y);
    }
  }
}

void PuzzleHolder::SwapColumns(int c1, int c2) {
  for (int r = 1; r <= 9; ++r) {
    std::swap(cell(r, c1).value, cell(r, c2).value);
    std::swap(cell(r, c1).given, cell(r, c2).given);
  }
}

void PuzzleHolder::SwapRows(int r1, int r2) {
  for (int c = 1; c <= 9; ++c) {
    std::swap(cell(r1, c).value, cell(r2, c).value);
    std::swap(cell(r1, c).given, cell(r2, c).given);
  }
}

void PuzzleHolder::ExchangeDigits(int x, int y) {
  for (auto& row : cells_) {
    for (PuzzleCell& n : row) {
      if (n.value == x) {
        n.value = y;
      } else if (n.value == y) {
        n.value = x;
      }
    }
  }
}

std::string PuzzleHolder::GetSolution() const {
  std::string out;
  out.reserve(kCellCount);
  for (const auto& row : cells_) {
    for (const PuzzleCell& n : row) {
      // A single value outside 1..9 makes the whole result empty rather than a partial string.
      if (n.value < 1 || n.value > 9) return {};
      out += static_cast<char>('0' + n.value);
    }
  }
  return out;
}

std::string PuzzleHolder::GetPuzzle() const {
  std::string out;
  out.reserve(kCellCount);
  for (const auto& row : cells_) {
    for (const PuzzleCell& n : row) {
      out += n.given && n.value >= 1 && n.value <= 9 ? static_cast<char>('0' + n.value) : '0';
    }
  }
  return out;
}

void PuzzleHolder::ClearValues() {
  for (auto& row : cells_) {
    for (PuzzleCell& n : row) n.value = 0;
  }
}

// s is trimmed in place, so the loaders index the trimmed text.
LoadError PuzzleHolder::AcceptText(std::string_view& s) {
  s = TrimText(s);
  if (s.size() != kCellCount) {
    ClearValues();
    return LoadError::BadLength;
  }
  return IsPuzzleString(s) ? LoadError::None : LoadError::BadCharacter;
}

LoadError PuzzleHolder::LoadPuzzle(std::string_view s) {
  const LoadError error = AcceptText(s);
  if (error != LoadError::None) return error;
  ClearValues();
  for (int i = 0; i < kCellCount; ++i) {
    PuzzleCell& n = cell(RowOfIndex(i), ColOfIndex(i));
    n.value = s[i] - '0';
    n.given = n.value != 0;
  }
  return LoadError::None;
}

LoadError PuzzleHolder::LoadSolution(std::string_view s) {
  const LoadError error = AcceptText(s);
  if (error != LoadError::None) return error;
  // Only values change; given flags stay as they were.
  for (int i = 0; i < kCellCount; ++i) cell(RowOfIndex(i), ColOfIndex(i)).value = s[i] - '0';
  return LoadError::None;
}

}  // namespace vexlo
