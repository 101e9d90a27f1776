#pragma once
// The game clock: elapsed milliseconds shown as hours, minutes and seconds. The clock does not
// count by itself; the owner's timer calls Tick, which adds the nominal interval, so late or
// lost timer events are not made up.

#include <cstdint>
#include <functional>
#include <string>

namespace vexlo {

class GameClock {
 public:
  // The clock stops at 9999:59:59, far beyond any game, so that adding a tick can never
  // overflow whatever a file set it to.
  static constexpr std::int64_t kMaxMilliseconds = (9999LL * 3600 + 3599) * 1000;

  bool running = false;
  int tickMs = 100;               // milliseconds per tick
  std::function<void()> onTimer;  // called by Fire, the owner's timer event

  std::int64_t Milliseconds() const { return ms_; }
  // Held to 0..kMaxMilliseconds.
  void SetMilliseconds(std::int64_t ms);
  const std::string& caption() const { return caption_; }

  void Tick() { SetMilliseconds(ms_ + tickMs); }
  void Fire() const {
    if (onTimer) onTimer();
  }

  // "h:mm:ss"; a negative count shows as 0:00:00.
  static std::string TimeText(std::int64_t seconds);

 private:
  std::int64_t ms_ = 0;
  std::string caption_ = "0:00:00";
};

}  // namespace vexlo
