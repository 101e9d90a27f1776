// vexlo-cli solve, check and bank.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "cli/cli_runner_fixture.h"
#include "core/embedded_files.h"
#include "core/solver.h"
#include "shared/known_puzzles_fixture.h"

namespace vexlo {
namespace {

using testing::CliRun;
using testing::RunCli;
using testing::TempFileWith;

// The tests expect check to report code 0 for this puzzle and to print the same solution twice.
const std::string& kUnique = testing::kSeventeenGivens;
// Seventy-nine dots and "12" make 81 characters; check reports code 2 with two different
// solutions.
const std::string kSeveral =
    "...............................................................................12";
// Plain check answers this full board with a bare "1", while check --create accepts it as its own
// solution.
const std::string& kFull = testing::kSmallestGrid;

// Builds the expected answer line from the core Solve, so the CLI is checked against the library
// rather than hard-coded grids: numeric code, a space, the text, a newline.
std::string SolveLine(const std::string& puzzle) {
  const SolveResult r = Solve(puzzle);
  return std::to_string(static_cast<int>(r.code)) + " " + r.text + "\n";
}

TEST(CliSolve, AnswersEveryLineInOrder) {
  std::string conflict = kUnique;
  conflict[1] = '4';  // a second 4 in box 1
  // A blank line gets no answer, spaces and a trailing CR around a puzzle are dropped, and the
  // conflicting grid is still an answer ("1" and the grid as given), so the exit status stays 0.
  const CliRun run = RunCli({"solve"}, kUnique + "\n\n  " + kSeveral + " \r\n" + conflict + "\n");
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.out, SolveLine(kUnique) + SolveLine(kSeveral) + "1 " + conflict + "\n");
  EXPECT_EQ(run.err, "");
}

TEST(CliSolve, MalformedLineIsReportedAndTheOthersStillAnswered) {
  const std::string input = kUnique + "\n" + kUnique.substr(2) + "\n\n" + kFull + "x\n" + kUnique;
  // A named file and "-" for standard input must behave identically.
  for (const CliRun& run :
       {RunCli({"solve", TempFileWith(input)}), RunCli({"solve", "-"}, input)}) {
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out, SolveLine(kUnique) + SolveLine(kUnique));
    EXPECT_NE(run.err.find("line 2"), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("line 4"), std::string::npos) << run.err;
    // The last line has no newline but is complete, so it must not be reported.
    EXPECT_EQ(run.err.find("line 5"), std::string::npos) << run.err;
  }
}

TEST(CliSolve, ReadsTextAsTheGameDoes) {
  // Characters, not bytes: a middle dot typed for each blank is one character.
  std::string dotted;
  // Each dot becomes a two-byte sequence, so the line grows in bytes but still holds 81
  // characters.
  for (char ch : kSeveral) dotted += ch == '.' ? std::string("\xC2\xB7") : std::string(1, ch);
  std::string utf16 = "\xFF\xFE";
  // After the FF FE mark, each ASCII byte followed by a zero byte is little-endian UTF-16 text.
  for (char ch : kUnique + "\r\n" + kSeveral + "\r\n") utf16 += std::string{ch, '\0'};
  const std::string expected = SolveLine(kUnique) + SolveLine(kSeveral);
  const std::vector<std::pair<const char*, std::string>> inputs = {
      {"UTF-8 mark", "\xEF\xBB\xBF" + kUnique + "\n" + kSeveral + "\n"},
      {"UTF-16 with its mark", utf16},
      {"lone CR line ends", kUnique + "\r" + kSeveral + "\r"},
      {"middle dots", kUnique + "\n" + dotted + "\n"},
  };
  for (const auto& [what, input] : inputs) {
    SCOPED_TRACE(what);
    const CliRun run = RunCli({"solve"}, input);
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, expected);
    EXPECT_EQ(run.err, "");
  }
  // Check must read the dotted text exactly as it reads plain dots.
  const CliRun check = RunCli({"check"}, dotted + "\n");
  EXPECT_EQ(check.out, RunCli({"check"}, kSeveral + "\n").out);
  // Dropping the first two bytes removes one whole dot, so the count is 80, measured in characters
  // rather than bytes.
  EXPECT_EQ(RunCli({"solve"}, dotted.substr(2) + "\n").err,
            "vexlo-cli: line 1: expected 81 characters, found 80\n");
}

