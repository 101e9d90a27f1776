/*
 * Builds one command line in two phases. First, declarations add items to a deque; each item
 * points at a caller's variable. Then Parse hands every item to a fresh CLI11 app, which writes
 * values straight into those variables. Parse turns CLI11 errors, leftover arguments and failed
 * checks into a one-line usage error, and only when all pass does it run the afterParse_ callbacks
 * that convert number texts. Every declaration must come before Parse, and the variables must
 * outlive it.
 */
#include "cli/command_line.h"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <charconv>
#include <iostream>
#include <thread>

#include "core/escaped_text.h"

namespace vexlo::cli {
namespace {

std::string Quoted(std::string_view text) { return "'" + std::string(text) + "'"; }

std::string JoinedChoices(const std::vector<std::string>& choices) {
  std::string text;
  for (const std::string& choice : choices) text += (text.empty() ? "" : ", ") + choice;
  return text;
}

// from_chars takes no sign, no spaces and no empty text, and reports overflow as an error; the
// whole text must be used, so "12x" gives nullopt.
std::optional<std::uint64_t> WholeNumber(std::string_view text) {
  std::uint64_t number = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return number;
}

// CLI11 names the option first in the message of a missing value: "--layout: 1 required ...".
std::string MissingValueProblem(const CLI::ArgumentMismatch& error) {
  // For example "--layout: 1 required ..." becomes "--layout needs a value"; a message without ":
  // " or not starting with "--" is passed on unchanged.
  const std::string message = error.what();
  const std::size_t colon = message.find(": ");
  if (colon == std::string::npos || message.rfind("--", 0) != 0) return message;
  return message.substr(0, colon) + " needs a value";
}

}  // namespace

CommandLine::CommandLine(std::string program, std::string command, std::vector<std::string> args,
                         std::function<void()> help)
    : program_(std::move(program)),
      command_(std::move(command)),
      args_(std::move(args)),
      help_(std::move(help)) {}

// emplace_back on a deque keeps references to earlier items valid, which CLI11's pointers and
// Number's callback rely on.
CommandLine::Declared& CommandLine::Declare(std::string_view name, std::string* value) {
  Declared& item = declared_.emplace_back();
  item.name = std::string(name);
  item.value = value;
  return item;
}

// A flag has no text value; Check returns for flags before reading `value`.
void CommandLine::Flag(std::string_view name, bool& on) { Declare(name, nullptr).flag = &on; }

void CommandLine::Text(std::string_view name, std::string& value) { Declare(name, &value); }

void CommandLine::Choice(std::string_view name, std::string& value,
                         std::vector<std::string> choices, bool required) {
  Declared& item = Declare(name, &value);
  item.choices = std::move(choices);
  item.required = required;
}

void CommandLine::Number(std::string_view name, std::uint64_t& value, std::uint64_t least,
                         std::uint64_t most) {
  Declared& item = Declare(name, nullptr);
  // CLI11 writes the text into the item's own numberText; `value` itself is set only after Parse
  // has checked that text.
  item.value = &item.numberText;
  item.range = std::pair(least, most);
  afterParse_.push_back([&item, &value] {
    // The dereference holds because afterParse_ runs only after Check has accepted this text as a
    // whole number in range.
    if (item.given) value = *WholeNumber(item.numberText);
  });
}

void CommandLine::Jobs(unsigned& jobs) {
  // hardware_concurrency may return 0, so the default is at least 1.
  jobs = std::max(std::thread::hardware_concurrency(), 1u);
  // Shared, so the number outlives this call. Number's callback is pushed first and fills it
  // before the next callback narrows it into `jobs`. At most kMaxJobs, the cast loses nothing.
  auto count = std::make_shared<std::uint64_t>(jobs);
  Number("--jobs", *count, 1, kMaxJobs);
  afterParse_.push_back([count, &jobs] { jobs = static_cast<unsigned>(*count); });
}

void CommandLine::Language(std::string& code) {
  code = "zh";
  Choice("--lang", code, {"zh", "en", "ja"});
}

void CommandLine::File(std::string& file) {
  file = "-";
  Declare("FILE", &file);  // a name without dashes is an operand
}

void CommandLine::Operand(std::string_view name, std::string& value,
                          std::vector<std::string> choices) {
  Choice(name, value, std::move(choices), true);
}

// The checks run in this order: required, flag, choices, range.
std::optional<std::string> CommandLine::Check(const Declared& item) const {
  if (!item.given) {
    if (item.required) return item.name + " is required";
    return std::nullopt;
  }
  if (item.flag) return std::nullopt;
  const std::string& text = *item.value;
  if (!item.choices.empty() &&
      std::find(item.choices.begin(), item.choices.end(), text) == item.choices.end()) {
    return item.name + ": " + Quoted(text) + " is not one of " + JoinedChoices(item.choices);
  }
  if (item.range) {
    const auto number = WholeNumber(text);
    if (!number || *number < item.range->first || *number > item.range->second) {
      // A range over every uint64 value leaves the bounds out of the message; "--jobs 0" gives
      // "--jobs: '0' is not a whole number from 1 to 256".
      const bool anyNumber = item.range->first == 0 && item.range->second == UINT64_MAX;
      return item.name + ": " + Quoted(text) + " is not a whole number" +
             (anyNumber ? std::string()
                        : " from " + std::to_string(item.range->first) + " to " +
                              std::to_string(item.range->second));
    }
  }
  return std::nullopt;
}

std::optional<int> CommandLine::Parse() {
  CLI::App app;
  // Unknown arguments are collected rather than thrown, so the message can name the first.
  app.allow_extras();
  std::vector<CLI::Option*> options;
  for (Declared& item : declared_) {
    CLI::Option* option =
        item.flag ? app.add_flag(item.name, *item.flag) : app.add_option(item.name, *item.value);
    // A repeated option keeps its last value, so "--lang en --lang ja" gives "ja".
    if (!item.flag) option->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
    options.push_back(option);
  }
  std::vector<std::string> reversed(args_.rbegin(), args_.rend());  // CLI11 takes them so
  try {
    app.parse(std::move(reversed));
  } catch (const CLI::CallForHelp&) {
    help_();
    return 0;
  } catch (const CLI::ArgumentMismatch& error) {
    // ArgumentMismatch is a kind of ParseError, so this handler must come before the general one.
    return UsageError(MissingValueProblem(error));
  } catch (const CLI::ParseError& error) {
    return UsageError(error.what());
  }
  std::vector<std::string> extras = app.remaining();
  // With extras allowed, CLI11 passes the "--" that ends the options on as an extra too.
  if (const auto mark = std::find(extras.begin(), extras.end(), "--"); mark != extras.end()) {
    extras.erase(mark);
  }
  if (!extras.empty()) {
    const std::string& first = extras.front();
    // A lone "-" has size 1 and is reported as an unexpected argument, not an option.
    const bool looksLikeOption = first.size() > 1 && first[0] == '-';
    return UsageError((looksLikeOption ? "unknown option " : "unexpected argument ") +
                      Quoted(first));
  }
  // options[i] was added for declared_[i], so the two lists pair up by index.
  for (std::size_t i = 0; i < declared_.size(); ++i) {
    declared_[i].given = options[i]->count() > 0;
    if (const auto problem = Check(declared_[i])) return UsageError(*problem);
  }
  // The callbacks run only when no item had a problem, so a number is converted only from checked
  // text.
  for (const auto& finish : afterParse_) finish();
  return std::nullopt;
}

int CommandLine::UsageError(std::string_view problem) const {
  // With program "vexlo-cli" and command "copy": where is "vexlo-cli: copy" and help "vexlo-cli
  // copy --help"; a tool with an empty command shows only its program name.
  const std::string where = command_.empty() ? program_ : program_ + ": " + command_;
  const std::string help =
      program_ + (command_.empty() ? std::string() : " " + command_) + " --help";
  return ReportUsageError(where, problem, help);
}

int ReportUsageError(std::string_view where, std::string_view problem,
                     std::string_view helpCommand) {
  std::cerr << where << ": " << EscapeForMessage(problem) << " (try '" << helpCommand << "')\n";
  // 2 is the exit status for a usage error.
  return 2;
}

}  // namespace vexlo::cli
