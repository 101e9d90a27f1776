/*
 * Solves each puzzle line of FILE and prints the result code as a number, a space and the result
 * text.
 */
#include <iostream>

#include "cli/cli_io.h"
#include "cli/commands.h"
#include "core/solver.h"

namespace vexlo::cli {

int RunSolve(CommandLine& line) {
  std::string file;
  line.File(file);
  if (const auto exit = line.Parse()) return *exit;
  return ForEachLine(file, [](int number, std::string_view text) {
    const auto puzzle = PuzzleFromLine(number, text);
    // Returning false marks the line as bad for ForEachLine.
    if (!puzzle) return false;
    const SolveResult result = Solve(*puzzle);
    std::cout << static_cast<int>(result.code) << ' ' << result.text << '\n';
    return true;
  });
}

}  // namespace vexlo::cli