TEST(CliCheck, PrintsResultAndBothSolutions) {
  // The two solutions the CLI must print for kSeveral come from the library call rather than fixed
  // strings.
  const UniquenessResult several = CheckUniqueness(kSeveral, UniquenessCaller::MainWindow);
  const std::string solution = Solve(kUnique).text;
  const CliRun run = RunCli({"check"}, kUnique + "\n" + kSeveral + "\n" + kFull + "\n");
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.out, "0 " + solution + " " + solution + "\n" + "2 " + several.s1 + " " +
                         several.s2 + "\n" + "1\n");
}

TEST(CliCheck, CreateRuleTakesAFullBoardAsItsOwnSolution) {
  // With --create a full board is code 0 and "-" takes the place of the second solution.
  const CliRun run = RunCli({"check", "--create", "-"}, kFull + "\n" + kUnique + "\n");
  EXPECT_EQ(run.status, 0);
  const std::string solution = Solve(kUnique).text;
  EXPECT_EQ(run.out, "0 " + kFull + " -\n0 " + solution + " " + solution + "\n");
}

TEST(CliBank, WritesTheCarriedLinesOfALevel) {
  // Levels 0 to 4 are the only ones bank accepts; the output must equal the embedded file byte for
  // byte and must not be empty, so two empty strings cannot pass.
  for (int level = 0; level < 5; ++level) {
    const CliRun run = RunCli({"bank", std::to_string(level)});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, EmbeddedFile("bank/level" + std::to_string(level) + ".txt"));
    EXPECT_FALSE(run.out.empty());
  }
}

TEST(CliInput, UnreadableFileIsAnError) {
  // A folder opens but fails at read(2): that must be a message, not an abort.
  const std::string folder = std::filesystem::temp_directory_path().string();
  // Each case pairs a reading command with a missing path or a directory; args.back() is that
  // path, and the message must name it.
  const std::vector<std::vector<std::string>> runs = {
      {"solve", "/nonexistent/puzzles.txt"},
      {"solve", folder},
      {"check", folder},
      {"import", folder},
      {"copy", "--layout", "nocand", folder},
  };
  for (const std::vector<std::string>& args : runs) {
    SCOPED_TRACE(args.front() + " " + args.back());
    const CliRun run = RunCli(args);
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out, "");
    EXPECT_NE(run.err.find("cannot read " + args.back()), std::string::npos);
  }
}

// Exit status of vexlo-cli run by the shell with `tail` (arguments and redirections).
int CliStatusWith(const std::string& tail) {
  // The path is single-quoted so the shell keeps it as one word; standard error is dropped because
  // only the status is checked.
  const std::string command = std::string("'") + VEXLO_CLI_PATH + "' " + tail + " 2>/dev/null";
  const int raw = std::system(command.c_str());
  // std::system returns a wait status; a run ended by a signal maps to -1, so a crash cannot pass
  // as exit status 1.
  return WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
}

TEST(CliInput, StandardInputReadErrorIsAnError) {
  // The shell redirects standard input from a directory, so the read fails as with the folder case
  // above.
  EXPECT_EQ(CliStatusWith("solve - < '" + std::filesystem::temp_directory_path().string() + "'"),
            1);
}

TEST(CliOutput, WriteErrorIsAnError) {
  // Every write to /dev/full fails, so output errors can be tested only where that device exists.
  if (!std::filesystem::exists("/dev/full")) GTEST_SKIP() << "no /dev/full here";
  EXPECT_EQ(CliStatusWith("bank 0 > /dev/full"), 1);
  // Even the short version text must end in status 1 when writing it fails.
  EXPECT_EQ(CliStatusWith("--version > /dev/full"), 1);
}

}  // namespace
}  // namespace vexlo
