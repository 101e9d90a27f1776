// Pause, a minimised window and the statistics a solved game adds to.
#include <gtest/gtest.h>

#include "game/board_walk.h"
#include "game/game_parts.h"
#include "game/play_settings.h"
#include "game_fixture.h"
#include "played_puzzle_fixture.h"
#include "settings/memory_key_value_store.h"

namespace vexlo::testing {
namespace {

// A Tough game of kPuzzle, timed from its start, one move from the end (A3 = 4).
struct SolveFixture : GameFixture {
  MemoryKeyValueStore store;
  SolveFixture() {
    PartsOf(game).settings = &store;
    PlayPuzzle(game, kPuzzle, kSolution, OperationMode::PencilAndPaper);
    PartsOf(game).board.level = 3;
    PartsOf(game).timedFromStart = true;
    PartsOf(game).clock.running = true;
    ForEachCell(PartsOf(game).board, [](int r, int c, BoardCell& cell) {
      if (cell.state != CellState::Open || (r == 1 && c == 3)) return;
      cell.state = CellState::BigNumber;
      cell.digits = SolutionDigit(r, c);
    });
  }
  void Solve(std::int64_t ms) {
    PartsOf(game).clock.SetMilliseconds(ms);
    game.SelectDigit(4);
    game.ClickCell(1, 3, MouseButton::Left);
  }
};

TEST(Pause, StopsTheClockOnlyOfARunningGame) {
  SolveFixture f;
  EXPECT_TRUE(f.game.ClockTicking());
  f.game.TogglePause();
  EXPECT_TRUE(PartsOf(f.game).paused);
  EXPECT_FALSE(f.game.ClockTicking());
  f.game.TogglePause();
  EXPECT_TRUE(f.game.ClockTicking());
  f.game.SetMinimised(true);
  EXPECT_FALSE(f.game.ClockTicking());
  f.game.SetMinimised(false);

  f.Solve(1000);  // a solved game's clock stands: nothing to pause
  f.game.TogglePause();
  EXPECT_FALSE(PartsOf(f.game).paused);
  GameFixture empty;  // nor before the first game
  empty.game.TogglePause();
  EXPECT_FALSE(PartsOf(empty.game).paused);
}

TEST(Statistics, ASolveCountsOnceAndTellsTheTimeAndANewBest) {
  SolveFixture first;
  first.Solve(125'000);
  EXPECT_EQ(first.prompt.messages.back(),
            "Puzzle solved\nTime: 0:02:05\nA new best time for this level!");
  first.game.ClickCell(1, 3, MouseButton::Left);  // solved again: the message only
  EXPECT_EQ(first.prompt.messages.back(), "Puzzle solved");
  EXPECT_EQ(first.store.values[play_settings::SolvedCountKey(3)], "1");
  EXPECT_EQ(first.store.values[play_settings::BestTimeKey(3)], "125000");

  SolveFixture slower;
  slower.store.values = first.store.values;
  slower.Solve(200'000);
  EXPECT_EQ(slower.prompt.messages.back(),
            "Puzzle solved\nTime: 0:03:20\nBest time for this level: 0:02:05");
  EXPECT_EQ(slower.store.values[play_settings::SolvedCountKey(3)], "2");
  EXPECT_EQ(slower.store.values[play_settings::BestTimeKey(3)], "125000");
  EXPECT_EQ(ReadLevelStatistics(slower.store, 3).solved, 2);
}

TEST(Statistics, OnlyGamesTimedFromTheirStartCount) {
  SolveFixture replayed;  // a replay or saved game starts its clock at zero half-way through
  PartsOf(replayed.game).timedFromStart = false;
  replayed.Solve(5000);
  EXPECT_EQ(replayed.prompt.messages.back(), "Puzzle solved\nTime: 0:00:05");
  EXPECT_TRUE(replayed.store.values.empty());

  SolveFixture unknown;  // a puzzle of one's own has no level to count for
  PartsOf(unknown.game).board.level = 5;
  unknown.Solve(5000);
  EXPECT_TRUE(unknown.store.values.empty());

  SolveFixture damaged;  // a value another tool wrote reads as none
  damaged.store.values[play_settings::BestTimeKey(3)] = "fast";
  damaged.Solve(9000);
  EXPECT_EQ(damaged.store.values[play_settings::BestTimeKey(3)], "9000");
}

// Counts of any size read as stored and go on counting; what is out of range reads as none.
TEST(Statistics, LargeCountsAreReadWholeAndNeverOverflow) {
  const struct {
    const char* solved;
    std::int64_t read;
    const char* afterASolve;
  } cases[] = {{"2147483647", 2147483647, "2147483648"},
               {"2808348671", 2808348671, "2808348672"},
               {"4294967295", 4294967295, "4294967296"},
               {"999999999999999999", 999999999999999999, "999999999999999999"},
               {"9223372036854775807", 0, "1"},
               {"-5", 0, "1"},
               {"12 ", 0, "1"}};
  for (const auto& c : cases) {
    SolveFixture f;
    f.store.values[play_settings::SolvedCountKey(3)] = c.solved;
    EXPECT_EQ(ReadLevelStatistics(f.store, 3).solved, c.read) << c.solved;
    f.Solve(9000);
    EXPECT_EQ(f.store.values[play_settings::SolvedCountKey(3)], c.afterASolve) << c.solved;
  }
  MemoryKeyValueStore store;  // a best time beyond the clock's largest is none
  store.values[play_settings::BestTimeKey(0)] = "9223372036854775807";
  EXPECT_EQ(ReadLevelStatistics(store, 0).bestMs, 0);
  store.values[play_settings::BestTimeKey(0)] = "35999999000";  // 9999:59:59
  EXPECT_EQ(ReadLevelStatistics(store, 0).bestMs, 35'999'999'000);
}

}  // namespace
}  // namespace vexlo::testing
