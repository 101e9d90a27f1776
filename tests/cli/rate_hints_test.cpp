// vexlo-cli rate and hints: the report line and the step log of the batch rating.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "cli/cli_runner_fixture.h"
#include "hints/batch_rating.h"
#include "shared/known_puzzles_fixture.h"

namespace vexlo {
namespace {

using testing::CliRun;
using testing::RunCli;
using testing::TempFileWith;

const std::string& kHard = testing::kStuckPuzzle;
// The report line echoes the hard puzzle in this 81-digit form, not as it was typed.
const std::string kHardAsPuzzleString =
    "400030000000600800000000001000050090080000600070200000000102700503000040900000000";
const std::string& kSolved = testing::kSolution;

TEST(CliRate, PrintsTheReportLineOfEveryPuzzle) {
  // Leading spaces, a trailing space before CR LF, and a blank line must not disturb rating or add
  // output lines.
  const CliRun run = RunCli({"rate"}, "  " + kHard + " \r\n\n" + kSolved + "\n");
  EXPECT_EQ(run.status, 0);
  const std::string expected = hints::ReportLine(hints::RatePuzzle(kHardAsPuzzleString)) + "\n" +
                               kSolved + "\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\n";
  EXPECT_EQ(run.out, expected);
  EXPECT_EQ(run.out.substr(0, 82), kHardAsPuzzleString + "\t");
  EXPECT_EQ(run.err, "");
}

TEST(CliRate, MalformedLineIsReportedAndTheOthersRated) {
  const CliRun run = RunCli({"rate", TempFileWith(kSolved + "\n12345\n" + kSolved + "\n")});
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.out, kSolved + "\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\n" + kSolved +
                         "\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\n");
  EXPECT_NE(run.err.find("line 2"), std::string::npos) << run.err;
}

TEST(CliHints, PrintsEveryStepAndASeparator) {
  // "-" reads standard input. Each step is printed as its text, a TAB and its score, and each
  // puzzle ends with a "--" line.
  const CliRun run = RunCli({"hints", "-"}, kHard + "\n" + kSolved + "\n");
  EXPECT_EQ(run.status, 0);
  std::string expected;
  for (const hints::RatingStep& step : hints::RatePuzzle(kHardAsPuzzleString).steps) {
    std::string text = step.text;
    // Line breaks inside a step's text are written as a literal backslash-n, so each step stays on
    // one output line.
    for (std::size_t at; (at = text.find("\r\n")) != std::string::npos;) text.replace(at, 2, "\\n");
    expected += text + "\t" + std::to_string(step.score) + "\n";
  }
  // The already solved puzzle produces a single step with score 0 before its separator.
  expected += "--\n已全部解答完成!\t0\n--\n";
  EXPECT_EQ(run.out, expected);
  EXPECT_NE(run.out.find("2 个数字只能存在于 2 个格子内。\\n在行I, 单元格 I4, I6\\n"),
            std::string::npos);
  const std::string firstStep = "在左下九宫格, I3 一定是 7\t1\n";
  // The hard puzzle's log starts with the same step printed twice in a row.
  EXPECT_EQ(run.out.substr(0, 2 * firstStep.size()), firstStep + firstStep);
}

TEST(CliHints, LangPrintsTheHintsInThatLanguage) {
  const CliRun english = RunCli({"hints", "--lang", "en"}, kHard + "\n" + kSolved + "\n");
  EXPECT_EQ(english.status, 0);
  const std::string firstStep = "In the bottom-left box, I3 must be 7\t1\n";
  EXPECT_EQ(english.out.substr(0, firstStep.size()), firstStep);
  EXPECT_NE(english.out.find("\nAll solved!\t0\n--\n"), std::string::npos);
  const CliRun japanese = RunCli({"hints", "--lang", "ja", "-"}, kHard + "\n");
  EXPECT_EQ(japanese.out.substr(0, japanese.out.find('\t')), "左下のブロックでは、I3は7");
  const CliRun chinese = RunCli({"hints", "--lang", "zh"}, kHard + "\n");
  // Chinese is the default language, so "--lang zh" matches giving no --lang at all.
  EXPECT_EQ(chinese.out, RunCli({"hints"}, kHard + "\n").out);
}

TEST(CliRateHints, AdvancedAddsTheAdvancedCountsAndGoesOn) {
  const CliRun rate = RunCli({"rate", "--advanced"}, kHard + "\n");
  EXPECT_EQ(rate.status, 0);
  hints::HintEngine engine;
  engine.SetAdvanced(true);
  const hints::PuzzleRating rating = hints::RatePuzzle(engine, kHardAsPuzzleString);
  EXPECT_EQ(rate.out, hints::ReportLine(rating) + "\n");
  // The advanced report holds the puzzle plus kAdvancedRateFields fields, hence one more TAB than
  // that count.
  EXPECT_EQ(std::count(rate.out.begin(), rate.out.end(), '\t'), 1 + hints::kAdvancedRateFields);
  const CliRun steps = RunCli({"hints", "--advanced", "--lang", "en"}, kHard + "\n");
  // With --advanced, the hints output has one line per rated step plus the closing separator.
  EXPECT_EQ(static_cast<std::size_t>(std::count(steps.out.begin(), steps.out.end(), '\n')),
            rating.steps.size() + 1);
}

TEST(CliRateHints, UnknownOptionIsAUsageError) {
  // Unknown options, an unsupported language, a missing --lang value, and --lang given to rate
  // must each exit with status 2 and write nothing to standard output.
  const std::vector<std::vector<std::string>> calls = {{"rate", "--fast"},
                                                       {"hints", "--fast"},
                                                       {"hints", "--lang", "fr"},
                                                       {"hints", "--lang"},
                                                       {"rate", "--lang", "en"}};
  for (const auto& args : calls) {
    const CliRun run = RunCli(args);
    EXPECT_EQ(run.status, 2) << args.back();
    EXPECT_EQ(run.out, "");
  }
}

}  // namespace
}  // namespace vexlo
