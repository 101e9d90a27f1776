/*
 * Keeps a games file as a list of text lines with one record per saved game: a "Name=" line, a
 * line with the level and solution, nine board lines of 10-character fields and two empty lines.
 * RecordSpans finds records by their Name lines, and every lookup, rename, delete and read goes
 * through it. Records are therefore addressed by name or by the 1-based number of their Name line.
 * ParseRecord is the single check of a record's contents, used by listing, reading and
 * GamesFileDamageOf. The editing functions change the line list in place.
 */
#include "storage/saved_games.h"

#include <algorithm>

#include "storage/text_file.h"

namespace vexlo {

namespace {

constexpr std::string_view kNamePrefix = "Name=";
constexpr std::size_t kFieldWidth = 10;

bool IsNameLine(const std::string& line) { return line.starts_with(kNamePrefix); }

std::string NameLine(std::string_view name) {
  std::string line(kNamePrefix);
  line += name;
  // A CR or LF in a name would split the Name line once the lines are written out, so both become
  // blanks.
  std::replace(line.begin(), line.end(), '\r', ' ');
  std::replace(line.begin(), line.end(), '\n', ' ');
  return line;
}

// The distinct digits of a cell in their own order.
std::string FieldDigits(const std::string& digits) {
  std::string result;
  for (char ch : digits) {
    // Digits outside 1 to 9 and repeats are dropped, and each first occurrence keeps its place, so
    // "3a13" gives "31". A field therefore never exceeds 1 + 9 characters.
    if (ch >= '1' && ch <= '9' && result.find(ch) == std::string::npos) result += ch;
  }
  return result;
}

std::string TrimBlanks(std::string_view text) {
  const std::size_t first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  const std::size_t last = text.find_last_not_of(' ');
  return std::string(text.substr(first, last - first + 1));
}

// [first, end) 0-based line indexes of every record.
struct Span {
  std::size_t first;
  std::size_t end;
};

std::vector<Span> RecordSpans(const std::vector<std::string>& lines) {
  std::vector<Span> spans;
  for (std::size_t index = 0; index < lines.size(); ++index) {
    if (!IsNameLine(lines[index])) continue;
    std::size_t end = index + 1;
    while (end < lines.size() && end - index < kGameRecordLines && !IsNameLine(lines[end])) ++end;
    spans.push_back({index, end});
  }
  return spans;
}

std::optional<Span> SpanOf(const std::vector<std::string>& lines, std::string_view name) {
  for (const Span& span : RecordSpans(lines)) {
    // When two records share a name, the first one wins.
    if (std::string_view(lines[span.first]).substr(kNamePrefix.size()) == name) return span;
  }
  return std::nullopt;
}

std::optional<SavedGame> ParseRecord(const std::vector<std::string>& lines, const Span& span) {
  // At least the Name line, the level line and the nine board lines are needed; the two trailing
  // empty lines are optional.
  if (span.end - span.first < 11) return std::nullopt;
  const std::string& levelLine = lines[span.first + 1];
  if (levelLine.empty() || levelLine[0] < '0' || levelLine[0] > '9') return std::nullopt;
  SavedGame game;
  game.level = levelLine[0] - '0';
  // The solution starts after the level digit and the blank, and is cut at 81 characters.
  if (levelLine.size() > 2) game.solution = levelLine.substr(2, 81);
  for (int row = 0; row < 9; ++row) {
    const std::string& line = lines[span.first + 2 + row];
    for (int col = 0; col < 9; ++col) {
      // Field col starts at col × 10, so column 2 (0-based) reads its state at offset 20 and its
      // digits from offsets 21 to 29.
      const std::size_t at = static_cast<std::size_t>(col) * kFieldWidth;
      if (at >= line.size() || line[at] < '1' || line[at] > '3') return std::nullopt;
      // Only the numerals 1 to 3 are accepted, and each is cast straight to CellState.
      game.states[row * 9 + col] = static_cast<CellState>(line[at] - '0');
      game.digits[row * 9 + col] =
          TrimBlanks(std::string_view(line).substr(at + 1, kFieldWidth - 1));
    }
  }
  return game;
}

}  // namespace

std::vector<std::string> BuildBoardLines(const GameBoard& board) {
  std::vector<std::string> lines;
  for (int row = 1; row <= 9; ++row) {
    std::string line;
    for (int col = 1; col <= 9; ++col) {
      const BoardCell& cell = board.cell(row, col);
      // substr keeps only the first character of the state number, so the state always fills
      // exactly one column.
      std::string field = std::to_string(static_cast<int>(cell.state)).substr(0, 1);
      field += FieldDigits(cell.digits);
      // With at most nine distinct digits the field is never longer than 10, so resize only pads
      // with blanks.
      field.resize(kFieldWidth, ' ');
      line += field;
    }
    lines.push_back(line);
  }
  lines.emplace_back();
  lines.emplace_back();
  return lines;
}

std::vector<std::string> BuildGameRecord(std::string_view name, int level,
                                         std::string_view solution, const GameBoard& board) {
  std::vector<std::string> record;
  record.push_back(NameLine(name));
  record.push_back(std::to_string(level) + " " + std::string(solution));
  for (std::string& line : BuildBoardLines(board)) record.push_back(std::move(line));
  return record;
}

std::vector<SavedGameEntry> ListSavedGames(const std::vector<std::string>& lines) {
  std::vector<SavedGameEntry> entries;
  for (const Span& span : RecordSpans(lines)) {
    SavedGameEntry entry;
    entry.name = lines[span.first].substr(kNamePrefix.size());
    entry.line = static_cast<int>(span.first) + 1;
    if (span.first + 1 < span.end) {
      // Unlike ParseRecord, this reads the level after trimming leading blanks, so a damaged
      // record may still show its level.
      const std::string level = TrimBlanks(lines[span.first + 1]);
      if (!level.empty() && level[0] >= '0' && level[0] <= '9') entry.level = level[0] - '0';
    }
    // A damaged record is still listed with its line number, so it can be found and deleted.
    entry.damaged = !ParseRecord(lines, span).has_value();
    entries.push_back(std::move(entry));
  }
  return entries;
}

int FindGame(const std::vector<std::string>& lines, std::string_view name) {
  const auto span = SpanOf(lines, name);
  return span ? static_cast<int>(span->first) + 1 : 0;
}

bool DeleteGame(std::vector<std::string>& lines, std::string_view name) {
  const auto span = SpanOf(lines, name);
  if (!span) return false;
  // This removes the whole span of the first record with that name, from its Name line through its
  // last line.
  lines.erase(lines.begin() + static_cast<std::ptrdiff_t>(span->first),
              lines.begin() + static_cast<std::ptrdiff_t>(span->end));
  return true;
}

void AppendGame(std::vector<std::string>& lines, std::string_view name, int level,
                std::string_view solution, const GameBoard& board) {
  // No check for an existing name is made here.
  for (std::string& line : BuildGameRecord(name, level, solution, board)) {
    lines.push_back(std::move(line));
  }
}

bool RenameGame(std::vector<std::string>& lines, std::string_view oldName,
                std::string_view newName) {
  const auto span = SpanOf(lines, oldName);
  // A name already in use is refused, so renaming a game to its own name fails as well.
  if (!span || FindGame(lines, newName) != 0) return false;
  lines[span->first] = NameLine(newName);
  return true;
}

std::optional<SavedGame> ReadSavedGame(const std::vector<std::string>& lines, int line) {
  for (const Span& span : RecordSpans(lines)) {
    // `line` must be the 1-based Name line number that ListSavedGames reports; any other number
    // gives nothing.
    if (static_cast<int>(span.first) + 1 == line) return ParseRecord(lines, span);
  }
  return std::nullopt;
}

GamesFileDamage GamesFileDamageOf(std::string_view bytes) {
  const std::vector<std::string> lines = SplitLines(DecodeTextBytes(bytes));
  // Bytes that do not survive decoding, splitting and rejoining with CR LF, for example LF-only
  // line ends, mark the file as Changed.
  if (JoinLinesCrLf(lines) != bytes) return GamesFileDamage::Changed;
  std::size_t covered = 0;  // lines before this one belong to a record or are empty
  for (const Span& span : RecordSpans(lines)) {
    // Any text between records or before the first one marks the file as KeptAsIs.
    for (std::size_t index = covered; index < span.first; ++index) {
      if (!lines[index].empty()) return GamesFileDamage::KeptAsIs;
    }
    if (!ParseRecord(lines, span)) return GamesFileDamage::KeptAsIs;
    covered = span.end;
  }
  // Lines after the last record, including any that follow its span, must be empty.
  for (std::size_t index = covered; index < lines.size(); ++index) {
    if (!lines[index].empty()) return GamesFileDamage::KeptAsIs;
  }
  return GamesFileDamage::None;
}

void ApplySavedGame(const SavedGame& game, GameBoard& board) {
  for (int index = 0; index < 81; ++index) {
    BoardCell& cell = board.cell(index / 9 + 1, index % 9 + 1);
    // The stored states and digits are copied as they are, and nothing is recomputed from the
    // other cells.
    cell.state = game.states[index];
    cell.digits = game.digits[index];
  }
  board.Touch();
}

}  // namespace vexlo
