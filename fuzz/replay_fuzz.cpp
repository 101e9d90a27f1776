// Replay files and the last game, from the bytes on disk to the board: the reader refuses or
// accepts the whole file; an accepted file goes on a game, and the game written back as a
// replay is accepted again with the same history. The lines read are written back and read
// again unchanged, whatever byte-order marks the file began with.
#include <vector>

#include "fuzz_check.h"
#include "silent_prompt.h"
#include "game/game.h"
#include "game/replay_commands.h"
#include "storage/replay_file.h"
#include "storage/text_file.h"

using namespace vexlo;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::vector<std::string> lines = SplitLines(DecodeTextBytes(fuzz::AsText(data, size)));
  FUZZ_CHECK(SplitLines(DecodeTextBytes(JoinLinesCrLf(lines))) == lines);

  const ReplayParseResult parsed = ParseReplay(lines);
  if (!parsed) {
    FUZZ_CHECK(!parsed.error.empty());
    return 0;
  }
  FUZZ_CHECK(!parsed.replay.steps.empty());

  fuzz::SilentPrompt prompt;
  Game game(prompt, [](std::string_view) { return std::string(); });
  ApplyReplay(game, parsed.replay);
  const ReplayData current = CurrentReplay(game);
  FUZZ_CHECK(current.steps == parsed.replay.steps);
  const ReplayParseResult again = ParseReplay(BuildReplayLines(current));
  FUZZ_CHECK(again && again.replay.steps == current.steps);
  return 0;
}
