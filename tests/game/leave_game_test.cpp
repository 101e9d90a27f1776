// Leaving an unsolved game for another one asks first, whichever command starts the other
// game, and "don't ask again" is remembered.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "file_prompt_fixture.h"
#include "game/board_walk.h"
#include "game/game_parts.h"
#include "game/new_puzzle_play.h"
#include "game/play_settings.h"
#include "game/replay_commands.h"
#include "game/saved_game_commands.h"
#include "played_puzzle_fixture.h"
#include "settings/memory_key_value_store.h"
#include "storage/board_state.h"
#include "storage/import_formats.h"

namespace vexlo::testing {
namespace {

constexpr const char* kLeaveQuestion =
    "This game is not solved yet. Leave it and start another one?";

// A game with one move in it, a saved game and a replay to open, a puzzle of one's own.
struct LeaveFixture : FileGameFixture {
  MemoryKeyValueStore store;
  GameBoard newPuzzleBoard{BoardPreset::ImportCreate};

  LeaveFixture() {
    PartsOf(game).settings = &store;
    PlayPuzzle(game, kPuzzle, kSolution, OperationMode::PencilAndPaper);
    SaveCurrentBoard(game, "saved", 2);
    prompt.files = {PartsOf(game).dataFolder + "replay/r.vxr"};
    SaveReplay(game);
    LoadGridFromText(newPuzzleBoard, kPuzzle);
    Move();
  }
  void Move() {
    game.SelectDigit(4);
    game.ClickCell(1, 3, MouseButton::Left);
  }
  bool HasMove() const { return game.board().cell(1, 3).digits == "4"; }
};

struct Trigger {
  const char* name;
  std::function<void(LeaveFixture&)> run;
};

const Trigger kTriggers[] = {
    {"level_flag", [](LeaveFixture& f) { f.game.StartNewGame(0); }},
    {"saved_game", [](LeaveFixture& f) { OpenSavedGame(f.game, "saved"); }},
    {"replay",
     [](LeaveFixture& f) {
       f.prompt.files = {PartsOf(f.game).dataFolder + "replay/r.vxr"};
       LoadReplay(f.game);
     }},
    {"import_or_create", [](LeaveFixture& f) { PlayNewPuzzle(f.game, f.newPuzzleBoard); }},
};

class LeaveGame : public ::testing::TestWithParam<Trigger> {};

TEST_P(LeaveGame, NoKeepsTheGameAndYesLeavesIt) {
  LeaveFixture f;
  const std::vector<std::string> history = PartsOf(f.game).history.steps();
  GetParam().run(f);
  ASSERT_EQ(f.prompt.questions.size(), 1u);
  EXPECT_EQ(f.prompt.questions[0], kLeaveQuestion);
  EXPECT_EQ(PartsOf(f.game).history.steps(), history);
  EXPECT_TRUE(f.HasMove());

  f.prompt.answers = {true};
  GetParam().run(f);
  EXPECT_FALSE(f.HasMove());
  EXPECT_TRUE(f.store.values.empty());  // nothing remembered without the tick
}

INSTANTIATE_TEST_SUITE_P(Commands, LeaveGame, ::testing::ValuesIn(kTriggers),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(LeaveGameQuestion, DontAskAgainIsRememberedOnlyWithYes) {
  LeaveFixture f;
  // A No with the box ticked keeps the game and the question.
  f.prompt.dontAskAgain = {true};
  f.game.StartNewGame(1);
  EXPECT_TRUE(f.HasMove());
  EXPECT_TRUE(f.store.values.empty());

  f.prompt.answers = {true};
  f.prompt.dontAskAgain = {true};
  f.game.StartNewGame(1);
  EXPECT_EQ(f.store.values[play_settings::kLeaveWithoutAsking], "1");
  EXPECT_EQ(f.prompt.captions.back(), "Don't ask again");

  // From now on the next game starts without a word, in a later run too.
  LeaveFixture later;
  later.store.values = f.store.values;
  later.game.StartNewGame(2);
  EXPECT_TRUE(later.prompt.questions.empty());
  EXPECT_EQ(PartsOf(later.game).board.level, 2);
}

TEST(LeaveGameQuestion, NotAskedWithoutMovesOrAfterTheSolve) {
  LeaveFixture f;
  f.game.StartNewGame(0);
  f.prompt.answers = {true};
  f.game.StartNewGame(0);  // left with a Yes
  f.prompt.questions.clear();
  f.game.StartNewGame(1);  // a fresh game has no move yet
  EXPECT_TRUE(f.prompt.questions.empty());
  EXPECT_EQ(PartsOf(f.game).board.level, 1);

  // A solved game is done: nothing to lose.
  LeaveFixture solved;
  ForEachCell(PartsOf(solved.game).board, [](int r, int c, BoardCell& cell) {
    if (cell.state != CellState::Open) return;
    cell.state = CellState::BigNumber;
    cell.digits = SolutionDigit(r, c);
  });
  solved.game.RefreshBoard();
  solved.game.RecordStep();
  solved.game.StartNewGame(3);
  EXPECT_TRUE(solved.prompt.questions.empty());
  EXPECT_EQ(PartsOf(solved.game).board.level, 3);
}

}  // namespace
}  // namespace vexlo::testing
