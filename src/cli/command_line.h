#pragma once
// The command line of one program or command: what it accepts is declared first, then Parse
// reads the arguments. "--name VALUE", "--name=VALUE" and "--" work as usual, a value that
// starts with "-" is still a value, and each usage error is one line on standard error that
// names its culprit: "vexlo-cli: copy: --layout is required (try 'vexlo-cli copy --help')".
// The parsing itself is CLI11's; its header stays inside command_line.cpp.

#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace vexlo::cli {

inline constexpr unsigned kMaxJobs = 256;

class CommandLine {
 public:
  // `program` is "vexlo-cli" or a tool's name, `command` the vexlo-cli command ("" for a
  // tool); `args` are the arguments after them. `help` writes the help text to standard output.
  CommandLine(std::string program, std::string command, std::vector<std::string> args,
              std::function<void()> help);

  // "--name": sets `on` when given.
  void Flag(std::string_view name, bool& on);
  // "--name VALUE": any text; `value` keeps its initial value when the option is not given.
  void Text(std::string_view name, std::string& value);
  // "--name VALUE" where VALUE is one of `choices`; `required`: the option must be given.
  void Choice(std::string_view name, std::string& value, std::vector<std::string> choices,
              bool required = false);
  // "--name N": a whole number from `least` to `most`.
  void Number(std::string_view name, std::uint64_t& value, std::uint64_t least, std::uint64_t most);
  // "--jobs N", 1 .. kMaxJobs; without it, the number of cores.
  void Jobs(unsigned& jobs);
  // "--lang zh|en|ja": the two-letter code of a language, "zh" unless given.
  void Language(std::string& code);
  // [FILE]: the one optional operand; "-" (standard input) when absent.
  void File(std::string& file);
  // A required operand, shown as `name` ("LEVEL"), that must be one of `choices`.
  void Operand(std::string_view name, std::string& value, std::vector<std::string> choices);

  // Reads the arguments into the declared values. nullopt when the command should run;
  // otherwise the exit status to return at once: 0 after writing the help ("--help" or "-h"
  // where an option may stand), 2 after reporting a usage error.
  std::optional<int> Parse();

  // Reports `problem` as a usage error of this command line and returns 2.
  int UsageError(std::string_view problem) const;

 private:
  // One declared option or operand, as CLI11 is told about it and Check checks it.
  struct Declared {
    std::string name;
    bool* flag = nullptr;              // a flag; else the value goes to `value`
    std::string* value = nullptr;      // the text given
    std::vector<std::string> choices;  // empty: any text
    bool required = false;
    bool given = false;
    std::optional<std::pair<std::uint64_t, std::uint64_t>> range;  // a whole number in range
    std::string numberText;
  };
  Declared& Declare(std::string_view name, std::string* value);
  // What is wrong with a declared item after parsing, or nullopt.
  std::optional<std::string> Check(const Declared& item) const;

  std::string program_;
  std::string command_;
  std::vector<std::string> args_;
  std::function<void()> help_;
  std::deque<Declared> declared_;  // a deque: CLI11 keeps pointers into the items
  std::vector<std::function<void()>> afterParse_;
};

// "PROGRAM: PROBLEM (try 'HELP_COMMAND')" on standard error, the problem escaped so that
// whatever the user typed shows as text; returns 2.
int ReportUsageError(std::string_view where, std::string_view problem,
                     std::string_view helpCommand);

}  // namespace vexlo::cli
