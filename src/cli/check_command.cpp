#include <string>

#include "cli/cli_args.h"
#include "cli/commands.h"
#include "cli/puzzle_lines.h"
#include "core/solver.h"

namespace vexlo::cli {

int RunCheck(CommandArgs args) {
  static constexpr OptionSpec kOptions[] = {{"--create"}, kJobsOption};
  const auto parsed = ParseArgs(args, kOptions, 1);
  if (!parsed) return Usage();
  const auto jobs = JobCount(*parsed);
  if (!jobs) return Usage();
  const UniquenessCaller caller =
      parsed->Has("--create") ? UniquenessCaller::ImportOrCreate : UniquenessCaller::MainWindow;
  return ForEachPuzzleLine(parsed->File(), *jobs, [caller](std::string puzzle, unsigned) {
    const UniquenessResult check = CheckUniqueness(puzzle, caller);
    if (check.result == Uniqueness::NoSolution) return std::string("1\n");
    // A text the check leaves unassigned is written as "-".
    auto text = [](const std::string& s) { return s.empty() ? std::string("-") : s; };
    return std::to_string(static_cast<int>(check.result)) + ' ' + text(check.s1) + ' ' +
           text(check.s2) + '\n';
  });
}

}  // namespace vexlo::cli
