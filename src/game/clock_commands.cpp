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
  if (!paused && (!boardEnabled || !clock.running)) return;
  paused = !paused;
  if (paused) CloseTile();
}

void Game::SetMinimised(bool isMinimised) { minimised = isMinimised; }

LevelStatistics ReadLevelStatistics(const KeyValueStore& store, int level) {
  return {static_cast<int>(StoredNumber(store, play_settings::SolvedCountKey(level))),
          StoredNumber(store, play_settings::BestTimeKey(level))};
}

void Game::RecordSolvedGame(std::string& message) {
  const std::int64_t ms = clock.Milliseconds();
  message += "\n" + LangText("msg_solved_time") + " " + GameClock::TimeText(ms / 1000);
  const int level = board.level;
  if (!timedFromStart || settings == nullptr || level < 0 || level > 4) return;
  const LevelStatistics before = ReadLevelStatistics(*settings, level);
  const bool newBest = before.bestMs == 0 || ms < before.bestMs;
  settings->Write({{play_settings::SolvedCountKey(level), std::to_string(before.solved + 1)},
                   {play_settings::BestTimeKey(level),
                    std::to_string(newBest ? std::max<std::int64_t>(ms, 1) : before.bestMs)}});
  message += "\n" + (newBest ? LangText("msg_new_best")
                             : LangText("msg_best_time") + " " +
                                   GameClock::TimeText(before.bestMs / 1000));
  timedFromStart = false;  // one game counts once
}

}  // namespace vexlo
