/*
 * Prints the built-in bank's puzzles of one level, one per line, once the LEVEL operand has been
 * parsed.
 */
#include <iostream>

#include "cli/commands.h"
#include "core/puzzle_bank.h"

namespace vexlo::cli {

int RunBank(CommandLine& line) {
  std::vector<std::string> levels;
  // The operand's choices are the level numbers 0 to kBankLevels - 1, as text.
  for (int level = 0; level < kBankLevels; ++level) levels.push_back(std::to_string(level));
  std::string level;
  line.Operand("LEVEL", level, levels);
  if (const auto exit = line.Parse()) return *exit;
  for (const std::string& puzzle : PuzzleBank::Builtin().List(std::stoi(level)))
    std::cout << puzzle << '\n';
  return 0;
}

}  // namespace vexlo::cli
