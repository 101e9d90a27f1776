/*
 * These tests cover GameClock's time formatting, its clamping to the range from 0 to
 * kMaxMilliseconds, and the timer path in which Fire, while running, calls onTimer, which here
 * calls Tick.
 */
#include <gtest/gtest.h>

#include <cstdint>

#include "board/game_clock.h"

namespace vexlo {
namespace {

TEST(GameClockTest, TimeTextShowsHoursThenTwoDigitMinutesAndSeconds) {
  const struct {
    std::int64_t seconds;
    const char* text;
  } cases[] = {{0, "0:00:00"},      {59, "0:00:59"},   {60, "0:01:00"},
               {69, "0:01:09"},     {3599, "0:59:59"}, {3725, "1:02:05"},
               {36000, "10:00:00"}, {-5, "0:00:00"},   {360000, "100:00:00"}};
  // Hours are not padded and grow past two digits, while minutes and seconds are always two
  // digits. Negative input shows as zero.
  for (const auto& tc : cases) EXPECT_EQ(GameClock::TimeText(tc.seconds), tc.text) << tc.seconds;
}

TEST(GameClockTest, SettingMsSetsTheCaptionInWholeSeconds) {
  GameClock clock;
  EXPECT_EQ(clock.caption(), "0:00:00");
  // Milliseconds are truncated to whole seconds, not rounded: 999 shows 0 seconds, and 3725999
  // becomes 3725 seconds, or 1:02:05.
  clock.SetMilliseconds(999);
  EXPECT_EQ(clock.caption(), "0:00:00");
  clock.SetMilliseconds(1000);
  EXPECT_EQ(clock.caption(), "0:00:01");
  clock.SetMilliseconds(3725999);
  EXPECT_EQ(clock.caption(), "1:02:05");
}

TEST(GameClockTest, StopsAtItsLargestTimeWhateverItWasSetTo) {
  GameClock clock;
  // Any value above the maximum clamps to kMaxMilliseconds, which reads 9999:59:59, and a Tick at
  // the maximum does not advance.
  clock.SetMilliseconds(INT64_MAX);
  EXPECT_EQ(clock.Milliseconds(), GameClock::kMaxMilliseconds);
  clock.Tick();
  EXPECT_EQ(clock.Milliseconds(), GameClock::kMaxMilliseconds);
  EXPECT_EQ(clock.caption(), "9999:59:59");
  clock.SetMilliseconds(INT64_MIN);
  EXPECT_EQ(clock.Milliseconds(), 0);
}

TEST(GameClockTest, TicksAddTheIntervalAndStoppingKeepsTheTime) {
  GameClock clock;
  clock.tickMs = 100;
  clock.running = true;
  clock.onTimer = [&clock] { clock.Tick(); };
  // Each Fire ticks by tickMs, so ten fires at 100 ms make 1000 ms.
  for (int i = 0; i < 10; ++i) clock.Fire();
  EXPECT_EQ(clock.Milliseconds(), 1000);
  EXPECT_EQ(clock.caption(), "0:00:01");
  // Switching running off and on again keeps the accumulated time instead of resetting it.
  clock.running = false;
  clock.running = true;
  EXPECT_EQ(clock.Milliseconds(), 1000);
}

}  // namespace
}  // namespace vexlo
