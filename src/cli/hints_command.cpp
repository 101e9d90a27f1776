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

// The last line of a puzzle names how it ended instead of a technique.
std::string_view EndId(hints::EngineEnd end) {
  switch (end) {
    case hints::EngineEnd::Solved:
      return "solved";
    case hints::EngineEnd::Stuck:
      return "stuck";
    case hints::EngineEnd::NoSolution:
      return "no-solution";
    case hints::EngineEnd::Running:
      break;
  }
  return "running";
}

}  // namespace

int RunHints(CommandLine& line) {
  RatingRun run;
  DeclareRatingOptions(line, run, true);
  bool ids = false;
  line.Flag("--ids", ids);
  if (const auto exit = line.Parse()) return *exit;
  return ForEachRatedPuzzle(run, [ids](const hints::PuzzleRating& rating, std::ostream& out) {
    for (const hints::RatingStep& step : rating.steps) {
      out << OneLine(step.text) << '\t' << step.score;
      if (ids) out << '\t' << (step.technique.empty() ? EndId(rating.end) : step.technique);
      out << '\n';
    }
    out << "--\n";
  });
}

}  // namespace vexlo::cli
