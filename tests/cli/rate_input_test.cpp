// What rate and hints read besides puzzle lines (candidate grids, comment lines, text after a
// TAB) and rate's --format fields.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cli/cli_runner_fixture.h"
#include "core/solver.h"
#include "hints/batch_rating.h"

namespace vexlo {
namespace {

using testing::CliRun;
using testing::RunCli;

const std::string kEasy =
    "000000010400000000020000000000050407008000300001090000300400200050100000000806000";
const std::string kHard =
    "400030000000600800000000001000050090080000600070200000000102700503000040900000000";
const std::string kSolved =
    "534678912672195348198342567859761423426853791713924856961537284287419635345286179";

// The candidate grid of a puzzle: a given is its one candidate, an empty cell holds every
// digit but `missing` (where 0 < missing[k]), impossible ones included.
std::string CandidateGrid(const std::string& puzzle, const std::vector<int>& missing = {}) {
  std::string grid;
  for (std::size_t k = 0; k < puzzle.size(); ++k) {
    for (char d = '1'; d <= '9'; ++d) {
      const bool given = puzzle[k] != '0';
      const bool held = given ? puzzle[k] == d : !(k < missing.size() && missing[k] == d - '0');
      grid += held ? d : '.';
    }
  }
  return grid;
}

TEST(CliCandidateGrid, GivensArePlacedAndTheCandidatesTheyRuleOutDropped) {
  // Every empty cell holds all nine digits: once the givens are placed and rule out what
  // they see, the engine stands where it stands for the puzzle itself.
  for (const std::string& puzzle : {kEasy, kHard}) {
    const std::string grid = CandidateGrid(puzzle);
    const hints::PuzzleRating rating = hints::RatePuzzle(puzzle);
    const CliRun rate = RunCli({"rate"}, grid + "\n");
    EXPECT_EQ(rate.status, 0) << rate.err;
    std::string expected = hints::ReportLine(rating);
    expected.replace(0, puzzle.size(), grid);  // the grid shows as read
    EXPECT_EQ(rate.out, expected + "\n");
    EXPECT_EQ(RunCli({"hints", "--lang", "en"}, grid + "\n").out,
              RunCli({"hints", "--lang", "en"}, puzzle + "\n").out);
  }
}

TEST(CliCandidateGrid, CandidatesAreKeptAsGiven) {
  // Take the solution's digit out of one empty cell: recomputed candidates would bring it
  // back and solve the puzzle; kept as given, the grid has no way to its solution.
  const std::string solution = Solve(kEasy).text;
  std::vector<int> missing(81, 0);
  missing[0] = solution[0] - '0';
  const CliRun run = RunCli({"rate", "--format", "{end}"}, CandidateGrid(kEasy, missing) + "\n");
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_NE(run.out, "solved\n");
  EXPECT_EQ(RunCli({"rate", "--format", "{end}"}, CandidateGrid(kEasy) + "\n").out, "solved\n");
}

TEST(CliCandidateGrid, MalformedGridNamesTheCell) {
  std::string foreign = CandidateGrid(kEasy);
  foreign[9 * 10 + 4] = '4';  // r2c2, where a "5" or "." belongs
  std::string empty = CandidateGrid(kEasy);
  empty.replace(9 * 80, 9, ".........");
  const CliRun run = RunCli({"rate"}, foreign + "\n" + empty + "\n" + kSolved + "\n");
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.out.substr(0, 82), kSolved + "\t");
  EXPECT_EQ(run.err,
            "vexlo-cli: line 1: candidate grid cell r2c2: character 5 is '4', expected '5' or '.'\n"
            "vexlo-cli: line 2: candidate grid cell r9c9 has no candidate\n");
}

TEST(CliRateInput, CommentLinesAreSkippedAndTextAfterATabIgnored) {
  const std::string input = "# a puzzle list\n" + kEasy + "\tfrom the easy set\n#\n  " + kHard +
                            " \t# hard\t3\n" + "#" + kHard.substr(1) + "\n";
  const CliRun run = RunCli({"rate"}, input);
  EXPECT_EQ(run.status, 0) << run.err;
  std::string hashAsBlank = kHard;
  hashAsBlank[0] = '0';  // 81 characters starting with "#": a puzzle, "#" an empty cell
  EXPECT_EQ(run.out, hints::ReportLine(hints::RatePuzzle(kEasy)) + "\n" +
                         hints::ReportLine(hints::RatePuzzle(kHard)) + "\n" +
                         hints::ReportLine(hints::RatePuzzle(hashAsBlank)) + "\n");
  EXPECT_EQ(RunCli({"hints"}, input).status, 0);
  // Only rate and hints read these lines; solve keeps to puzzles.
  EXPECT_EQ(RunCli({"solve"}, input).status, 1);
}

TEST(CliRateFormat, FieldsOfATableOfPuzzles) {
  for (const auto& [puzzle, end] : std::vector<std::pair<std::string, std::string>>{
           {kEasy, "solved"}, {kHard, "stuck"}, {kSolved, "solved"}}) {
    const hints::PuzzleRating rating = hints::RatePuzzle(puzzle);
    const std::string report = hints::ReportLine(rating);
    const std::size_t counts = report.find('\t', 82) + 1;
    const CliRun run = RunCli(
        {"rate", "--format", "{score}|{puzzle}|{counts}|{count_0}|{end}|{steps}\\t{{x}}\\\\"},
        puzzle + "\n");
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, std::to_string(rating.score) + "|" + puzzle + "|" + report.substr(counts) +
                           "|" + std::to_string(hints::RateCounts(rating)[0]) + "|" + end + "|" +
                           std::to_string(rating.steps.size()) + "\t{x}\\\n");
  }
  const CliRun advanced =
      RunCli({"rate", "--advanced", "--format", "{count_35}:{counts}"}, kSolved + "\n");
  std::string zeros = "0";  // after --advanced, every one of the 36 kinds
  for (int i = 1; i < 36; ++i) zeros += "\t0";
  EXPECT_EQ(advanced.out, "0:" + zeros + "\n");
}

TEST(CliRateFormat, BadFormatIsAUsageError) {
  for (const auto& [format, problem] :
       std::vector<std::pair<std::string, std::string>>{{"{level}", "unknown field 'level'"},
                                                        {"{count_36}", "unknown field 'count_36'"},
                                                        {"{score", "'{' without '}'"},
                                                        {"score}", "'}' without '{'"}}) {
    const CliRun run = RunCli({"rate", "--format", format}, kEasy + "\n");
    EXPECT_EQ(run.status, 2) << format;
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err,
              "vexlo-cli: rate: --format: " + problem + " (try 'vexlo-cli rate --help')\n");
  }
}

}  // namespace
}  // namespace vexlo
