/*
 * Converts the parts of a game that the last-game file leaves out into the lines of the extra
 * file, and back again. CaptureSession copies the clock, mode, digit buttons and colour marks from
 * a Game into a GameSession. BuildSessionLines writes that session as a header, game, clock and
 * mode lines, and one mark line per mark. ParseSessionLines checks such lines and reads them back.
 * RestoreSession writes a session into the game's parts and redraws. LastGameFingerprint hashes
 * the last-game lines for the game line.
 */
#include "game/last_game_session.h"

#include <cstdio>
#include <sstream>

#include "board/game_clock.h"
#include "game/game.h"
#include "game/game_parts.h"
#include "storage/text_file.h"

namespace vexlo {

namespace {

// ParseSessionLines rejects any text whose first line differs from this, so changing it makes
// every existing extra file unreadable.
constexpr const char* kHeader = "vexlo-session 1";

struct ModeName {
  OperationMode mode;
  const char* name;
};
// One table serves both directions, NameOf for writing and ModeNamed for reading, so renaming an
// entry stops files written with the old name from parsing.
constexpr ModeName kModeNames[] = {{OperationMode::PencilAndPaper, "pencil"},
                                   {OperationMode::PartCandidates, "part"},
                                   {OperationMode::AllCandidates, "all"}};

const char* NameOf(OperationMode mode) {
  for (const ModeName& entry : kModeNames) {
    if (entry.mode == mode) return entry.name;
  }
  // A mode missing from the table is written as the first entry's name, so the mode line still
  // parses back.
  return kModeNames[0].name;
}

std::optional<OperationMode> ModeNamed(const std::string& name) {
  for (const ModeName& entry : kModeNames) {
    if (name == entry.name) return entry.mode;
  }
  return std::nullopt;
}

bool IsFlag(int value) { return value == 0 || value == 1; }

// An empty field, which a mode line that ends early leaves behind, is refused like any character
// outside 1..9.
bool ValidDigits(const std::string& digits) {
  if (digits == "-") return true;
  for (char ch : digits) {
    if (ch < '1' || ch > '9') return false;
  }
  return !digits.empty();
}

}  // namespace

// The bytes are hashed exactly as JoinLinesCrLf joins them, starting from the FNV-1a 64-bit offset
// basis and multiplying by its prime after each XOR, so any change to the text, its line order or
// its line breaks changes the input.
std::uint64_t LastGameFingerprint(const std::vector<std::string>& lastGameLines) {
  std::uint64_t hash = 14695981039346656037ULL;
  for (unsigned char byte : JoinLinesCrLf(lastGameLines)) {
    hash ^= byte;
    hash *= 1099511628211ULL;
  }
  return hash;
}

std::vector<std::string> BuildSessionLines(const GameSession& session) {
  // Sixteen hex digits plus the terminating null. "%016llx" pads with zeros, which gives the exact
  // lowercase 16 digits that ParseSessionLines demands.
  char fingerprint[17];
  std::snprintf(fingerprint, sizeof fingerprint, "%016llx",
                static_cast<unsigned long long>(session.fingerprint));
  // An empty downDigits is written as "-", because an empty field would leave the mode line one
  // token short.
  std::vector<std::string> lines = {kHeader, std::string("game ") + fingerprint,
                                    "clock " + std::to_string(session.clockMs) + " " +
                                        (session.clockRunning ? "1" : "0") + " " +
                                        (session.timedFromStart ? "1" : "0"),
                                    std::string("mode ") + NameOf(session.mode) + " " +
                                        (session.downDigits.empty() ? "-" : session.downDigits) +
                                        " " + (session.autoUpdateChecked ? "1" : "0")};
  for (const ColorMarkEntry& mark : session.marks) {
    lines.push_back("mark " + std::to_string(mark.row) + " " + std::to_string(mark.col) + " " +
                    std::to_string(mark.part) + " " + std::to_string(mark.color));
  }
  return lines;
}

std::optional<GameSession> ParseSessionLines(const std::vector<std::string>& lines) {
  if (lines.empty() || lines[0] != kHeader) return std::nullopt;
  GameSession session;
  bool hasGame = false, hasClock = false, hasMode = false;
  // Empty lines and lines of an unknown kind fall through every branch and are skipped. A repeated
  // kind overwrites the earlier values, except marks, which accumulate.
  for (std::size_t i = 1; i < lines.size(); ++i) {
    std::istringstream in(lines[i]);
    std::string kind;
    in >> kind;
    if (kind == "game") {
      std::string hex;
      in >> hex;
      // The format is checked before std::stoull runs, so stoull never sees a non-hex string.
      if (hex.size() != 16 || hex.find_first_not_of("0123456789abcdef") != std::string::npos) {
        return std::nullopt;
      }
      session.fingerprint = std::stoull(hex, nullptr, 16);
      hasGame = true;
    } else if (kind == "clock") {
      int running = -1, timed = -1;
      // A failed read or a value out of range rejects the whole text, not just this line.
      if (!(in >> session.clockMs >> running >> timed) || session.clockMs < 0 ||
          session.clockMs > GameClock::kMaxMilliseconds || !IsFlag(running) || !IsFlag(timed)) {
        return std::nullopt;
      }
      session.clockRunning = running == 1;
      session.timedFromStart = timed == 1;
      hasClock = true;
    } else if (kind == "mode") {
      std::string name, digits;
      int autoUpdate = -1;
      in >> name >> digits >> autoUpdate;
      const std::optional<OperationMode> mode = ModeNamed(name);
      // Digit order and repeats are not checked: "31" passes and is pressed as 3, then 1.
      if (!mode || !ValidDigits(digits) || !IsFlag(autoUpdate)) return std::nullopt;
      session.mode = *mode;
      session.downDigits = digits == "-" ? "" : digits;
      session.autoUpdateChecked = autoUpdate == 1;
      hasMode = true;
    } else if (kind == "mark") {
      ColorMarkEntry mark;
      long long color = -1;
      // The colour is read as long long so that a negative or too-large value is caught before the
      // cast to Color.
      if (!(in >> mark.row >> mark.col >> mark.part >> color) || mark.row < 1 || mark.row > 9 ||
          mark.col < 1 || mark.col > 9 || mark.part < 0 || mark.part > 9 || color < 0 ||
          color > 0xFFFFFFFFLL) {
        return std::nullopt;
      }
      mark.color = static_cast<Color>(color);
      session.marks.push_back(mark);
    }
  }
  // Mark lines may be absent, since a board without marks writes none, but the game, clock and
  // mode lines are required.
  if (!hasGame || !hasClock || !hasMode) return std::nullopt;
  return session;
}

GameSession CaptureSession(const Game& game, std::uint64_t fingerprint) {
  GameSession session;
  session.fingerprint = fingerprint;
  session.clockMs = game.clock().Milliseconds();
  session.clockRunning = game.clock().running;
  session.timedFromStart = game.timedFromStart();
  session.mode = game.mode();
  session.downDigits = game.digits().DownDigits();
  session.autoUpdateChecked = game.autoUpdateCandidates().checked;
  // Visits all 810 slots (81 cells times parts 0..9), so marks come out row by row, column by
  // column, part by part.
  for (int row = 1; row <= 9; ++row) {
    for (int col = 1; col <= 9; ++col) {
      for (int part = 0; part <= 9; ++part) {
        const Color color = game.marking().marks.at(row, col, part);
        if (color != ColorMarks::kNoMark) session.marks.push_back({row, col, part, color});
      }
    }
  }
  return session;
}

void RestoreSession(Game& game, const GameSession& session) {
  PartsOf(game).clock.SetMilliseconds(session.clockMs);
  PartsOf(game).clock.running = session.clockRunning;
  PartsOf(game).timedFromStart = session.timedFromStart;
  // The board already holds what the player saw; the mode only decides how it is drawn.
  PartsOf(game).mode = session.mode;
  // Every digit is released before the saved ones are pressed, and 1 is pressed if none was saved.
  // A "-" field therefore ends with only 1 down.
  PartsOf(game).digits.ReleaseAll();
  for (char ch : session.downDigits) PartsOf(game).digits.Press(ch - '0');
  if (!PartsOf(game).digits.AnyDown()) PartsOf(game).digits.Press(1);
  PartsOf(game).digits.exclusive = session.mode != OperationMode::PartCandidates;
  PartsOf(game).autoUpdateCandidates = {session.autoUpdateChecked,
                                        session.mode != OperationMode::PencilAndPaper};
  // Clearing first makes sure a slot with no saved mark loses any colour left from before.
  PartsOf(game).marking.marks.Clear();
  for (const ColorMarkEntry& mark : session.marks) {
    PartsOf(game).marking.marks.at(mark.row, mark.col, mark.part) = mark.color;
  }
  game.RepaintForMode();
}

}  // namespace vexlo
