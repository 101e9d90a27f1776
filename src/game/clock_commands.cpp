// The clock as the player controls it (pause, a minimised window) and the statistics a solved
// game adds to.
#include <algorithm>
#include <charconv>

#include "game/game.h"
#include "game/play_settings.h"

namespace vexlo {

namespace {

// A number of 0..largest as the store holds it; anything else is damage and reads as 0.
std::int64_t StoredNumber(const KeyValueStore& store, const std::string& name,
                          std::int64_t largest) {
  const std::optional<std::string> text = store.Read(name);
  std::int64_t value = 0;
  if (!text || text->empty()) return 0;
  const auto [end, error] = std::from_chars(text->data(), text->data() + text->size(), value);
  if (error != std::errc() || end != text->data() + text->size() || value < 0 || value > largest) {
    return 0;
  }
  return value;
}

}  // namespace

void Game::TogglePause() {
  // Only a game whose clock runs can be paused; a paused one can always go on.
  if (!paused_ && (!boardEnabled_ || !clock_.running)) return;
  paused_ = !paused_;
  if (paused_) CloseTile();
}

void Game::SetMinimised(bool isMinimised) { minimised_ = isMinimised; }

LevelStatistics ReadLevelStatistics(const KeyValueStore& store, int level) {
  return {StoredNumber(store, play_settings::SolvedCountKey(level), LevelStatistics::kMaxSolved),
          StoredNumber(store, play_settings::BestTimeKey(level), GameClock::kMaxMilliseconds)};
}

void Game::RecordSolvedGame(std::string& message) {
  const std::int64_t ms = clock_.Milliseconds();
  message += "\n" + LangText("msg_solved_time") + " " + GameClock::TimeText(ms / 1000);
  const int level = board_.level;
  if (!timedFromStart_ || settings_ == nullptr || level < 0 || level > 4) return;
  const LevelStatistics before = ReadLevelStatistics(*settings_, level);
  const bool newBest = before.bestMs == 0 || ms < before.bestMs;
  const std::int64_t solved = std::min(before.solved + 1, LevelStatistics::kMaxSolved);
  settings_->Write({{play_settings::SolvedCountKey(level), std::to_string(solved)},
                   {play_settings::BestTimeKey(level),
                    std::to_string(newBest ? std::max<std::int64_t>(ms, 1) : before.bestMs)}});
  message += "\n" + (newBest ? LangText("msg_new_best")
                             : LangText("msg_best_time") + " " +
                                   GameClock::TimeText(before.bestMs / 1000));
  timedFromStart_ = false;  // one game counts once
}

}  // namespace vexlo
