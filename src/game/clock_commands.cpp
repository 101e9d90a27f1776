// The clock as the player controls it (pause, a minimised window) and the statistics a solved
// game adds to.
#include <algorithm>

#include "game/game.h"
#include "game/play_settings.h"

namespace vexlo {

namespace {

std::int64_t StoredNumber(const KeyValueStore& store, const std::string& name) {
  const std::optional<std::string> text = store.Read(name);
  if (!text || text->empty() || text->size() > 18 ||
      text->find_first_not_of("0123456789") != std::string::npos) {
    return 0;
  }
  return std::stoll(*text);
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
  return {static_cast<int>(StoredNumber(store, play_settings::SolvedCountKey(level))),
          StoredNumber(store, play_settings::BestTimeKey(level))};
}

void Game::RecordSolvedGame(std::string& message) {
  const std::int64_t ms = clock_.Milliseconds();
  message += "\n" + LangText("msg_solved_time") + " " + GameClock::TimeText(ms / 1000);
  const int level = board_.level;
  if (!timedFromStart_ || settings_ == nullptr || level < 0 || level > 4) return;
  const LevelStatistics before = ReadLevelStatistics(*settings_, level);
  const bool newBest = before.bestMs == 0 || ms < before.bestMs;
  settings_->Write({{play_settings::SolvedCountKey(level), std::to_string(before.solved + 1)},
                    {play_settings::BestTimeKey(level),
                     std::to_string(newBest ? std::max<std::int64_t>(ms, 1) : before.bestMs)}});
  message += "\n" + (newBest ? LangText("msg_new_best")
                             : LangText("msg_best_time") + " " +
                                   GameClock::TimeText(before.bestMs / 1000));
  timedFromStart_ = false;  // one game counts once
}

}  // namespace vexlo
