#include <gtest/gtest.h>

#include "board/game_clock.h"

namespace vexlo {
namespace {

TEST(GameClockTest, TimeTextHasNoLeadingZeros) {
  const struct {
    std::int64_t seconds;
    const char* text;
  } cases[] = {{0, "0:0:0"},    {59, "0:0:59"},    {60, "0:1:0"}, {3599, "0:59:59"},
               {3725, "1:2:5"}, {36000, "10:0:0"}, {-5, "0:0:0"}, {360000, "100:0:0"}};
  for (const auto& tc : cases) EXPECT_EQ(GameClock::TimeText(tc.seconds), tc.text) << tc.seconds;
}

TEST(GameClockTest, SettingMsSetsTheCaptionInWholeSeconds) {
  GameClock clock;
  EXPECT_EQ(clock.caption(), "0:0:0");
  clock.SetMilliseconds(999);
  EXPECT_EQ(clock.caption(), "0:0:0");
  clock.SetMilliseconds(1000);
  EXPECT_EQ(clock.caption(), "0:0:1");
  clock.SetMilliseconds(3725999);
  EXPECT_EQ(clock.caption(), "1:2:5");
}

TEST(GameClockTest, TicksAddTheIntervalAndStoppingKeepsTheTime) {
  GameClock clock;
  clock.tickMs = 100;
  clock.running = true;
  clock.onTimer = [&clock] { clock.Tick(); };
  for (int i = 0; i < 10; ++i) clock.Fire();
  EXPECT_EQ(clock.Milliseconds(), 1000);
  EXPECT_EQ(clock.caption(), "0:0:1");
  clock.running = false;
  clock.running = true;
  EXPECT_EQ(clock.Milliseconds(), 1000);
}

}  // namespace
}  // namespace vexlo
