/*
 * Runs rate: each puzzle line goes through ForEachRatedPuzzle and is printed as the default report
 * line or through --format, which is read once before any input.
 */
#include <ostream>
#include <variant>

#include "cli/commands.h"
#include "cli/rate_format.h"
#include "cli/rating_lines.h"

namespace vexlo::cli {

int RunRate(CommandLine& line) {
  RatingRun run;
  std::string formatText;
  DeclareRatingOptions(line, run, false);
  line.Text("--format", formatText);
  if (const auto exit = line.Parse()) return *exit;
  if (formatText.empty()) {
    return ForEachRatedPuzzle(run, [](const hints::PuzzleRating& rating, std::ostream& out) {
      out << hints::ReportLine(rating) << '\n';
    });
  }
  auto format = RateFormat::Read(formatText);
  if (const auto* problem = std::get_if<std::string>(&format)) {
    return line.UsageError("--format: " + *problem);
  }
  // The printer runs on worker threads and reads format by reference; Apply is const and format is
  // not changed after this point.
  return ForEachRatedPuzzle(run, [&format](const hints::PuzzleRating& rating, std::ostream& out) {
    out << std::get<RateFormat>(format).Apply(rating) << '\n';
  });
}

}  // namespace vexlo::cli
