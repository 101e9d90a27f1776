#include "cli/cli_io.h"

#include <cstdio>
#include <fstream>
#include <iostream>

#include "core/grid.h"
#include "storage/text_file.h"

namespace vexlo::cli {
namespace {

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
  if (!bytes)
    std::cerr << "vexlo-cli: cannot read " << (file == "-" ? "standard input" : file) << "\n";
  return bytes;
}

int ForEachLine(const std::string& file, const LineHandler& handle) {
  const std::optional<std::string> text = ReadInput(file);
  if (!text) return kExitBadInput;
  int status = kExitOk;
  int number = 0;
  std::string_view rest = *text;
  while (!rest.empty()) {
    const std::size_t end = rest.find('\n');
    const std::string_view line = TrimEnd(rest.substr(0, end));
    ++number;
    if (!line.empty() && !handle(number, line)) status = kExitBadInput;
    if (end == std::string_view::npos) break;
    rest.remove_prefix(end + 1);
  }
  return status;
}

std::optional<std::string> FirstLine(const std::string& file) {
  std::optional<std::string> first;
  const int status = ForEachLine(file, [&](int, std::string_view line) {
    if (!first) first = std::string(line);
    return true;
  });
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
  return std::string(TrimText(line));
}

std::string PuzzleLineProblem(std::string_view line) {
  const std::size_t length = TrimText(line).size();
  if (length == static_cast<std::size_t>(kCellCount)) return {};
  return "expected 81 characters, found " + std::to_string(length);
}

}  // namespace vexlo::cli
