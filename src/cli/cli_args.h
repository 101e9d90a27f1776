#pragma once
// Command-line arguments of one vexlo-cli command: options ("--name" or "--name VALUE")
// and operands (FILE, LEVEL ...). Anything not declared is a usage error.

#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace vexlo::cli {

struct OptionSpec {
  std::string_view name;  // with the dashes: "--create"
  bool takesValue = false;
};

struct ParsedArgs {
  std::map<std::string, std::string, std::less<>> options;  // a flag maps to ""
  std::vector<std::string> operands;

  bool Has(std::string_view name) const { return options.find(name) != options.end(); }
  std::string Value(std::string_view name, std::string fallback = {}) const;
  // The FILE operand; "-" (standard input) when absent.
  std::string File() const { return operands.empty() ? "-" : operands.front(); }
};

// "--jobs N": how many threads a command may use.
inline constexpr OptionSpec kJobsOption{"--jobs", true};
inline constexpr unsigned kMaxJobs = 256;

// The --jobs value, a whole number from 1 to kMaxJobs; without the option, the number of
// cores. nullopt, with a message on standard error, for any other value.
std::optional<unsigned> JobCount(const ParsedArgs& parsed);

// nullopt on an undeclared option, a missing option value or more than `maxOperands`
// operands. "-" alone is an operand (standard input).
std::optional<ParsedArgs> ParseArgs(std::span<const std::string> args,
                                    std::span<const OptionSpec> options, std::size_t maxOperands);

}  // namespace vexlo::cli
