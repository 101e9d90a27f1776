#include <ostream>

#include "cli/cli_args.h"
#include "cli/commands.h"
#include "cli/rating_lines.h"

namespace vexlo::cli {

int RunRate(CommandArgs args) {
  constexpr OptionSpec kOptions[] = {kJobsOption, {"--advanced", false}};
  return ForEachRatedPuzzle(args, kOptions,
                            [](const hints::PuzzleRating& rating, std::ostream& out) {
                              out << hints::ReportLine(rating) << '\n';
                            });
}

}  // namespace vexlo::cli
