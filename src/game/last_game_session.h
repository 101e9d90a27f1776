#pragma once
// What the last-game file cannot hold: the clock, the operation mode with its digit buttons
// and the colour marks. They go into "lastgame.extra" beside "lastgame.dat", so that the
// replay layout of the last game stays as every reader knows it. The extra file names the
// last game it belongs to by a fingerprint of that file's text; a pair that does not match
// (a run killed between the two writes, an older program's last game) leaves the extra out.
//
//   vexlo-session 1
//   game <fingerprint, 16 hex digits>
//   clock <milliseconds 0..GameClock::kMaxMilliseconds> <running 0|1> <timed from the start 0|1>
//   mode <pencil|part|all> <digits down, or -> <auto update checked 0|1>
//   mark <row> <col> <part 0..9> <colour>      one line per mark
//
// Lines of other kinds are skipped, so a later program may add some.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "board/color.h"
#include "game/operation_mode.h"

namespace vexlo {

class Game;

inline constexpr const char* kLastGameExtraFile = "lastgame.extra";

struct ColorMarkEntry {
  int row = 1;
  int col = 1;
  int part = 0;  // 0 the cell, 1..9 a candidate panel
  Color color = 0;
  bool operator==(const ColorMarkEntry&) const = default;
};

struct GameSession {
  std::uint64_t fingerprint = 0;
  std::int64_t clockMs = 0;
  bool clockRunning = true;
  bool timedFromStart = false;
  OperationMode mode = OperationMode::PencilAndPaper;
  std::string downDigits;  // "1".."9" ascending
  bool autoUpdateChecked = true;
  std::vector<ColorMarkEntry> marks;
  bool operator==(const GameSession&) const = default;
};

// FNV-1a over the lines as written, CR LF after each.
std::uint64_t LastGameFingerprint(const std::vector<std::string>& lastGameLines);

std::vector<std::string> BuildSessionLines(const GameSession& session);
// Nothing for a text that is not a session of this kind, lacks one of its lines or holds a
// number out of its range.
std::optional<GameSession> ParseSessionLines(const std::vector<std::string>& lines);

GameSession CaptureSession(const Game& game, std::uint64_t fingerprint);
// Puts clock, mode, digit buttons and marks back and redraws the board for them.
void RestoreSession(Game& game, const GameSession& session);

}  // namespace vexlo
