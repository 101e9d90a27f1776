#include <ostream>

#include "cli/commands.h"
#include "cli/rating_lines.h"

namespace vexlo::cli {

int RunRate(CommandLine& line) {
  RatingRun run;
  DeclareRatingOptions(line, run, false);
  if (const auto exit = line.Parse()) return *exit;
  return ForEachRatedPuzzle(run, [](const hints::PuzzleRating& rating, std::ostream& out) {
    out << hints::ReportLine(rating) << '\n';
  });
}

}  // namespace vexlo::cli
