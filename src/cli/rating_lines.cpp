#include "cli/rating_lines.h"

#include <memory>
#include <sstream>
#include <vector>

#include "cli/cli_args.h"
#include "cli/puzzle_lines.h"

namespace vexlo::cli {

int ForEachRatedPuzzle(CommandArgs args, const RatingPrinter& print) {
  static constexpr OptionSpec kOptions[] = {kJobsOption};
  const auto parsed = ParseArgs(args, kOptions, 1);
  if (!parsed) return Usage();
  const auto jobs = JobCount(*parsed);
  if (!jobs) return Usage();
  // An engine's grid is its working state: each worker thread rates with its own.
  std::vector<std::unique_ptr<hints::HintEngine>> engines(*jobs);
  return ForEachPuzzleLine(parsed->File(), *jobs, [&](std::string puzzle, unsigned worker) {
    for (char& ch : puzzle) {
      if (ch < '1' || ch > '9') ch = '0';
    }
    if (!engines[worker]) engines[worker] = std::make_unique<hints::HintEngine>();
    std::ostringstream out;
    print(hints::RatePuzzle(*engines[worker], puzzle), out);
    return std::move(out).str();
  });
}

}  // namespace vexlo::cli
