/*
 * Splits the arguments into options and operands against a list of known options, and reads the
 * --jobs value. ParseArgs writes nothing itself: it returns nullopt for an unknown option, a
 * missing value or too many operands.
 */
#include "cli/cli_args.h"

#include <algorithm>
#include <charconv>
#include <iostream>
#include <thread>

namespace vexlo::cli {

std::string ParsedArgs::Value(std::string_view name, std::string fallback) const {
  const auto it = options.find(name);
  return it == options.end() ? fallback : it->second;
}

std::optional<unsigned> JobCount(const ParsedArgs& parsed) {
  // Without --jobs the hardware thread count is used, raised to 1 because the standard lets it
  // report 0.
  if (!parsed.Has(kJobsOption.name)) return std::max(std::thread::hardware_concurrency(), 1u);
  const std::string text = parsed.Value(kJobsOption.name);
  unsigned jobs = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), jobs);
  // The whole text must be a number in range: "4" passes, while "4x", "0" and "-3" fail.
  if (error == std::errc() && end == text.data() + text.size() && jobs >= 1 && jobs <= kMaxJobs) {
    return jobs;
  }
  std::cerr << "vexlo-cli: --jobs takes a whole number from 1 to " << kMaxJobs << ", not \"" << text
            << "\"\n";
  return std::nullopt;
}

std::optional<ParsedArgs> ParseArgs(std::span<const std::string> args,
                                    std::span<const OptionSpec> options, std::size_t maxOperands) {
  ParsedArgs parsed;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    // A lone "-" is an operand; any longer word starting with '-' must be a known option.
    if (arg.size() > 1 && arg[0] == '-') {
      const auto option = std::find_if(options.begin(), options.end(),
                                       [&](const OptionSpec& o) { return o.name == arg; });
      if (option == options.end()) return std::nullopt;
      std::string value;
      if (option->takesValue) {
        // The next argument becomes the value even when it starts with '-'.
        if (++i >= args.size()) return std::nullopt;
        value = args[i];
      }
      // A repeated option keeps its last value.
      parsed.options[arg] = value;
    } else {
      parsed.operands.push_back(arg);
    }
  }
  if (parsed.operands.size() > maxOperands) return std::nullopt;
  return parsed;
}

}  // namespace vexlo::cli
