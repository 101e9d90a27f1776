// vexlo-cli: the engine on the command line.
#include <iostream>
#include <string>
#include <vector>

#include "cli/cli_io.h"
#include "cli/commands.h"

namespace {

bool IsHelp(const std::string& arg) { return arg == "--help" || arg == "-h"; }

// Dispatches on the first argument: help, version, or a command FindCommand knows; anything else
// is a usage error. Arguments from argv[2] on go to the command through a CommandLine, with a
// callback that prints that command's help.
int Run(int argc, char* argv[]) {
  using namespace vexlo::cli;
  constexpr std::string_view kProgram = "vexlo-cli";
  constexpr std::string_view kHelp = "vexlo-cli --help";
  if (argc < 2) return ReportUsageError(kProgram, "no command given", kHelp);
  const std::string name = argv[1];
  if (IsHelp(name)) return Help();
  if (name == "--version") {
    std::cout << "vexlo-cli " << VEXLO_VERSION << "\n";
    return 0;
  }
  const Command* command = FindCommand(name);
  if (!command) {
    // A lone "-" has size one, so it is reported as an unknown command; "-x" is reported as an
    // unknown option.
    const bool looksLikeOption = name.size() > 1 && name[0] == '-';
    return ReportUsageError(
        kProgram, (looksLikeOption ? "unknown option '" : "unknown command '") + name + "'", kHelp);
  }
  CommandLine line(std::string(kProgram), name, std::vector<std::string>(argv + 2, argv + argc),
                   [command] { CommandHelp(*command); });
  return command->run(line);
}

}  // namespace

int main(int argc, char* argv[]) {
  const int status = Run(argc, argv);
  // A full disk or a closed pipe shows only here, when the last buffered output is written.
  if (!std::cout.flush()) {
    std::cerr << "vexlo-cli: cannot write standard output\n";
    // A failed final flush replaces whatever status the command returned, even success.
    return vexlo::cli::kExitBadInput;
  }
  return status;
}
