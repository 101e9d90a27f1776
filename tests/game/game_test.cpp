// Start-up, new game, restart and the digit counters of the main window's game state.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <numeric>

#include "game/board_walk.h"
#include "game/game_parts.h"
#include "game_fixture.h"
#include "storage/board_state.h"

namespace vexlo::testing {
namespace {

namespace fs = std::filesystem;

// Adds one for each cell whose state matches, since the bool comparison converts to 0 or 1.
int CountCells(const GameBoard& board, CellState state) {
  int count = 0;
  ForEachCell(board, [&](int, int, const BoardCell& cell) { count += cell.state == state; });
  return count;
}

// Sums the placed field of every digit counter; the sum is zero when no digit is counted, as after
// start-up.
int CounterSum(const Game& game) {
  return std::accumulate(game.digitCounters().begin(), game.digitCounters().end(), 0,
                         [](int sum, const DigitCounter& c) { return sum + c.placed; });
}

// True when any one of the seven history buttons is on; start-up must leave all of them off.
bool AnyHistoryButton(const HistoryButtons& b) {
  return b.startBranch || b.acceptBranch || b.rejectBranch || b.first || b.previous || b.next ||
         b.last;
}

TEST(StartUp, LeavesAnEmptyDisabledBoardOfFixedCells) {
  GameFixture f;
  const Game& game = f.game;
  EXPECT_FALSE(game.boardEnabled());
  // Before any game all 81 cells are fixed and none holds a digit.
  EXPECT_EQ(CountCells(game.board(), CellState::Fixed), 81);
  EXPECT_FALSE(AnyCell(game.board(), [](const BoardCell& c) { return !c.digits.empty(); }));
  EXPECT_EQ(CounterSum(game), 0);
  EXPECT_TRUE(game.history().steps().empty());
  EXPECT_FALSE(game.history().HoldsGame());
  EXPECT_EQ(game.history().currentStep(), 0);
  EXPECT_TRUE(game.history().branchPoint().empty());
  EXPECT_FALSE(AnyHistoryButton(game.history().buttons));
  EXPECT_EQ(game.mode(), OperationMode::PencilAndPaper);
  EXPECT_FALSE(game.digits().AnyDown());
  EXPECT_TRUE(game.autoUpdateCandidates().checked);
  EXPECT_FALSE(game.marking().on.checked);
  // Index 11 of the colour grid is the default marking colour, and the next check ties it to
  // yellow, so a reordered grid fails here.
  EXPECT_EQ(game.marking().colorIndex, 11);
  EXPECT_EQ(kColorGridColors[game.marking().colorIndex], Rgb(255, 255, 0));
  EXPECT_EQ(game.marking().marks.at(5, 5, 0), ColorMarks::kNoMark);
  EXPECT_FALSE(game.clock().running);
  EXPECT_TRUE(game.levelCaption().empty());
}

TEST(StartUp, CreatesAndEntersTheDataFolder) {
  ScriptedPrompt prompt;
  TempFolder root;
  Game game(prompt, EnglishText());
  // Three levels that do not exist yet, to show that Start creates the whole chain of parent
  // folders.
  const fs::path appData = root.path() / "not" / "there" / "yet";
  game.Start(appData.string());

  // The data folder is the given folder plus vexlo, kept as a string with a trailing slash.
  EXPECT_EQ(PartsOf(game).dataFolder, (appData / "vexlo").string() + '/');
  EXPECT_TRUE(fs::is_directory(appData / "vexlo" / "replay"));
  // Start also makes the data folder the current directory, which is why TempFolder steps out of
  // it before removing it.
  EXPECT_TRUE(fs::equivalent(fs::current_path(), appData / "vexlo"));
  EXPECT_TRUE(prompt.messages.empty());
}

TEST(StartUp, ReportsADataFolderThatCannotBeEntered) {
  ScriptedPrompt prompt;
  TempFolder root;
  // A plain file stands where Start would create its folders, so creating or entering them fails.
  std::ofstream(root.path() / "blocked") << "a file where the folder should be";
  Game game(prompt, EnglishText());
  game.Start((root.path() / "blocked").string());

  // Exactly one message, naming the data folder, and the board stays disabled.
  ASSERT_EQ(prompt.messages.size(), 1u);
  EXPECT_NE(prompt.messages[0].find("vexlo"), std::string::npos);
  EXPECT_FALSE(PartsOf(game).boardEnabled);
}

// A level number and the caption expected for it; the captions begin with two spaces.
struct LevelCase {
  int level;
  const char* caption;
};

class NewGameOfLevel : public ::testing::TestWithParam<LevelCase> {};

TEST_P(NewGameOfLevel, PutsTheGivensOnAnOpenBoardWithTheClockRunning) {
  GameFixture f;
  Game& game = f.game;
  // A nonzero time is set first, so the zero checked below shows that NewGame reset the clock.
  PartsOf(game).clock.SetMilliseconds(42000);
  game.NewGame(GetParam().level);

  const std::string puzzle = PartsOf(game).puzzle.GetPuzzle();
  ASSERT_EQ(puzzle.size(), 81u);
  int givens = 0;
  ForEachCell(PartsOf(game).board, [&](int r, int c, const BoardCell& cell) {
    // The puzzle string is row-major and rows and columns count from 1, so row 2, column 3 reads
    // index 9 + 2 = 11; '0' marks an open cell.
    const char given = puzzle[(r - 1) * 9 + (c - 1)];
    if (given != '0') {
      ++givens;
      EXPECT_EQ(cell.state, CellState::Fixed);
      EXPECT_EQ(cell.digits, std::string(1, given));
    } else {
      EXPECT_EQ(cell.state, CellState::Open);
      EXPECT_EQ(cell.digits, "");
    }
    EXPECT_FALSE(cell.isError);
    EXPECT_EQ(cell.candidatesAreAutomatic, 0);
  });
  // A uniquely solvable puzzle needs at least 17 givens.
  EXPECT_GE(givens, 17);
  // Givens count as placed digits, so the counters add up to their number.
  EXPECT_EQ(CounterSum(game), givens);
  EXPECT_EQ(PartsOf(game).puzzle.GetSolution().size(), 81u);

  EXPECT_TRUE(PartsOf(game).boardEnabled);
  EXPECT_EQ(PartsOf(game).board.level, GetParam().level);
  EXPECT_EQ(game.levelCaption(), GetParam().caption);
  EXPECT_TRUE(PartsOf(game).clock.running);
  EXPECT_EQ(PartsOf(game).clock.Milliseconds(), 0);

  EXPECT_EQ(PartsOf(game).mode, OperationMode::PencilAndPaper);
  EXPECT_EQ(PartsOf(game).digits.Selected(), 1);
  EXPECT_TRUE(PartsOf(game).digits.exclusive);
  EXPECT_FALSE(PartsOf(game).autoUpdateCandidates.enabled);
  EXPECT_FALSE(PartsOf(game).marking.on.checked);
  // Only Start Branch is on: the history holds a single step, so there is nothing to step through
  // and no branch to accept or reject.
  EXPECT_TRUE(PartsOf(game).history.buttons.startBranch);
  EXPECT_FALSE(PartsOf(game).history.buttons.acceptBranch ||
               PartsOf(game).history.buttons.rejectBranch);
  EXPECT_FALSE(PartsOf(game).history.buttons.first || PartsOf(game).history.buttons.previous ||
               PartsOf(game).history.buttons.next || PartsOf(game).history.buttons.last);
  EXPECT_FALSE(PartsOf(game).tile.tileOpen);
  EXPECT_TRUE(f.prompt.questions.empty());
  // The history holds exactly one step, the written state of the new board.
  EXPECT_EQ(PartsOf(game).history.steps(),
            std::vector<std::string>{WriteBoardState(PartsOf(game).board)});
  EXPECT_EQ(PartsOf(game).history.currentStep(), 0);
}

// Levels 0 to 4, each with its caption; each test is named after the level number, for example
// Level3.
INSTANTIATE_TEST_SUITE_P(AllLevels, NewGameOfLevel,
                         ::testing::Values(LevelCase{0, "  Level:Very Easy"},
                                           LevelCase{1, "  Level:Gentle"},
                                           LevelCase{2, "  Level:Moderate"},
                                           LevelCase{3, "  Level:Tough"},
                                           LevelCase{4, "  Level:Diabolical"}),
                         [](const ::testing::TestParamInfo<LevelCase>& info) {
                           return "Level" + std::to_string(info.param.level);
                         });

TEST(NewGame, IgnoresALevelOutsideTheBank) {
  GameFixture f;
  // -1 lies below the bank and 5 and 99 above it; none may start a game, so the puzzle holder
  // keeps its puzzle of 81 zeros.
  for (int level : {-1, 5, 99}) f.game.NewGame(level);
  EXPECT_FALSE(PartsOf(f.game).boardEnabled);
  EXPECT_EQ(PartsOf(f.game).puzzle.GetPuzzle(), std::string(81, '0'));
}

TEST(NewGame, ClearsTheMarksAndTheMarkingBox) {
  GameFixture f;
  // A first game is started so that the marks below are set on a running game before the second
  // NewGame.
  f.game.NewGame(0);
  PartsOf(f.game).marking.on.checked = true;
  PartsOf(f.game).marking.marks.at(3, 4, 0) = Rgb(255, 255, 0);
  f.game.NewGame(2);
  EXPECT_FALSE(PartsOf(f.game).marking.on.checked);
  EXPECT_EQ(PartsOf(f.game).marking.marks.at(3, 4, 0), ColorMarks::kNoMark);
}

TEST(LoadBoardFromHolder, WithCandidatesGivesEveryOpenCellItsFreeDigits) {
  GameFixture f;
  Game& game = f.game;
  // Row 1 holds 1..8 as givens: its last cell can only be 9.
  ASSERT_EQ(PartsOf(game).puzzle.LoadPuzzle("123456780" + std::string(72, '0')), LoadError::None);
  // The error flag is set on the open cell to show that loading clears it.
  PartsOf(game).board.cell(1, 9).isError = true;
  game.LoadBoardFromHolder(true);

  EXPECT_EQ(PartsOf(game).board.cell(1, 1).state, CellState::Fixed);
  EXPECT_EQ(PartsOf(game).board.cell(1, 1).digits, "1");
  EXPECT_EQ(PartsOf(game).board.cell(1, 9).state, CellState::Open);
  EXPECT_EQ(PartsOf(game).board.cell(1, 9).digits, "9");
  EXPECT_FALSE(PartsOf(game).board.cell(1, 9).isError);
  // Row 2, column 1 shares the top-left box with the givens 1, 2 and 3, which leaves 4 to 9; row
  // 9, column 1 shares only column 1 with the given 1, which leaves 2 to 9.
  EXPECT_EQ(PartsOf(game).board.cell(2, 1).digits, "456789");
  EXPECT_EQ(PartsOf(game).board.cell(9, 1).digits, "23456789");
  EXPECT_TRUE(PartsOf(game).boardEnabled);
  EXPECT_TRUE(PartsOf(game).history.buttons.startBranch);
}

TEST(Restart, BeforeTheFirstGameDoesNothingAndAsksNothing) {
  GameFixture f;
  // With no game started, Restart must neither ask its question nor touch the board or the clock.
  f.game.Restart();
  EXPECT_TRUE(f.prompt.questions.empty());
  EXPECT_FALSE(PartsOf(f.game).boardEnabled);
  EXPECT_FALSE(PartsOf(f.game).clock.running);
  EXPECT_EQ(CountCells(PartsOf(f.game).board, CellState::Fixed), 81);
}

// A game after some play: two big numbers, pencil marks, a marked cell, time gone by.
struct PlayedGame : GameFixture {
  // Values taken right after NewGame, to compare with after a restart.
  std::string puzzle, solution, level;
  // The open cells of the new game in row-major order; the constructor uses the first four.
  std::vector<std::pair<int, int>> open;

