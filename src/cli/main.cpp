// vexlo-cli: the engine on the command line.
#include <algorithm>
#include <iostream>
#include <string>
#include <vector>

#include "cli/cli_io.h"
#include "cli/commands.h"

namespace {

bool IsHelp(const std::string& arg) { return arg == "--help" || arg == "-h"; }

int Run(int argc, char* argv[]) {
  using namespace vexlo::cli;
  if (argc < 2) return Usage();
  const std::string name = argv[1];
  if (IsHelp(name)) return Help();
  if (name == "--version") {
    std::cout << "vexlo-cli " << VEXLO_VERSION << "\n";
    return 0;
  }
  const std::vector<std::string> args(argv + 2, argv + argc);
  for (const Command& command : Commands()) {
    if (command.name != name) continue;
    if (std::any_of(args.begin(), args.end(), IsHelp)) return CommandHelp(command);
    return command.run(args);
  }
  return Usage();
}

}  // namespace

int main(int argc, char* argv[]) {
  const int status = Run(argc, argv);
  // A full disk or a closed pipe shows only here, when the last buffered output is written.
  if (!std::cout.flush()) {
    std::cerr << "vexlo-cli: cannot write standard output\n";
    return vexlo::cli::kExitBadInput;
  }
  return status;
}
