#pragma once
// The vexlo-cli commands. Each lives in its own <name>_command.cpp and is listed once in
// command_table.cpp. A command declares its options on the command line it is given, parses
// it, and returns the exit status (0 ok, 1 malformed input, 2 usage).

#include <span>
#include <string_view>

#include "cli/command_line.h"

namespace vexlo::cli {

struct Command {
  std::string_view name;
  std::string_view synopsis;  // for the usage text, after "vexlo-cli "
  std::string_view help;      // what "COMMAND --help" adds to the synopsis
  int (*run)(CommandLine& line);
};

std::span<const Command> Commands();

// The command called `name`, or nullptr.
const Command* FindCommand(std::string_view name);
// "vexlo-cli --help": the usage text and the global options on standard output; returns 0.
int Help();
// "vexlo-cli COMMAND --help": the command's synopsis and help on standard output; returns 0.
int CommandHelp(const Command& command);

int RunSolve(CommandLine& line);
int RunCheck(CommandLine& line);
int RunBank(CommandLine& line);
int RunImport(CommandLine& line);
int RunCopy(CommandLine& line);
int RunPrint(CommandLine& line);
int RunRate(CommandLine& line);
int RunHints(CommandLine& line);
int RunTechniques(CommandLine& line);

}  // namespace vexlo::cli
