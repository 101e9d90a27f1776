// "Show Solution": the stored solution without the solver, a typed-in puzzle through the
// solver, two solutions as text, no solution as a message; the game itself is not changed.
#include <gtest/gtest.h>

#include "game/board_walk.h"
#include "game/game_parts.h"
#include "game/solution_lookup.h"
#include "game_fixture.h"
#include "played_puzzle_fixture.h"
#include "storage/board_state.h"

namespace vexlo::testing {
namespace {

// Answering No to the confirmation gives SolutionShow::Nothing, with that one question asked and
// no message.
TEST(ShowSolution, AsksFirstAndStopsOnNo) {
  GameFixture f;
  PlayPuzzle(f.game, kPuzzle, kSolution, OperationMode::PencilAndPaper);
  f.prompt.answers = {false};
  EXPECT_EQ(LookUpSolution(f.game).show, SolutionShow::Nothing);
  EXPECT_EQ(f.prompt.questions,
            std::vector<std::string>{"Are you sure you want to see the solution?"});
  EXPECT_TRUE(f.prompt.messages.empty());
}

TEST(ShowSolution, StoredSolutionIsShownWithoutTheSolver) {
  GameFixture f;
  // The board's givens alone would have two solutions: only the stored one can be the answer.
  PlayPuzzle(f.game, kTwoSolutionPuzzle, kSolution, OperationMode::PencilAndPaper);
  // Board text and step count are taken before the lookup, to show that showing a stored solution
  // changes neither.
  const std::string board = WriteBoardState(PartsOf(f.game).board);
  const std::size_t steps = PartsOf(f.game).history.steps().size();
  f.prompt.answers = {true};
  const SolutionAnswer answer = LookUpSolution(f.game);
  EXPECT_EQ(answer.show, SolutionShow::Board);
  EXPECT_EQ(answer.solution, kSolution);
  EXPECT_FALSE(answer.computed);
  EXPECT_TRUE(f.prompt.messages.empty());
  EXPECT_EQ(WriteBoardState(PartsOf(f.game).board), board);
  EXPECT_EQ(PartsOf(f.game).history.steps().size(), steps);
}

TEST(ShowSolution, TypedInPuzzleIsSolvedEveryTime) {
  GameFixture f;
  // The empty solution makes this a typed-in puzzle, so each of the two lookups runs the solver
  // (`computed`), and the result never becomes the stored solution.
  PlayPuzzle(f.game, kPuzzle, {}, OperationMode::AllCandidates);
  for (int run = 0; run < 2; ++run) {
    f.prompt.answers = {true};
    const SolutionAnswer answer = LookUpSolution(f.game);
    EXPECT_EQ(answer.show, SolutionShow::Board);
    EXPECT_EQ(answer.solution, kSolution);
    EXPECT_TRUE(answer.computed);
    EXPECT_TRUE(PartsOf(f.game).puzzle.GetSolution().empty());  // never kept
  }
  EXPECT_TRUE(f.prompt.messages.empty());
}

TEST(ShowSolution, TwoSolutionsAreToldAndTheirDifferencesMarked) {
  GameFixture f;
  PlayPuzzle(f.game, kTwoSolutionPuzzle, {}, OperationMode::PencilAndPaper);
  f.prompt.answers = {true};
  const SolutionAnswer answer = LookUpSolution(f.game);
  ASSERT_EQ(answer.show, SolutionShow::TwoSolutions);
  EXPECT_EQ(
      f.prompt.messages,
      std::vector<std::string>{"This puzzle has at least two solutions. Press OK to view them."});
  // The two answers must differ, yet both must keep every given digit; '0' marks an open cell and
  // is skipped.
  ASSERT_NE(answer.solution, answer.second);
  // Both fit the givens.
  for (std::size_t i = 0; i < 81; ++i) {
    if (kTwoSolutionPuzzle[i] == '0') continue;
    EXPECT_EQ(answer.solution[i], kTwoSolutionPuzzle[i]);
    EXPECT_EQ(answer.second[i], kTwoSolutionPuzzle[i]);
  }

  // Each answer fills its own solution board. MarkDifferingCells must colour exactly the cells
  // where the answers differ on both boards and return how many there are.
  GameBoard first(BoardPreset::Solution), second(BoardPreset::Solution);
  FillSolutionBoard(first, PartsOf(f.game).board, answer.solution);
  FillSolutionBoard(second, PartsOf(f.game).board, answer.second);
  // Any distinct colour works, since only equality with it is checked.
  constexpr Color kMark = Rgb(1, 2, 3);
  const int marked = MarkDifferingCells(first, second, answer.solution, answer.second, kMark);
  int differing = 0;
  for (std::size_t i = 0; i < 81; ++i) {
    // Index i maps to a 1-based cell: i = 10 is row 2, col 2.
    const int row = static_cast<int>(i) / 9 + 1, col = static_cast<int>(i) % 9 + 1;
    const bool differs = answer.solution[i] != answer.second[i];
    differing += differs ? 1 : 0;
    EXPECT_EQ(first.cell(row, col).background == kMark, differs) << row << col;
    EXPECT_EQ(second.cell(row, col).background == kMark, differs) << row << col;
  }
  EXPECT_EQ(marked, differing);
  EXPECT_GE(marked, 4);  // two solutions differ in at least a rectangle
}

TEST(ShowSolution, UnsolvablePuzzleIsToldAndNothingShown) {
  // With the extra 5 the solver finds no solution, so nothing is shown and a single message says
  // so.
  std::string clash(kPuzzle);
  clash[2] = '5';  // a second 5 in row A
  GameFixture f;
  PlayPuzzle(f.game, clash, {}, OperationMode::PencilAndPaper);
  f.prompt.answers = {true};
  EXPECT_EQ(LookUpSolution(f.game).show, SolutionShow::Nothing);
  EXPECT_EQ(f.prompt.messages, std::vector<std::string>{"Puzzle is not solvable"});
}

// On the solution board, givens stay Fixed with the given font size, and every other cell is a
// BigNumber with the big-number size. Each cell's caption and digits equal the solution digit,
// with no error mark.
TEST(ShowSolution, SolutionBoardKeepsGivensAndShowsTheRestAsBigNumbers) {
  GameFixture f;
  PlayPuzzle(f.game, kPuzzle, kSolution, OperationMode::AllCandidates);
  GameBoard shown(BoardPreset::Solution);
  FillSolutionBoard(shown, PartsOf(f.game).board, kSolution);
  ForEachCell(shown, [&](int r, int c, const BoardCell& cell) {
    const bool given = kPuzzle[static_cast<std::size_t>(9 * (r - 1) + c - 1)] != '0';
    EXPECT_EQ(cell.state, given ? CellState::Fixed : CellState::BigNumber);
    EXPECT_EQ(cell.digits, SolutionDigit(r, c));
    EXPECT_EQ(cell.caption, cell.digits);
    EXPECT_EQ(cell.fontSize, given ? shown.givenFontSize : shown.bigNumberFontSize);
    EXPECT_FALSE(cell.isError);
  });
}

}  // namespace
}  // namespace vexlo::testing
