// vexlo-cli check, rate and hints with --jobs: the output does not depend on the number of
// threads, and the progress line shows only on a terminal.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>

#include "cli/cli_runner_fixture.h"

namespace vexlo {
namespace {

using testing::CliRun;
using testing::RunCli;
using testing::TempFileWith;

// Hard and easy bank puzzles (letters read as empty cells), with blank and malformed lines
// among them, so that the threads finish out of order and errors must keep their place.
std::string MixedInput() {
  std::string input;
  for (const char* level : {"4", "3", "0"}) {
    std::ifstream bank(std::string(VEXLO_SOURCE_DIR) + "/data/bank/level" + level + ".txt");
    std::string line;
    for (int i = 0; i < 12 && std::getline(bank, line); ++i) input += line + "\n";
    input += "\n  \r\n123\n";
  }
  return input;
}

TEST(CliJobs, OutputIsTheSameForAnyNumberOfThreads) {
  const std::string file = TempFileWith(MixedInput());
  for (const char* command : {"check", "rate", "hints"}) {
    const CliRun one = RunCli({command, "--jobs", "1", file});
    EXPECT_EQ(one.status, 1) << command;
    EXPECT_GT(one.out.size(), 36u * 81) << command;
    EXPECT_NE(one.err.find("line 15: expected 81 characters, found 3"), std::string::npos)
        << one.err;
    for (const auto& args : {std::vector<std::string>{command, "--jobs", "3", file},
                             std::vector<std::string>{command, file, "--jobs", "2"},
                             std::vector<std::string>{command, file}}) {
      const CliRun many = RunCli(args);
      EXPECT_EQ(many.status, one.status) << command;
      EXPECT_EQ(many.out, one.out) << command;
      EXPECT_EQ(many.err, one.err) << command;
    }
  }
  std::filesystem::remove(file);
}

TEST(CliJobs, AnythingButAWholeNumberFromOneIsAUsageError) {
  for (const char* command : {"check", "rate", "hints"}) {
    for (const char* value : {"0", "-1", "x", "2x", "", "257", "99999999999"}) {
      const CliRun run = RunCli({command, "--jobs", value}, "");
      EXPECT_EQ(run.status, 2) << command << " --jobs " << value;
      EXPECT_EQ(run.out, "");
      EXPECT_NE(run.err.find("--jobs: '" + std::string(value) + "' is not a whole number"),
                std::string::npos)
          << run.err;
    }
    const CliRun missing = RunCli({command, "--jobs"});
    EXPECT_EQ(missing.status, 2) << command;
  }
  EXPECT_EQ(RunCli({"solve", "--jobs", "2"}).status, 2);
}

std::string ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// Runs a shell command on a terminal made by script(1) and returns what reached it.
std::string RunOnTerminal(const std::string& command) {
  const std::string screen = TempFileWith("");
  std::system(
      ("script -q -c \"" + command + "\" /dev/null < /dev/null > '" + screen + "'").c_str());
  std::string shown = ReadAll(screen);
  std::filesystem::remove(screen);
  return shown;
}

// What a terminal displays of `raw` at the end: each line is what follows its last carriage
// return, with the erase-to-end-of-line sequences taken out.
std::string Displayed(const std::string& raw) {
  std::istringstream in(raw);
  std::string shown;
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();  // the terminal's CR LF
    line = line.substr(line.rfind('\r') == std::string::npos ? 0 : line.rfind('\r') + 1);
    for (std::size_t at; (at = line.find("\033[K")) != std::string::npos;) line.erase(at, 3);
    shown += line + "\n";
  }
  return shown;
}

class CliProgress : public ::testing::Test {
 protected:
  void SetUp() override {
    if (std::system("command -v script >/dev/null 2>&1") != 0) GTEST_SKIP() << "no script(1)";
  }
  void TearDown() override { std::filesystem::remove(input_); }
  const std::string input_ = TempFileWith(MixedInput());
  const std::string cli_ = std::string("'") + VEXLO_CLI_PATH + "'";
};

TEST_F(CliProgress, ShowsOnTheTerminalButNeverInTheOutputFile) {
  const std::string out = TempFileWith("");
  const std::string shown = RunOnTerminal(cli_ + " rate '" + input_ + "' > '" + out + "'");
  EXPECT_NE(shown.find("vexlo-cli: lines done: 1"), std::string::npos) << shown;
  EXPECT_EQ(Displayed(shown),
            "vexlo-cli: line 15: expected 81 characters, found 3\n"
            "vexlo-cli: line 30: expected 81 characters, found 3\n"
            "vexlo-cli: line 45: expected 81 characters, found 3\n\n")
      << "progress line left behind";
  EXPECT_EQ(ReadAll(out), RunCli({"rate", input_}).out);
  std::filesystem::remove(out);
}

// With the output on the same terminal, every output line stands whole: the progress line is
// erased before each one and drawn again below it.
TEST_F(CliProgress, StepsAsideForOutputOnTheSameTerminal) {
  const std::string shown = RunOnTerminal(cli_ + " check --jobs 2 '" + input_ + "'");
  EXPECT_NE(shown.find("vexlo-cli: lines done: 1"), std::string::npos) << shown;
  const CliRun plain = RunCli({"check", "--jobs", "1", input_});
  std::string expected;
  std::istringstream out(plain.out);
  std::istringstream err(plain.err);
  std::string line;
  for (int i = 0; i < 3; ++i) {
    for (int j = 0; j < 12 && std::getline(out, line); ++j) expected += line + "\n";
    if (std::getline(err, line)) expected += line + "\n";
  }
  EXPECT_EQ(Displayed(shown), expected + "\n");
}

}  // namespace
}  // namespace vexlo
