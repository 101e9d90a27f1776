/*
 * Clamps the stored milliseconds and rebuilds the caption from the whole seconds they hold.
 */
#include "board/game_clock.h"

#include <algorithm>

namespace vexlo {

void GameClock::SetMilliseconds(std::int64_t ms) {
  ms_ = std::clamp<std::int64_t>(ms, 0, kMaxMilliseconds);
  caption_ = TimeText(ms_ / 1000);
}

std::string GameClock::TimeText(std::int64_t seconds) {
  if (seconds < 0) seconds = 0;
  auto twoDigits = [](std::int64_t n) { return (n < 10 ? "0" : "") + std::to_string(n); };
  // 3725 seconds give "1:02:05"; the hours are not padded.
  return std::to_string(seconds / 3600) + ":" + twoDigits(seconds % 3600 / 60) + ":" +
         twoDigits(seconds % 60);
}

}  // namespace vexlo
