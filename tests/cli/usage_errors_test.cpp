// vexlo-cli's command line: every usage error is one line naming its culprit, exit status 2;
// values that look like options, "--opt=value" and "--" work as on any Unix command.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cli/cli_runner_fixture.h"

namespace vexlo {
namespace {

using testing::CliRun;
using testing::RunCli;
using testing::TempFileWith;

const std::string kPuzzle =
    "000000010400000000020000000000050407008000300001090000300400200050100000000806000";

TEST(CliUsage, EachErrorIsOneLineNamingTheCulprit) {
  struct Case {
    std::vector<std::string> args;
    std::string problem;  // the line on standard error, before " (try '... --help')"
    std::string help;     // what the line says to try
  };
  const Case cases[] = {
      {{}, "vexlo-cli: no command given", "vexlo-cli --help"},
      {{"frobnicate"}, "vexlo-cli: unknown command 'frobnicate'", "vexlo-cli --help"},
      {{"--frobnicate"}, "vexlo-cli: unknown option '--frobnicate'", "vexlo-cli --help"},
      {{"hints", "--lang", "fr", "x"},
       "vexlo-cli: hints: --lang: 'fr' is not one of zh, en, ja",
       "vexlo-cli hints --help"},
      {{"hints", "--lang=fr"},
       "vexlo-cli: hints: --lang: 'fr' is not one of zh, en, ja",
       "vexlo-cli hints --help"},
      {{"hints", "--lang"}, "vexlo-cli: hints: --lang needs a value", "vexlo-cli hints --help"},
      {{"copy", "f"}, "vexlo-cli: copy: --layout is required", "vexlo-cli copy --help"},
      {{"copy", "--layout", "huge"},
       "vexlo-cli: copy: --layout: 'huge' is not one of nocand, cand, 9x9, 1x81",
       "vexlo-cli copy --help"},
      {{"print", "--style", "cand"},
       "vexlo-cli: print: --paper is required",
       "vexlo-cli print --help"},
      {{"check", "--creat"},
       "vexlo-cli: check: unknown option '--creat'",
       "vexlo-cli check --help"},
      {{"solve", "--create"},
       "vexlo-cli: solve: unknown option '--create'",
       "vexlo-cli solve --help"},
      {{"rate", "--lang", "en"},
       "vexlo-cli: rate: unknown option '--lang'",
       "vexlo-cli rate --help"},
      {{"solve", "a", "b"}, "vexlo-cli: solve: unexpected argument 'b'", "vexlo-cli solve --help"},
      {{"import", "--", "a", "b"},
       "vexlo-cli: import: unexpected argument 'b'",
       "vexlo-cli import --help"},
      {{"bank"}, "vexlo-cli: bank: LEVEL is required", "vexlo-cli bank --help"},
      {{"bank", "5"},
       "vexlo-cli: bank: LEVEL: '5' is not one of 0, 1, 2, 3, 4",
       "vexlo-cli bank --help"},
      {{"check", "--jobs", "0"},
       "vexlo-cli: check: --jobs: '0' is not a whole number from 1 to 256",
       "vexlo-cli check --help"},
      // "-h" where a value is due is that value, not a call for help.
      {{"hints", "--lang", "-h"},
       "vexlo-cli: hints: --lang: '-h' is not one of zh, en, ja",
       "vexlo-cli hints --help"},
      // What the user typed is shown, never obeyed: a terminal escape comes out as text.
      {{"hints", "--lang", "\x1b[2J"},
       "vexlo-cli: hints: --lang: '\\x1B[2J' is not one of zh, en, ja",
       "vexlo-cli hints --help"},
  };
  for (const Case& c : cases) {
    const CliRun run = RunCli(c.args);
    EXPECT_EQ(run.status, 2) << c.problem;
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, c.problem + " (try '" + c.help + "')\n");
  }
}

TEST(CliUsage, OptionsWorkAsOnAnyUnixCommand) {
  const std::string file = TempFileWith(kPuzzle + "\n");
  const std::string expected = RunCli({"rate", "--jobs", "2", file}).out;
  ASSERT_FALSE(expected.empty());
  for (const std::vector<std::string>& args : {std::vector<std::string>{"rate", "--jobs=2", file},
                                               {"rate", "--", file},
                                               {"rate", file, "--jobs", "1"},
                                               {"rate", "--jobs", "3", "--jobs", "2", file}}) {
    const CliRun run = RunCli(args);
    EXPECT_EQ(run.status, 0) << args[1];
    EXPECT_EQ(run.out, expected) << args[1];
  }
  // A value that looks like an option is a value.
  const CliRun blank = RunCli({"copy", "--layout", "1x81", "--blank", "-"}, "3,3,3\n");
  EXPECT_EQ(blank.status, 0) << blank.err;
  EXPECT_EQ(blank.out, std::string(81, '-') + "\n");
  // After "--" even "-h" is a file name.
  const CliRun file_named_h = RunCli({"solve", "--", "-h"});
  EXPECT_EQ(file_named_h.status, 1);
  EXPECT_EQ(file_named_h.err, "vexlo-cli: cannot read -h\n");
}

}  // namespace
}  // namespace vexlo
