/*
 * Runs the uniqueness check on each puzzle line of the input, possibly across several jobs, and
 * writes one result line per puzzle.
 */
#include <string>

#include "cli/commands.h"
#include "cli/puzzle_lines.h"
#include "core/solver.h"

namespace vexlo::cli {

int RunCheck(CommandLine& line) {
  bool create = false;
  unsigned jobs = 1;
  std::string file;
  line.Flag("--create", create);
  line.Jobs(jobs);
  line.File(file);
  if (const auto exit = line.Parse()) return *exit;
  const UniquenessCaller caller =
      create ? UniquenessCaller::ImportOrCreate : UniquenessCaller::MainWindow;
  return ForEachPuzzleLine(file, jobs, [caller](std::string puzzle, unsigned) {
    const UniquenessResult check = CheckUniqueness(puzzle, caller);
    // A puzzle without a solution gives just "1"; any other result writes its numeric code
    // followed by both solution texts.
    if (check.result == Uniqueness::NoSolution) return std::string("1\n");
    // A text the check leaves unassigned is written as "-".
    auto text = [](const std::string& s) { return s.empty() ? std::string("-") : s; };
    return std::to_string(static_cast<int>(check.result)) + ' ' + text(check.s1) + ' ' +
           text(check.s2) + '\n';
  });
}

}  // namespace vexlo::cli
