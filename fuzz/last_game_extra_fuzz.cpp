// "lastgame.extra" as any bytes: a session is read or refused whole; one that is read holds
// only numbers in their ranges, is written and read back unchanged, and goes on a game whose
// clock then ticks without overflowing.
#include <vector>

#include "game/game_parts.h"
#include "fuzz_check.h"
#include "silent_prompt.h"
#include "game/game.h"
#include "game/last_game_session.h"
#include "storage/text_file.h"

using namespace vexlo;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::vector<std::string> lines = SplitLines(DecodeTextBytes(fuzz::AsText(data, size)));
  const std::optional<GameSession> session = ParseSessionLines(lines);
  if (!session) return 0;
  FUZZ_CHECK(session->clockMs >= 0 && session->clockMs <= GameClock::kMaxMilliseconds);
  for (const ColorMarkEntry& mark : session->marks) {
    FUZZ_CHECK(mark.row >= 1 && mark.row <= 9 && mark.col >= 1 && mark.col <= 9);
    FUZZ_CHECK(mark.part >= 0 && mark.part <= 9);
  }
  FUZZ_CHECK(ParseSessionLines(BuildSessionLines(*session)) == session);

  fuzz::SilentPrompt prompt;
  Game game(prompt, [](std::string_view) { return std::string(); });
  RestoreSession(game, *session);
  FUZZ_CHECK(PartsOf(game).clock.Milliseconds() == session->clockMs);
  PartsOf(game).clock.Tick();
  FUZZ_CHECK(PartsOf(game).clock.Milliseconds() >= session->clockMs);
  FUZZ_CHECK(PartsOf(game).clock.Milliseconds() <= GameClock::kMaxMilliseconds);
  return 0;
}
