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
      EXPECT_NE(run.err.find("--jobs takes a whole number"), std::string::npos) << run.err;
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

// `script` gives the command a terminal; its own standard output is what the terminal shows.
TEST(CliProgress, ShowsOnATerminalAndIsErasedAtTheEnd) {
  if (std::system("command -v script >/dev/null 2>&1") != 0) GTEST_SKIP() << "no script(1)";
  const std::string input = TempFileWith(MixedInput());
  const std::string out = TempFileWith("");
  const std::string screen = TempFileWith("");
  const std::string command = std::string("script -q -e -c \"'") + VEXLO_CLI_PATH + "' rate '" +
                              input + "' > '" + out + "'\" /dev/null < /dev/null > '" + screen +
                              "'";
  EXPECT_NE(std::system(command.c_str()), 0);  // the malformed lines make it exit with 1
  const std::string shown = ReadAll(screen);
  EXPECT_NE(shown.find("vexlo-cli: 1/39 lines"), std::string::npos) << shown;
  EXPECT_NE(shown.find("line 15: expected 81 characters"), std::string::npos) << shown;
  const std::string erase = "\r\033[K";
  ASSERT_GE(shown.size(), erase.size());
  EXPECT_EQ(shown.substr(shown.size() - erase.size()), erase) << "progress line left behind";
  // Standard output is a file here: exactly what a run without a terminal writes.
  EXPECT_EQ(ReadAll(out), RunCli({"rate", input}).out);
  for (const std::string& path : {input, out, screen}) std::filesystem::remove(path);
}

}  // namespace
}  // namespace vexlo
