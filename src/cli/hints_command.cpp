#include <ostream>
#include <string>

#include "cli/commands.h"
#include "cli/rating_lines.h"

namespace vexlo::cli {
namespace {

// A hint text on one line: each CR LF becomes the two characters "\n".
std::string OneLine(const std::string& text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text.compare(i, 2, "\r\n") == 0) {
      out += "\\n";
      ++i;
    } else {
      out += text[i];
    }
  }
  return out;
}

}  // namespace

int RunHints(CommandLine& line) {
  RatingRun run;
  DeclareRatingOptions(line, run, true);
  if (const auto exit = line.Parse()) return *exit;
  return ForEachRatedPuzzle(run, [](const hints::PuzzleRating& rating, std::ostream& out) {
    for (const hints::RatingStep& step : rating.steps) {
      out << OneLine(step.text) << '\t' << step.score << '\n';
    }
    out << "--\n";
  });
}

}  // namespace vexlo::cli
