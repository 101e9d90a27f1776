// vexlo-cli --help, COMMAND --help and --version, and the manual page that documents them.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <regex>
#include <set>
#include <string>

#include "cli/cli_runner_fixture.h"
#include "cli/commands.h"

namespace vexlo {
namespace {

using testing::CliRun;
using testing::RunCli;

TEST(CliHelp, ListsEveryCommandOnStandardOutput) {
  for (const char* flag : {"--help", "-h"}) {
    const CliRun run = RunCli({flag});
    EXPECT_EQ(run.status, 0) << flag;
    EXPECT_EQ(run.err, "") << flag;
    for (const cli::Command& command : cli::Commands()) {
      // Each command's synopsis must appear on its own line, indented two spaces and prefixed with
      // the program name.
      EXPECT_NE(run.out.find("  vexlo-cli " + std::string(command.synopsis) + "\n"),
                std::string::npos)
          << command.name;
    }
    EXPECT_NE(run.out.find("--version"), std::string::npos);
  }
}

TEST(CliHelp, EveryCommandDescribesItselfWhereverTheFlagStands) {
  for (const cli::Command& command : cli::Commands()) {
    const std::string name(command.name);
    for (const auto& args : {std::vector<std::string>{name, "--help"},
                             {name, "-h"},
                             {name, "--jobs", "x", "no-such-file", "--help"}}) {
      const CliRun run = RunCli(args);
      EXPECT_EQ(run.status, 0) << name;
      EXPECT_EQ(run.err, "") << name;
      EXPECT_EQ(run.out.rfind("usage: vexlo-cli " + std::string(command.synopsis) + "\n", 0), 0u)
          << run.out;
      // Requiring at least 60 characters beyond the synopsis is a rough check that a description
      // follows the usage line.
      EXPECT_GT(run.out.size(), command.synopsis.size() + 60) << name << ": no description";
      const bool mentionsJobs = run.out.find("  --jobs N") != std::string::npos;
      // A command's help lists "  --jobs N" exactly when its synopsis mentions --jobs.
      EXPECT_EQ(mentionsJobs, command.synopsis.find("--jobs") != std::string_view::npos) << name;
    }
  }
}

TEST(CliVersion, PrintsTheProjectVersion) {
  const CliRun run = RunCli({"--version"});
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.out, std::string("vexlo-cli ") + VEXLO_VERSION + "\n");
  EXPECT_EQ(run.err, "");
}

// The manual page is written by hand: it must keep up with every command and option.
TEST(CliManualPage, DocumentsEveryCommandAndOption) {
  std::ifstream in(std::string(VEXLO_SOURCE_DIR) + "/packaging/vexlo-cli.6");
  ASSERT_TRUE(in) << "packaging/vexlo-cli.6 missing";
  std::string page(std::istreambuf_iterator<char>(in), {});
  // roff writes hyphens as "\-", so they are turned back into plain "-" before option names are
  // searched for.
  page = std::regex_replace(page, std::regex(R"(\\-)"), "-");
  std::set<std::string> words = {"--help", "-h", "--version"};
  const std::regex option(R"(--[a-z]+)");
  for (const cli::Command& command : cli::Commands()) {
    // Each command needs a ".SS" subsection heading, and every --option in any synopsis must
    // appear somewhere in the page.
    words.insert(".SS " + std::string(command.name));
    const std::string synopsis(command.synopsis);
    for (std::sregex_iterator it(synopsis.begin(), synopsis.end(), option), end; it != end; ++it) {
      words.insert(it->str());
    }
  }
  for (const std::string& word : words) {
    EXPECT_NE(page.find(word), std::string::npos) << word << " is not in vexlo-cli.6";
  }
}

}  // namespace
}  // namespace vexlo
