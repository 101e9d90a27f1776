// The statistics values of the settings store as any text: a level's record reads as numbers
// in their ranges, and those numbers read back the same once written.
#include <algorithm>

#include "fuzz_check.h"
#include "game/game.h"
#include "game/play_settings.h"
#include "settings/memory_key_value_store.h"

using namespace vexlo;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // The input holds the solved count and the best time, split at the first NUL.
  const std::string_view text = fuzz::AsText(data, size);
  const std::size_t split = std::min(text.find('\0'), text.size());
  MemoryKeyValueStore store;
  store.values[play_settings::SolvedCountKey(2)] = std::string(text.substr(0, split));
  store.values[play_settings::BestTimeKey(2)] =
      std::string(split < text.size() ? text.substr(split + 1) : std::string_view());

  const LevelStatistics record = ReadLevelStatistics(store, 2);
  FUZZ_CHECK(record.solved >= 0 && record.solved <= LevelStatistics::kMaxSolved);
  FUZZ_CHECK(record.bestMs >= 0 && record.bestMs <= GameClock::kMaxMilliseconds);
  // What the reader gives is what it reads again once written.
  MemoryKeyValueStore again;
  again.values[play_settings::SolvedCountKey(2)] = std::to_string(record.solved);
  again.values[play_settings::BestTimeKey(2)] = std::to_string(record.bestMs);
  const LevelStatistics reread = ReadLevelStatistics(again, 2);
  FUZZ_CHECK(reread.solved == record.solved && reread.bestMs == record.bestMs);
  return 0;
}
