// "Check Puzzle" and "Play Puzzle" of "Import or Create Sudoku": the three answers of the
// check, and the player's own puzzle becoming the game at level "Unknown".
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "game/board_walk.h"
#include "game/game_parts.h"
#include "game/new_puzzle_board.h"
#include "game/new_puzzle_play.h"
#include "game_fixture.h"
#include "played_puzzle_fixture.h"
#include "settings/language_active.h"
#include "storage/board_state.h"
#include "storage/import_formats.h"

namespace vexlo::testing {
namespace {

// Each test gets a game plus a separate Import or Create board, which is filled by text and then
// checked or played into the game.
struct NewPuzzleFixture : GameFixture {
  GameBoard newPuzzleBoard{BoardPreset::ImportCreate};

  // Digits become entered digits, other cells open with their free digits.
  void Enter(std::string_view puzzle) { LoadGridFromText(newPuzzleBoard, puzzle); }
};

// One check case: the puzzle text, the result the check must return, and the single message the
// prompt must show.
struct CheckCase {
  const char* name;
  std::string puzzle;
  Uniqueness result;
  const char* message;
};

// The text is taken by value, so the caller's string is not changed; it needs at least two
// characters.
std::string WithClash(std::string text) {
  std::swap(text[0], text[1]);  // the solution with two cells swapped: clashes in two columns
  return text;
}

class CheckPuzzle : public ::testing::TestWithParam<CheckCase> {};

// The check returns its result and also shows exactly one message to the player.
TEST_P(CheckPuzzle, TellsTheResult) {
  NewPuzzleFixture f;
  f.Enter(GetParam().puzzle);
  EXPECT_EQ(CheckPuzzleCommand(f.game, f.newPuzzleBoard), GetParam().result);
  EXPECT_EQ(f.prompt.messages, std::vector<std::string>{GetParam().message});
}

// Eighty-one zeros form an empty grid, which counts as several solutions. Starting kPuzzle with
// "55" puts two 5s in row 1, so that case has no solution.
INSTANTIATE_TEST_SUITE_P(
    Answers, CheckPuzzle,
    ::testing::Values(CheckCase{"unique", std::string(kPuzzle), Uniqueness::Unique, "Check OK"},
                      CheckCase{"several", std::string(kTwoSolutionPuzzle), Uniqueness::Several,
                                "This puzzle has multiple solutions."},
                      CheckCase{"empty", std::string(81, '0'), Uniqueness::Several,
                                "This puzzle has multiple solutions."},
                      CheckCase{"clash", "55" + std::string(kPuzzle.substr(2)),
                                Uniqueness::NoSolution, "Puzzle is not solvable"},
                      CheckCase{"filled", std::string(kSolution), Uniqueness::Unique, "Check OK"},
                      // A full board is its own solution only when no digit repeats.
                      CheckCase{"filled with a clash", WithClash(std::string(kSolution)),
                                Uniqueness::NoSolution, "Puzzle is not solvable"}),
    [](const auto& info) {
      // gtest allows only letters, digits and underscores in parameter names, so the spaces in
      // case names are replaced.
      std::string name = info.param.name;
      std::replace(name.begin(), name.end(), ' ', '_');
      return name;
    });

// kTwoSolutionPuzzle is checked first, to show that the one candidate added below is what makes
// the solution unique.
TEST(NewPuzzleCheck, AnOpenCellWithOneCandidateCountsAsAGiven) {
  NewPuzzleFixture f;
  f.Enter(kTwoSolutionPuzzle);
  ASSERT_EQ(CheckNewPuzzle(f.newPuzzleBoard).result, Uniqueness::Several);
  f.newPuzzleBoard.cell(3, 3).digits = "8";  // the missing given, left as the only candidate
  EXPECT_EQ(f.newPuzzleBoard.cell(3, 3).state, CellState::Open);
  // The givens text is row-major from zero, so row 3, column 3 is index (3 - 1) * 9 + (3 - 1) =
  // 20, and the open cell's single candidate 8 appears there as a given.
  EXPECT_EQ(NewPuzzleGivens(f.newPuzzleBoard)[2 * 9 + 2], '8');
  EXPECT_EQ(CheckNewPuzzle(f.newPuzzleBoard).result, Uniqueness::Unique);
}

// The game starts at level 2 with marking ticked, so the tests below show that playing resets
// both.
TEST(NewPuzzlePlay, AUniquePuzzleBecomesTheGameAtLevelUnknown) {
  NewPuzzleFixture f;
  f.game.NewGame(2);
  PartsOf(f.game).marking.on.checked = true;
  f.Enter(kPuzzle);

  ASSERT_TRUE(PlayNewPuzzle(f.game, f.newPuzzleBoard));
  Game& g = f.game;
  EXPECT_EQ(PartsOf(g).puzzle.GetPuzzle(), kPuzzle);
  EXPECT_EQ(PartsOf(g).puzzle.GetSolution(), kSolution);
  EXPECT_EQ(PartsOf(g).board.GetPuzzleString(), kPuzzle);
  EXPECT_EQ(PartsOf(g).board.cell(1, 1).state, CellState::Fixed);
  // Computed candidates are no marks of the player: a clean "Pencil and Paper" board.
  EXPECT_EQ(PartsOf(g).mode, OperationMode::PencilAndPaper);
  EXPECT_EQ(PartsOf(g).board.cell(1, 3).state, CellState::Open);
  EXPECT_EQ(PartsOf(g).board.cell(1, 3).digits, "");
  EXPECT_EQ(PartsOf(g).board.level, kUnknownLevel);
  EXPECT_EQ(g.levelCaption(), "  Level:Unknown");
  EXPECT_TRUE(PartsOf(g).boardEnabled);
  EXPECT_TRUE(PartsOf(g).clock.running);
  // The clock is started from zero, not carried over from the level 2 game.
  EXPECT_EQ(PartsOf(g).clock.Milliseconds(), 0);
  EXPECT_EQ(PartsOf(g).digits.Selected(), 1);
  EXPECT_FALSE(PartsOf(g).marking.on.checked);
  EXPECT_TRUE(PartsOf(g).history.buttons.startBranch);
  EXPECT_FALSE(PartsOf(g).history.buttons.previous);
  EXPECT_FALSE(PartsOf(g).history.buttons.next);
  // The history starts with the board as it is shown.
  ASSERT_EQ(PartsOf(g).history.steps().size(), 1U);
  EXPECT_EQ(PartsOf(g).history.currentStep(), 0);
  EXPECT_EQ(PartsOf(g).history.steps()[0], WriteBoardState(PartsOf(g).board));
  EXPECT_TRUE(f.prompt.messages.empty());
  EXPECT_TRUE(f.prompt.questions.empty());
}

// Striking 2 from A3 makes the board's candidates differ from the computed ones, so playing it
// starts in All Candidates and copies every cell's list as it stands, A4's included.
TEST(NewPuzzlePlay, EditedCandidatesStartInAllCandidatesAndAreKept) {
  NewPuzzleFixture f;
  f.Enter(kPuzzle);
  ClickNewPuzzleCandidate(f.newPuzzleBoard, 1, 3, 2, MouseButton::Right);  // A3 "124" -> "14"
  ASSERT_EQ(f.newPuzzleBoard.cell(1, 3).digits, "14");

  ASSERT_TRUE(PlayNewPuzzle(f.game, f.newPuzzleBoard));
  EXPECT_EQ(PartsOf(f.game).mode, OperationMode::AllCandidates);
  EXPECT_EQ(PartsOf(f.game).board.cell(1, 3).digits, "14");
  EXPECT_EQ(PartsOf(f.game).board.cell(1, 4).digits, f.newPuzzleBoard.cell(1, 4).digits);
  ASSERT_EQ(PartsOf(f.game).history.steps().size(), 1U);
  EXPECT_EQ(PartsOf(f.game).history.steps()[0], WriteBoardState(PartsOf(f.game).board));
}

// Both the row clash and the swapped full board are refused, each with one message and no
// question, and the level 0 game, its board and its level line stay as they were.
TEST(NewPuzzlePlay, AnUnsolvablePuzzleIsNeverPlayed) {
  NewPuzzleFixture f;
  f.game.NewGame(0);
  const std::string before = WriteBoardState(PartsOf(f.game).board);
  const std::string level = f.game.levelCaption();
  for (const std::string& puzzle :
       {"55" + std::string(kPuzzle.substr(2)), WithClash(std::string(kSolution))}) {
    f.Enter(puzzle);
    EXPECT_FALSE(PlayNewPuzzle(f.game, f.newPuzzleBoard));
  }
  EXPECT_EQ(f.prompt.messages,
            (std::vector<std::string>{"Puzzle is not solvable", "Puzzle is not solvable"}));
  EXPECT_TRUE(f.prompt.questions.empty());
  EXPECT_EQ(WriteBoardState(PartsOf(f.game).board), before);
  EXPECT_EQ(f.game.levelCaption(), level);
  EXPECT_EQ(PartsOf(f.game).board.level, 0);
}

// Answers are used in order: the first question gets No and the game is kept; the second gets Yes
// and the puzzle is played.
TEST(NewPuzzlePlay, SeveralSolutionsAskFirstAndStoreNoSolution) {
  NewPuzzleFixture f;
  f.game.NewGame(1);
  const std::string before = WriteBoardState(PartsOf(f.game).board);
  f.Enter(kTwoSolutionPuzzle);

  f.prompt.answers = {false};
  EXPECT_FALSE(PlayNewPuzzle(f.game, f.newPuzzleBoard));
  EXPECT_EQ(WriteBoardState(PartsOf(f.game).board), before);

  f.prompt.answers = {true};
  EXPECT_TRUE(PlayNewPuzzle(f.game, f.newPuzzleBoard));
  EXPECT_EQ(f.prompt.questions,
            std::vector<std::string>(
                2, "This puzzle has multiple solutions. Do you want to solve it anyway?"));
  EXPECT_EQ(PartsOf(f.game).puzzle.GetPuzzle(), kTwoSolutionPuzzle);
  // With more than one solution no solution is stored, so the game holds an empty solution text.
  EXPECT_EQ(PartsOf(f.game).puzzle.GetSolution(), "");
  EXPECT_EQ(PartsOf(f.game).board.level, kUnknownLevel);
}

// A board with no open cell is solved as it starts: the solved message shows a time of zero, the
// clock stops and the banner is shown.
TEST(NewPuzzlePlay, AFullBoardIsSolvedAtOnce) {
  NewPuzzleFixture f;
  f.Enter(kSolution);
  ASSERT_TRUE(PlayNewPuzzle(f.game, f.newPuzzleBoard));
  EXPECT_EQ(f.prompt.messages, std::vector<std::string>{"Puzzle solved\nTime: 0:00:00"});
  EXPECT_FALSE(PartsOf(f.game).clock.running);
  EXPECT_TRUE(PartsOf(f.game).solvedBannerVisible);
}

// The player's big number 4 in A3 is copied by LoadPuzzleFromBoard as an entered digit, so playing
// turns it into a fixed given with value 4.
TEST(NewPuzzlePlay, LoadPuzzleThenPlayMakesThePlayersDigitsGivens) {
  NewPuzzleFixture f;
  PlayPuzzle(f.game, kPuzzle, kSolution, OperationMode::PencilAndPaper);
  PartsOf(f.game).board.cell(1, 3).state = CellState::BigNumber;
  PartsOf(f.game).board.cell(1, 3).digits = "4";
  LoadPuzzleFromBoard(f.newPuzzleBoard, PartsOf(f.game).board);

  ASSERT_TRUE(PlayNewPuzzle(f.game, f.newPuzzleBoard));
  EXPECT_EQ(PartsOf(f.game).board.cell(1, 3).state, CellState::Fixed);
  EXPECT_TRUE(PartsOf(f.game).puzzle.cell(1, 3).given);
  EXPECT_EQ(PartsOf(f.game).puzzle.cell(1, 3).value, 4);
  EXPECT_EQ(PartsOf(f.game).puzzle.GetSolution(), kSolution);
}

// In each of the three built-in languages, the text of msg_ndtxt_unkown has to be the dialog's
// msg_frm_new_unknow text with two leading spaces; a failure names the language code.
TEST(NewPuzzleLevel, UnknownLevelLineMatchesTheDialogsTextInEveryLanguage) {
  for (Language language : {Language::English, Language::Chinese, Language::Japanese}) {
    const LanguageTable table = BuiltInTable(language);
    EXPECT_EQ(table.LangText("msg_ndtxt_unkown"), "  " + table.LangText("msg_frm_new_unknow"))
        << LanguageCode(language);
  }
}

}  // namespace
}  // namespace vexlo::testing
