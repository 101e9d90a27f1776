/*
 * Recognises which of four puzzle text layouts the import editor holds and loads it onto a
 * GameBoard. DetectImportFormat tries the layouts in a fixed order, and ImportPuzzleText sends the
 * same lines to the matching loader. The three grid layouts are reduced to a string of up to 81
 * characters for LoadGrid, while the candidate grid is cut into digit groups by SplitDigitGroups.
 * Every loader ends with Touch, and ImportPuzzleText then runs FindConflict and PaintAllCands on
 * whatever the board holds. Text is handled as UTF-32, so every count is of characters.
 */
#include "storage/import_formats.h"

#include <algorithm>

#include "storage/board_state.h"
#include "storage/utf8.h"

namespace vexlo {

namespace {

// Zero is not a digit here, so a "0" in a grid becomes an open cell like any blank.
bool IsDigit(char32_t ch) { return ch >= U'1' && ch <= U'9'; }
// Every control character counts as white space, along with the blank.
bool IsWhite(char32_t ch) { return ch <= 32; }

// The editor's whole text: its lines joined by CR LF.
std::u32string WholeText(const std::vector<std::string>& lines) {
  std::u32string text;
  for (std::size_t index = 0; index < lines.size(); ++index) {
    // The Line81 test counts these CR LF pairs: nine rows of nine characters give 81 + 8 × 2 = 97
    // characters, so they fall through to NineRows instead.
    if (index > 0) text += U"\r\n";
    text += Utf8ToUtf32(lines[index]);
  }
  return text;
}

std::u32string Trimmed(const std::u32string& text) {
  const auto first = std::find_if_not(text.begin(), text.end(), IsWhite);
  const auto last = std::find_if_not(text.rbegin(), text.rend(), IsWhite).base();
  // A text that is all white space leaves first past last and yields an empty string.
  return first < last ? std::u32string(first, last) : std::u32string();
}

// All characters of all lines with white space left out.
std::u32string Joined(const std::vector<std::string>& lines) {
  std::u32string joined;
  for (const std::string& line : lines) {
    for (char32_t ch : Utf8ToUtf32(line)) {
      if (!IsWhite(ch)) joined += ch;
    }
  }
  return joined;
}

std::size_t DigitCount(const std::u32string& text) {
  return static_cast<std::size_t>(std::count_if(text.begin(), text.end(), IsDigit));
}

// The first character of `order` that occurs exactly `count` times in `text`, or 0.
template <std::size_t N>
char32_t BlankWithCount(const std::array<char32_t, N>& order, const std::u32string& text,
                        std::size_t count) {
  for (char32_t blank : order) {
    // In DetectImportFormat the count is 81 minus the digits. For example, 30 digits need a
    // character that occurs exactly 51 times, and the first such character in `order` wins even
    // when a later one also fits.
    if (static_cast<std::size_t>(std::count(text.begin(), text.end(), blank)) == count) {
      return blank;
    }
  }
  return 0;
}

void LoadGrid(GameBoard& board, std::u32string_view text) {
  for (int index = 0; index < 81; ++index) {
    BoardCell& cell = board.cell(index / 9 + 1, index % 9 + 1);
    const std::size_t at = static_cast<std::size_t>(index);
    // Cells past the end of a short text become open cells.
    if (at < text.size() && IsDigit(text[at])) {
      cell.state = CellState::BigNumber;
      cell.digits = std::string(1, static_cast<char>(text[at]));
    } else {
      cell.state = CellState::Open;
      cell.digits = "123456789";
    }
  }
  // This second pass runs only once all 81 cells hold their loaded state, so FreeDigits sees the
  // whole loaded grid rather than a partly loaded one.
  for (int row = 1; row <= 9; ++row) {
    for (int col = 1; col <= 9; ++col) {
      BoardCell& cell = board.cell(row, col);
      if (cell.state == CellState::Open) cell.digits = board.FreeDigits(row, col);
    }
  }
  board.Touch();
}

void LoadDecorated(GameBoard& board, const std::vector<std::string>& lines) {
  const std::u32string joined = Joined(lines);
  const std::size_t digits = DigitCount(joined);
  // Conversion uses its own order, which tries "~" before the full-width question mark, so the
  // character chosen here can differ from the one that recognised the text.
  const char32_t blank = BlankWithCount(kBlankConversionOrder, joined, 81 - digits);
  std::u32string kept;
  for (char32_t ch : joined) {
    // Everything except digits and the chosen blank is decoration and is dropped; for example,
    // "|1.2|" keeps "1.2".
    if (IsDigit(ch) || ch == blank) kept += ch;
  }
  LoadGrid(board, kept);
}

void LoadCandidateGrid(GameBoard& board, const std::vector<std::string>& lines) {
  const std::array<std::string, 81> groups = SplitDigitGroups(lines);
  for (int index = 0; index < 81; ++index) {
    BoardCell& cell = board.cell(index / 9 + 1, index % 9 + 1);
    // A group of hundreds of digits is no candidate set; cut, it still fits a board state.
    cell.digits = groups[static_cast<std::size_t>(index)].substr(0, kMaxCellTextBytes);
    // A group of one digit becomes a big number. An empty group, such as the cells after the last
    // group when there are fewer than 81 groups, leaves an open cell with no candidates.
    cell.state = cell.digits.size() == 1 ? CellState::BigNumber : CellState::Open;
  }
  board.Touch();
}

}  // namespace

ImportFormat DetectImportFormat(const std::vector<std::string>& lines) {
  // Line81 is tested first, so a single 81-character line is loaded as it stands even though it
  // also has 81 non-white characters.
  if (Trimmed(WholeText(lines)).size() == 81) return ImportFormat::Line81;
  const std::u32string joined = Joined(lines);
  if (joined.size() == 81) return ImportFormat::NineRows;
  const std::size_t digits = DigitCount(joined);
  // This test comes before Decorated, so the blank count below is only ever taken for 81 digits or
  // fewer.
  if (digits >= 82) return ImportFormat::CandidateGrid;
  if (BlankWithCount(kBlankRecognitionOrder, joined, 81 - digits) != 0) {
    return ImportFormat::Decorated;
  }
  return ImportFormat::Invalid;
}

void LoadGridFromText(GameBoard& board, std::string_view text) {
  // Unlike ImportPuzzleText, this runs neither FindConflict nor PaintAllCands.
  LoadGrid(board, Utf8ToUtf32(text));
}

std::array<std::string, 81> SplitDigitGroups(const std::vector<std::string>& lines) {
  // Every non-digit separates; runs of separators count once, and the ends carry none.
  std::vector<std::string> groups;
  std::string group;
  for (const std::string& line : lines) {
    // The '|' appended to each line closes a group at the line's end, so a group never runs across
    // two lines.
    for (char32_t ch : Utf8ToUtf32(line) + U'|') {
      if (IsDigit(ch)) {
        group += static_cast<char>(ch);
      } else if (!group.empty()) {
        groups.push_back(std::move(group));
        group.clear();
      }
    }
  }
  // Groups 1..80 fill cells 1..80; cell 81 takes group 81, or group 82 when the text holds
  // exactly 82 groups, or the last group when there are fewer than 81.
  std::array<std::string, 81> cells;
  // A text with no digits at all leaves all 81 texts empty.
  if (groups.empty()) return cells;
  const std::size_t count = groups.size();
  // With 5 groups, this loop copies groups 1 to 4 into cells 1 to 4, cells 5 to 80 stay empty, and
  // cell 81 takes group 5. With 82 groups, the loop fills all 81 cells and group 82 then replaces
  // cell 81.
  for (std::size_t index = 0; index + 1 < count && index < 81; ++index)
    cells[index] = groups[index];
  if (count <= 82) {
    cells[80] = groups[count - 1];
  }
  return cells;
}

void ClearImportBoard(GameBoard& board) {
  for (int row = 1; row <= 9; ++row) {
    for (int col = 1; col <= 9; ++col) {
      board.cell(row, col).state = CellState::Open;
      board.cell(row, col).digits = "123456789";
    }
  }
  board.PaintAllCands();
  board.FindConflict();
  board.Touch();
}

ImportFormat ImportPuzzleText(GameBoard& board, const std::vector<std::string>& lines) {
  const ImportFormat format = DetectImportFormat(lines);
  switch (format) {
    case ImportFormat::Line81:
      // Line81 loads the trimmed whole text, so every inner character, including any CR LF, takes
      // a cell.
      LoadGrid(board, Trimmed(WholeText(lines)));
      break;
    case ImportFormat::NineRows:
      LoadGrid(board, Joined(lines));
      break;
    case ImportFormat::Decorated:
      LoadDecorated(board, lines);
      break;
    case ImportFormat::CandidateGrid:
      LoadCandidateGrid(board, lines);
      break;
    case ImportFormat::Invalid:
      // An unrecognised text changes no cell, though FindConflict and PaintAllCands below still
      // run on the board as it was.
      break;
  }
  board.FindConflict();
  board.PaintAllCands();
  return format;
}

}  // namespace vexlo
