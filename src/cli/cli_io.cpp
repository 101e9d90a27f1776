/*
 * Reads command input and reports problems on standard error for the vexlo-cli commands. ReadInput
 * takes a file or standard input whole. ForEachLine streams it through LineReader: it trims each
 * line's end, skips empty lines, and folds the handler's answers into an exit status. FirstLine is
 * built on ForEachLine. PuzzleLineProblem and PuzzleText both trim with TrimText and count UTF-8
 * characters, not bytes, so a line that passes the check yields exactly one byte per cell.
 */
#include "cli/cli_io.h"

#include <cstdio>
#include <fstream>
#include <iostream>

#include "core/escaped_text.h"
#include "cli/line_reader.h"
#include "core/grid.h"
#include "storage/text_file.h"
#include "storage/utf8.h"

namespace vexlo::cli {
namespace {

// The cast matters: with a signed char, a UTF-8 byte such as 0xA0 would compare below ' ' and be
// cut off. Every byte at or below space goes, tabs, CR and control characters included.
std::string_view TrimEnd(std::string_view s) {
  while (!s.empty() && static_cast<unsigned char>(s.back()) <= ' ') s.remove_suffix(1);
  return s;
}

}  // namespace

std::optional<std::string> ReadInput(const std::string& file) {
  std::optional<std::string> bytes;
  if (file == "-") {
    bytes = ReadAllBytes(std::cin);
    // Standard input goes through stdio, which reports a failed read as an end of file.
    if (std::ferror(stdin)) bytes.reset();
  } else if (std::ifstream in(file, std::ios::binary); in) {
    bytes = ReadAllBytes(in);
  }
  if (!bytes) ReportUnreadable(file);
  return bytes;
}

void ReportUnreadable(const std::string& file) {
  std::cerr << "vexlo-cli: cannot read " << (file == "-" ? "standard input" : EscapeForMessage(file))
            << "\n";
}

std::string_view TrimLineEnd(std::string_view line) { return TrimEnd(line); }

int ForEachLine(const std::string& file, const LineHandler& handle) {
  LineReader reader(file);
  int status = kExitOk;
  int number = 0;
  // What is answered goes out before waiting for more input: a pipe gets each answer at once.
  for (std::cout.flush(); const auto whole = reader.Next(); std::cout.flush()) {
    const std::string_view line = TrimEnd(*whole);
    // Empty lines are counted too, so a reported number matches the line in the file.
    ++number;
    // One malformed line sets status 1, but the remaining lines are still handled.
    if (!line.empty() && !handle(number, line)) status = kExitBadInput;
  }
  // A failed read outranks the handler's results, after the lines read so far have been handled.
  if (reader.Failed()) {
    ReportUnreadable(file);
    return kExitBadInput;
  }
  return status;
}

std::optional<std::string> FirstLine(const std::string& file) {
  std::optional<std::string> first;
  // The handler keeps returning true, so the whole input is read even after the first line is
  // taken.
  const int status = ForEachLine(file, [&](int, std::string_view line) {
    if (!first) first = std::string(line);
    return true;
  });
  // When the input could not be read, ForEachLine has already reported it; this message is only
  // for readable input without a non-empty line.
  if (!first && status == kExitOk) std::cerr << "vexlo-cli: no input line\n";
  return first;
}

void ReportBadLine(int lineNumber, std::string_view problem) {
  std::cerr << "vexlo-cli: line " << lineNumber << ": " << problem << "\n";
}

std::optional<std::string> PuzzleFromLine(int lineNumber, std::string_view line) {
  const std::string problem = PuzzleLineProblem(line);
  if (!problem.empty()) {
    ReportBadLine(lineNumber, problem);
    return std::nullopt;
  }
  return PuzzleText(line);
}

std::string PuzzleText(std::string_view line) {
  std::string text;
  for (const char32_t ch : Utf8ToUtf32(TrimText(line))) {
    // Each character beyond ASCII becomes one '.', so 81 characters give 81 bytes whatever their
    // UTF-8 lengths.
    text += ch < 0x80 ? static_cast<char>(ch) : '.';
  }
  return text;
}

std::string PuzzleLineProblem(std::string_view line) {
  const std::size_t length = Utf8Length(TrimText(line));
  if (length == static_cast<std::size_t>(kCellCount)) return {};
  return "expected 81 characters, found " + std::to_string(length);
}

}  // namespace vexlo::cli
