/*
 * Tests PuzzleHolder through its public calls: loading puzzle, solution or bank-line text, reading
 * them back, and Shuffle. Shuffle is driven by a ScriptedRandom that feeds fixed draws and records
 * each requested range, so the tests pin down both the order and ranges of the draws and the cells
 * that move. Most tests start from Loaded() and compare against a copy taken before the change.
 * Refused input must leave both the puzzle and the solution untouched.
 */
#include "core/puzzle_holder.h"

#include <gtest/gtest.h>

#include "core/grid.h"
#include "core/puzzle_bank.h"
#include "core/scripted_random_fixture.h"
#include "core/solver.h"
#include "shared/known_puzzles_fixture.h"

namespace vexlo {
namespace {

using testing::ScriptedRandom;

// Row r of the solution is the digits shifted by a pattern that keeps it a valid grid;
// givens on the main diagonal only.
const std::string& kSolution = testing::kSmallestGrid;

std::string Line() {
  std::string puzzle(81, '0');
  // Cells (1,1) to (9,9) hold one given in each row and each column, so a swap of rows or of
  // columns always moves at least one given.
  for (int i = 0; i < 9; ++i) puzzle[CellIndex(i + 1, i + 1)] = kSolution[CellIndex(i + 1, i + 1)];
  // BankLinePuzzle(Line()) gives this puzzle text back, and the later tests compare against that.
  return MakeBankLine(puzzle, kSolution);
}

// A holder loaded with Line() and no transformation (the draw script holds no step).
PuzzleHolder Loaded() {
  PuzzleHolder holder;
  // The puzzle must go in first: LoadPuzzle alone leaves the solution unknown, so loading it after
  // the solution would drop the solution again.
  EXPECT_EQ(holder.LoadPuzzle(BankLinePuzzle(Line())), LoadError::None);
  EXPECT_EQ(holder.LoadSolution(kSolution), LoadError::None);
  return holder;
}

TEST(PuzzleHolder, FreshHolderHasNoPuzzleAndNoSolution) {
  const PuzzleHolder holder;
  EXPECT_EQ(holder.GetPuzzle(), std::string(81, '0'));
  EXPECT_EQ(holder.GetSolution(), "");
  // Even a fresh holder's cells carry their own coordinates, and cell takes the row first, so (9,
  // 4) is row 9, column 4.
  EXPECT_EQ(holder.cell(9, 4).row, 9);
  EXPECT_EQ(holder.cell(9, 4).col, 4);
}

TEST(PuzzleHolder, EachStepDrawsKindThenPairInThisOrder) {
  struct Case {
    std::deque<int> draws;
    bool rows;  // else columns
    int first, second;
  };
  // (a, b) drawn as 1..3 and 1..2 become the six ordered pairs of different numbers.
  const Case cases[] = {
      {{1, 1, 1}, false, 1, 2}, {{1, 1, 2}, false, 1, 3}, {{2, 2, 1}, false, 5, 4},
      {{2, 2, 2}, false, 5, 6}, {{3, 3, 1}, false, 9, 7}, {{3, 3, 2}, false, 9, 8},
      {{4, 1, 1}, true, 1, 2},  {{5, 2, 2}, true, 5, 6},  {{6, 3, 1}, true, 9, 7},
  };
  // For example, the draws 1, 1, 2 exchange columns 1 and 3, and the draws 6, 3, 1 exchange rows 9
  // and 7; in these cases kinds 1 to 3 move columns and kinds 4 to 6 move rows.
  for (const Case& c : cases) {
    PuzzleHolder holder = Loaded();
    // A copy of the unshuffled holder, so each moved cell can be compared with the cell its value
    // came from.
    const PuzzleHolder before = holder;
    ScriptedRandom rng(c.draws);
    holder.SetRandomSource(&rng);
    holder.Shuffle(1);
    EXPECT_TRUE(rng.exhausted());
    // Each pair is the low and high bound of one draw: the kind from 1 to 7, then 1 to 3, then 1
    // to 2; exhausted confirms the whole script was used.
    EXPECT_EQ(rng.requests(), (std::vector<std::pair<int, int>>{{1, 7}, {1, 3}, {1, 2}}));
    for (int k = 1; k <= 9; ++k) {
      auto at = [&](const PuzzleHolder& h, int line) -> const PuzzleCell& {
        return c.rows ? h.cell(line, k) : h.cell(k, line);
      };
      EXPECT_EQ(at(holder, c.first).value, at(before, c.second).value);
      EXPECT_EQ(at(holder, c.second).value, at(before, c.first).value);
      // The given flag travels with the value, so the puzzle and its solution move together.
      EXPECT_EQ(at(holder, c.first).given, at(before, c.second).given);
      EXPECT_EQ(at(holder, c.first).row, c.rows ? c.first : k);  // records stay in place
    }
    // Exchanging two lines of one band or stack keeps every row, column and box a permutation of 1
    // to 9.
    EXPECT_TRUE(IsValidSolution(holder.GetSolution()));
  }
}

TEST(PuzzleHolder, DigitExchangeDrawsTwoMoreAndBreaksTies) {
  struct Case {
    int x, y, swappedWith;
  };
  // y = x becomes x + 1, or 1 when x is 9.
  for (const Case& c : {Case{3, 5, 5}, Case{4, 4, 5}, Case{9, 9, 1}, Case{8, 2, 2}}) {
    PuzzleHolder holder = Loaded();
    const PuzzleHolder before = holder;
    // Kind 7 is the digit exchange; the 2 and 1 that follow are still drawn, then x and y, both
    // from 1 to 9.
    ScriptedRandom rng({7, 2, 1, c.x, c.y});
    holder.SetRandomSource(&rng);
    holder.Shuffle(1);
    EXPECT_EQ(rng.requests().size(), 5u);
    EXPECT_EQ(rng.requests()[3], std::make_pair(1, 9));
    for (int r = 1; r <= 9; ++r) {
      for (int col = 1; col <= 9; ++col) {
        const int v = before.cell(r, col).value;
        // With x = 9 and y = 9, the tie makes the partner 1, so every 9 becomes 1, every 1 becomes
        // 9, and the other digits stay.
        const int want = v == c.x ? c.swappedWith : v == c.swappedWith ? c.x : v;
        EXPECT_EQ(holder.cell(r, col).value, want);
        // Only digits are relabelled, so the given flags stay in their cells.
        EXPECT_EQ(holder.cell(r, col).given, before.cell(r, col).given);
      }
    }
  }
}

TEST(PuzzleHolder, ShuffleOfLessThanOneDoesNothing) {
  for (int n : {0, -5}) {
    PuzzleHolder holder = Loaded();
    // An empty script: any draw at all would show up in requests.
    ScriptedRandom rng({});
    holder.SetRandomSource(&rng);
    holder.Shuffle(n);
    EXPECT_TRUE(rng.requests().empty());
    EXPECT_EQ(holder.GetPuzzle(), BankLinePuzzle(Line()));
    EXPECT_EQ(holder.GetSolution(), kSolution);
  }
}

TEST(PuzzleHolder, BankLineLoadsAsAScrambledPuzzleWithItsSolution) {
  for (int level = 0; level < kBankLevels; ++level) {
    const auto list = PuzzleBank::Builtin().List(level);
    ASSERT_FALSE(list.empty());
    PuzzleHolder holder;
    // Seeded by level, so each level's run is repeatable and the second holder below can reproduce
    // it.
    RandomEngine rng(level);
    holder.SetRandomSource(&rng);
    ASSERT_EQ(holder.LoadBankLine(list.front()), LoadError::None);
    const std::string solution = holder.GetSolution();
    EXPECT_TRUE(IsValidSolution(solution));
    // The scrambled puzzle must still solve to exactly the solution the holder reports, and to no
    // other.
    const SolveResult solved = Solve(holder.GetPuzzle());
    EXPECT_EQ(solved.code, SolveCode::Solved);
    EXPECT_EQ(solved.text, solution);
    EXPECT_EQ(CheckUniqueness(holder.GetPuzzle(), UniquenessCaller::MainWindow).result,
              Uniqueness::Unique);
    // The same seed gives the same disguise.
    PuzzleHolder again;
    RandomEngine same(level);
    again.SetRandomSource(&same);
    ASSERT_EQ(again.LoadBankLine(list.front()), LoadError::None);
    EXPECT_EQ(again.GetPuzzle(), holder.GetPuzzle());
  }
}

TEST(PuzzleHolder, BadTextIsRefusedAndLeavesTheHolderAlone) {
  std::string badLetter = Line();
  badLetter[40] = 'J';
  std::string badDigit = Line();
  badDigit[3] = '0';
  std::string badPuzzle = BankLinePuzzle(Line());
  badPuzzle[10] = '.';
  struct Case {
    // A pointer to member lets one loop drive all three loaders.
    LoadError (PuzzleHolder::*load)(std::string_view);
    std::string text;
    LoadError error;
  };
  for (const Case& c :
       {Case{&PuzzleHolder::LoadBankLine, badLetter, LoadError::BadCharacter},
        Case{&PuzzleHolder::LoadBankLine, badDigit, LoadError::BadCharacter},
        Case{&PuzzleHolder::LoadBankLine, Line() + "A", LoadError::BadLength},
        Case{&PuzzleHolder::LoadPuzzle, badPuzzle, LoadError::BadCharacter},
        Case{&PuzzleHolder::LoadSolution, "x" + kSolution.substr(1), LoadError::BadCharacter}}) {
    PuzzleHolder holder = Loaded();
    // On a mismatch, the offending text is printed with the failure.
    EXPECT_EQ((holder.*c.load)(c.text), c.error) << c.text;
    EXPECT_EQ(holder.GetPuzzle(), BankLinePuzzle(Line()));
    EXPECT_EQ(holder.GetSolution(), kSolution);
  }
}

TEST(PuzzleHolder, LoadPuzzleTrimsAndKeepsItsLengthRule) {
  PuzzleHolder holder = Loaded();
  // A leading space and a trailing CR LF are trimmed before the length is checked.
  EXPECT_EQ(holder.LoadPuzzle(" " + BankLinePuzzle(Line()) + "\r\n"), LoadError::None);
  EXPECT_EQ(holder.GetPuzzle(), BankLinePuzzle(Line()));
  EXPECT_EQ(holder.GetSolution(), "");  // the solution is unknown after LoadPuzzle alone

  // 80 characters: values cleared, given flags as they were.
  holder = Loaded();
  // Unlike a bad character, a wrong length does change the holder: its values are cleared while
  // the given flags stay, as the next lines check.
  EXPECT_EQ(holder.LoadPuzzle(std::string(80, '5')), LoadError::BadLength);
  EXPECT_EQ(holder.GetPuzzle(), std::string(81, '0'));
  EXPECT_TRUE(holder.cell(1, 1).given);
  EXPECT_FALSE(holder.cell(1, 2).given);
  // Loading the solution refills every value, and GetPuzzle shows the values of the cells still
  // marked given, so the original puzzle comes back.
  EXPECT_EQ(holder.LoadSolution(kSolution), LoadError::None);
  EXPECT_EQ(holder.GetPuzzle(), BankLinePuzzle(Line()));
}

TEST(PuzzleHolder, SolutionIsEmptyWhenAnyValueIsMissing) {
  PuzzleHolder holder = Loaded();
  // cell gives write access here, and one empty cell is enough to make the solution empty.
  holder.cell(5, 5).value = 0;
  EXPECT_EQ(holder.GetSolution(), "");
  holder = Loaded();
  // ClearValues zeroes every value but keeps the given flags, so the puzzle reads as all zeros
  // too.
  holder.ClearValues();
  EXPECT_EQ(holder.GetSolution(), "");
  EXPECT_TRUE(holder.cell(9, 9).given);
  EXPECT_EQ(holder.GetPuzzle(), std::string(81, '0'));
}

}  // namespace
}  // namespace vexlo
