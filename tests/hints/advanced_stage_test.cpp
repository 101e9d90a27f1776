// The advanced stage as a whole: it changes nothing before the classic stages end stuck, its
// switch gives the classic stuck text back, and no finding on public puzzles contradicts the
// solution.

#include <gtest/gtest.h>

#include "core/solver.h"
#include "hints/verified_rating.h"
#include "hints_fixture.h"

namespace vexlo::hints {
namespace {

using testing::ReadPuzzles;

TEST(AdvancedStage, TakesOverWhereTheClassicStagesEndStuck) {
  HintEngine classic;
  HintEngine advanced;
  advanced.SetAdvanced(true);
  int stuck = 0;
  int wentOn = 0;
  for (const std::string& puzzle : ReadPuzzles("magictour_top1465.txt", 30, 47)) {
    const PuzzleRating before = RatePuzzle(classic, puzzle);
    const PuzzleRating after = RatePuzzle(advanced, puzzle);
    if (before.end != EngineEnd::Stuck) {
      EXPECT_EQ(ReportLine(after).substr(0, ReportLine(before).size()), ReportLine(before));
      continue;
    }
    ++stuck;
    ASSERT_GE(after.steps.size(), before.steps.size()) << puzzle;
    for (std::size_t i = 0; i + 1 < before.steps.size(); ++i) {
      EXPECT_EQ(after.steps[i].text, before.steps[i].text) << puzzle << " step " << i;
      EXPECT_EQ(after.steps[i].score, before.steps[i].score) << puzzle << " step " << i;
    }
    if (after.steps[before.steps.size() - 1].text != StuckText()) ++wentOn;
  }
  EXPECT_GT(wentOn, 0);
  EXPECT_GT(stuck, 0);
}

TEST(AdvancedStage, SwitchedOffTheEngineEndsStuckAsBefore) {
  const std::string puzzle = ReadPuzzles("magictour_top1465.txt", 1).front();
  HintEngine engine;
  engine.SetAdvanced(true);
  engine.SetAdvanced(false);
  EXPECT_EQ(ReportLine(RatePuzzle(engine, puzzle)), ReportLine(RatePuzzle(puzzle)));
}

TEST(AdvancedStage, ReportLineAddsTheAdvancedCounts) {
  const std::string puzzle = ReadPuzzles("magictour_top1465.txt", 1).front();
  HintEngine engine;
  engine.SetAdvanced(true);
  const PuzzleRating rating = RatePuzzle(engine, puzzle);
  const std::string line = ReportLine(rating);
  EXPECT_EQ(std::count(line.begin(), line.end(), '\t'), 1 + kAdvancedRateFields);
  int sum = rating.stuckCount * kStuckPoints;
  for (const Technique& t : Catalogue()) sum += rating.techniqueCount[IndexOf(t)] * t.points;
  EXPECT_EQ(rating.score, sum);
}

// Every uniquely solvable puzzle of the sample is rated with the advanced stage and checked
// against its solution after every step.
void ExpectSound(const std::vector<std::string>& puzzles) {
  HintEngine engine;
  engine.SetAdvanced(true);
  for (const std::string& puzzle : puzzles) {
    std::string solution;
    if (CountSolutions(puzzle, 2, &solution) != 1) continue;
    const VerifiedRating result = RateAndVerify(engine, puzzle, solution);
    EXPECT_TRUE(result.sound) << puzzle << "\n" << result.firstFault;
  }
}

TEST(AdvancedStageCorpus, SoundOnHardPuzzles) {
  ExpectSound(ReadPuzzles("magictour_top1465.txt", 150, 9));
  ExpectSound(ReadPuzzles("forum_hardest_1106.txt", 40, 9));
}

TEST(AdvancedStageCorpus, SoundOnOtherPublicSets) {
  ExpectSound(ReadPuzzles("forum_hardest_1905_11plus.txt", 60, 811));
  ExpectSound(ReadPuzzles("17_clue.txt", 150, 327));
}

}  // namespace
}  // namespace vexlo::hints