  PlayedGame() {
    game.NewGame(3);
    puzzle = PartsOf(game).puzzle.GetPuzzle();
    solution = PartsOf(game).puzzle.GetSolution();
    level = game.levelCaption();
    ForEachCell(PartsOf(game).board, [&](int r, int c, const BoardCell& cell) {
      if (cell.state == CellState::Open) open.emplace_back(r, c);
    });
    // Two big 5s on open cells, wherever those lie; they may clash, and a restart must leave no
    // error behind.
    PartsOf(game).board.cell(open[0].first, open[0].second).state = CellState::BigNumber;
    PartsOf(game).board.cell(open[0].first, open[0].second).digits = "5";
    PartsOf(game).board.cell(open[1].first, open[1].second).state = CellState::BigNumber;
    PartsOf(game).board.cell(open[1].first, open[1].second).digits = "5";
    PartsOf(game).board.cell(open[2].first, open[2].second).digits = "137";
    PartsOf(game).marking.marks.at(open[3].first, open[3].second, 0) = Rgb(255, 0, 0);
    PartsOf(game).marking.on.checked = true;
    // Pressing 7 changes the selected digit, which a restart sets back to 1.
    PartsOf(game).digits.Press(7);
    PartsOf(game).clock.SetMilliseconds(65000);
  }
};

TEST(Restart, AnsweredNoChangesNothing) {
  PlayedGame f;
  // A single No in the script: the question is still asked once, and the board, the clock and the
  // marking box keep their state.
  f.prompt.answers = {false};
  f.game.Restart();
  ASSERT_EQ(
      f.prompt.questions,
      std::vector<std::string>{"Are you sure you want to reset this game to the initial state?"});
  EXPECT_EQ(PartsOf(f.game).board.cell(f.open[0].first, f.open[0].second).digits, "5");
  EXPECT_EQ(PartsOf(f.game).board.cell(f.open[2].first, f.open[2].second).digits, "137");
  EXPECT_EQ(PartsOf(f.game).clock.Milliseconds(), 65000);
  EXPECT_TRUE(PartsOf(f.game).marking.on.checked);
}

TEST(Restart, AnsweredYesReturnsToTheGivensWithTheClockAtZero) {
  PlayedGame f;
  f.prompt.answers = {true};
  f.game.Restart();

  EXPECT_EQ(PartsOf(f.game).puzzle.GetPuzzle(), f.puzzle);
  EXPECT_EQ(PartsOf(f.game).puzzle.GetSolution(), f.solution);
  EXPECT_EQ(f.game.levelCaption(), f.level);
  EXPECT_EQ(PartsOf(f.game).board.level, 3);
  EXPECT_EQ(PartsOf(f.game).board.GetPuzzleString(), f.puzzle);
  for (auto [r, c] : f.open) {
    EXPECT_EQ(PartsOf(f.game).board.cell(r, c).state, CellState::Open);
    EXPECT_EQ(PartsOf(f.game).board.cell(r, c).digits, "");
  }
  EXPECT_FALSE(AnyCell(PartsOf(f.game).board, [](const BoardCell& c) { return c.isError; }));
  EXPECT_TRUE(PartsOf(f.game).clock.running);
  EXPECT_EQ(PartsOf(f.game).clock.Milliseconds(), 0);
  EXPECT_EQ(PartsOf(f.game).digits.Selected(), 1);
  EXPECT_FALSE(PartsOf(f.game).marking.on.checked);
  EXPECT_EQ(PartsOf(f.game).marking.marks.at(f.open[3].first, f.open[3].second, 0),
            ColorMarks::kNoMark);
  // After a restart only the givens are placed, so the counters add up to 81 minus the number of
  // open cells.
  EXPECT_EQ(CounterSum(f.game), 81 - static_cast<int>(f.open.size()));
  EXPECT_FALSE(PartsOf(f.game).history.buttons.previous || PartsOf(f.game).history.buttons.next);
  EXPECT_EQ(PartsOf(f.game).history.steps(),
            std::vector<std::string>{WriteBoardState(PartsOf(f.game).board)});
}

// Counters count placed digits only; a bar cannot pass 9 and turns red there.
struct CounterCase {
  const char* name;
  std::vector<std::tuple<CellState, std::string>> cells;  // laid on row 1.., column 1..
  // The digit whose counter is read, from 1 to 9; the counters are indexed by digit - 1.
  int digit;
  int expected;
  // The expected bar colour: red at nine, blue below.
  Color color;
};

class DigitCounters : public ::testing::TestWithParam<CounterCase> {};

TEST_P(DigitCounters, CountPlacedDigits) {
  GameFixture f;
  // Every cell becomes open and empty first, so only the cells of the case are counted.
  ForEachCell(PartsOf(f.game).board, [](int, int, BoardCell& cell) {
    cell.state = CellState::Open;
    cell.digits.clear();
  });
  int index = 0;
  for (const auto& [state, digits] : GetParam().cells) {
    // Cells are laid in row-major order from index 0, so index 10 lands on row 2, column 2.
    BoardCell& cell = PartsOf(f.game).board.cell(index / 9 + 1, index % 9 + 1);
    cell.state = state;
    cell.digits = digits;
    ++index;
  }
  // The counters are read only after RefreshBoard and RecordStep have run over the changed cells.
  f.game.RefreshBoard();
  f.game.RecordStep();
  const DigitCounter& counter = PartsOf(f.game).digitCounters[GetParam().digit - 1];
  EXPECT_EQ(counter.placed, GetParam().expected);
  EXPECT_EQ(counter.color, GetParam().color);
}

std::vector<std::tuple<CellState, std::string>> Repeat(CellState state, const char* digits,
                                                       int times) {
  // A list of times entries, each with the same state and text.
  return std::vector<std::tuple<CellState, std::string>>(times, {state, digits});
}

// Ten fixed 5s still give 9, because the count stops there. An open cell with one digit is a
// candidate, not a placed digit, so nine of them count 0. Two digits, a 0 or an empty text are not
// counted.
INSTANTIATE_TEST_SUITE_P(
    Cases, DigitCounters,
    ::testing::Values(
        CounterCase{"NineFivesTurnRed", Repeat(CellState::BigNumber, "5", 9), 5, 9, colors::kRed},
        CounterCase{"ATenthFiveStaysAtNine", Repeat(CellState::Fixed, "5", 10), 5, 9, colors::kRed},
        CounterCase{"EightIsBlue", Repeat(CellState::Fixed, "5", 8), 5, 8, colors::kBlue},
        CounterCase{"SingleCandidateDoesNotCount", Repeat(CellState::Open, "4", 9), 4, 0,
                    colors::kBlue},
        CounterCase{"GivensAndBigNumbersBothCount",
                    {{CellState::Fixed, "2"}, {CellState::BigNumber, "2"}, {CellState::Open, "2"}},
                    2,
                    2,
                    colors::kBlue},
        CounterCase{
            "TextsThatAreNotOneDigitDoNotCount",
            {{CellState::BigNumber, "23"}, {CellState::BigNumber, "0"}, {CellState::BigNumber, ""}},
            2,
            0,
            colors::kBlue}),
    [](const ::testing::TestParamInfo<CounterCase>& info) { return info.param.name; });

TEST(CloseTileOnActivation, ClosesTheTileAndForgetsItUnlessTheMouseIsOverACell) {
  GameFixture f;
  f.game.NewGame(1);
  // The tile is made visible and open while cell 4,4 is hovered.
  PartsOf(f.game).tile = TileState{true, true, 2, 3};
  PartsOf(f.game).board.cell(4, 4).hovered = true;
  f.game.CloseTileOnActivation();
  EXPECT_FALSE(PartsOf(f.game).tile.visible);
  EXPECT_TRUE(PartsOf(f.game).tile.tileOpen);  // the next cell click only clears it

  // The same tile state again, now with no cell under the mouse.
  PartsOf(f.game).tile = TileState{true, true, 2, 3};
  PartsOf(f.game).board.cell(4, 4).hovered = false;
  f.game.CloseTileOnActivation();
  EXPECT_FALSE(PartsOf(f.game).tile.visible);
  EXPECT_FALSE(PartsOf(f.game).tile.tileOpen);
}

}  // namespace
}  // namespace vexlo::testing
