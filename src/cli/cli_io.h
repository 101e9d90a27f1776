#pragma once
// Input and error reporting shared by the vexlo-cli commands.

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace vexlo::cli {

inline constexpr int kExitOk = 0;
inline constexpr int kExitBadInput = 1;  // a malformed line or an unreadable file
inline constexpr int kExitUsage = 2;

// The whole of FILE, or of standard input for "-". nullopt (and a message on standard
// error) when the file cannot be read.
std::optional<std::string> ReadInput(const std::string& file);

// "vexlo-cli: cannot read FILE" on standard error.
void ReportUnreadable(const std::string& file);

// A line without its trailing white space (and control characters).
std::string_view TrimLineEnd(std::string_view line);

// Calls `handle` for every non-empty line of FILE as it arrives (LineReader), with its 1-based
// line number and the line without its trailing white space; standard output is flushed
// before waiting for the next line. `handle` returns false for a malformed line after
// reporting it with ReportBadLine. Returns the exit status: 1 when the file could not be read
// or any line was malformed, else 0.
using LineHandler = std::function<bool(int lineNumber, std::string_view line)>;
int ForEachLine(const std::string& file, const LineHandler& handle);

// The first non-empty line of FILE, as ForEachLine trims it; nullopt when the file cannot
// be read or holds no such line (both reported on standard error).
std::optional<std::string> FirstLine(const std::string& file);

// "vexlo-cli: line N: <problem>" on standard error.
void ReportBadLine(int lineNumber, std::string_view problem);

// The puzzle text of a line (PuzzleText); reports and returns nullopt when the line does not
// hold 81 characters.
std::optional<std::string> PuzzleFromLine(int lineNumber, std::string_view line);

// A line trimmed at both ends, one byte per character: a character beyond ASCII (a typed
// middle dot, a full-width question mark) becomes "." and counts as a blank like any other.
std::string PuzzleText(std::string_view line);

// What is wrong with a puzzle line, or "" when it is, trimmed at both ends, 81 characters
// (not bytes).
std::string PuzzleLineProblem(std::string_view line);

}  // namespace vexlo::cli
