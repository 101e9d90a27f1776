// The batch rating: report line, step log, score arithmetic, and soundness on public puzzles.

#include <gtest/gtest.h>

#include <sstream>

#include "core/solver.h"
#include "hints/batch_rating.h"
#include "hints_fixture.h"
#include "shared/known_puzzles_fixture.h"

namespace vexlo::hints {
namespace {

using testing::ReadPuzzles;

// This puzzle leaves the classic stages stuck, and ReportLineHoldsPuzzleScoreAndTwelveCounts
// relies on that.
const std::string& kHardPuzzle = vexlo::testing::kStuckPuzzle;

// getline splits the line at each tab. A trailing tab adds no empty field, and an empty line gives
// no fields at all.
std::vector<std::string> SplitTabs(const std::string& line) {
  std::vector<std::string> fields;
  std::istringstream in(line);
  for (std::string field; std::getline(in, field, '\t');) fields.push_back(field);
  return fields;
}

TEST(BatchRating, ReportLineHoldsPuzzleScoreAndTwelveCounts) {
  const PuzzleRating rating = RatePuzzle(kHardPuzzle);
  const std::vector<std::string> fields = SplitTabs(ReportLine(rating));
  // The 14 fields are the puzzle, the score and one count per classic rate column.
  ASSERT_EQ(fields.size(), 14u);
  EXPECT_EQ(fields[0], kHardPuzzle);
  EXPECT_EQ(fields[1], std::to_string(rating.score));
  std::array<int, kClassicRateFields> counts{};
  // Several techniques can share a rate column, so their counts are added together. Techniques
  // whose column is kClassicRateFields or higher are left out of the classic line.
  for (const Technique& t : Catalogue()) {
    if (t.rateColumn < kClassicRateFields)
      counts[t.rateColumn] += rating.techniqueCount[IndexOf(t)];
  }
  // The stuck column is assigned, not added to, so it holds only the stuck count.
  counts[kStuckRateColumn] = rating.stuckCount;
  for (int i = 0; i < kClassicRateFields; ++i) EXPECT_EQ(fields[2 + i], std::to_string(counts[i]));
  // Ending stuck counts once.
  EXPECT_EQ(rating.stuckCount, 1);
  EXPECT_EQ(rating.steps.back().text, StuckText());
  // Each step carries the running total, so the last step's score is the whole rating.
  EXPECT_EQ(rating.steps.back().score, rating.score);
}

TEST(BatchRating, PlacementStepRepeatsTheTextOfItsSingle) {
  const PuzzleRating rating = RatePuzzle(kHardPuzzle);
  ASSERT_GE(rating.steps.size(), 2u);
  // The first step announces the single. The next step carries out its placement with the same
  // text and scores 1.
  EXPECT_EQ(rating.steps[0].text, "在左下九宫格, I3 一定是 7");
  EXPECT_EQ(rating.steps[1].text, rating.steps[0].text);
  EXPECT_EQ(rating.steps[1].score, 1);
}

TEST(BatchRating, ScoreIsTheSumOfThePointsOfEveryFinding) {
  HintEngine engine;
  // One engine rates every puzzle, so each rating must start its counts afresh.
  for (const std::string& puzzle : ReadPuzzles("17_clue.txt", 40, 97)) {
    const PuzzleRating rating = RatePuzzle(engine, puzzle);
    int sum = rating.stuckCount * kStuckPoints;
    for (const Technique& t : Catalogue()) sum += rating.techniqueCount[IndexOf(t)] * t.points;
    EXPECT_EQ(rating.score, sum) << puzzle;
  }
}

TEST(BatchRating, FindingCountsStartAtZeroForEveryPuzzle) {
  HintEngine engine;
  // Rating the same puzzle twice on one engine gives equal counts, which shows that RatePuzzle
  // clears them first.
  const PuzzleRating first = RatePuzzle(engine, kHardPuzzle);
  const PuzzleRating second = RatePuzzle(engine, kHardPuzzle);
  EXPECT_EQ(second.techniqueCount, first.techniqueCount);
  EXPECT_EQ(second.score, first.score);
}

TEST(BatchRating, PuzzlesWithoutASolutionEnd) {
  for (const std::string& puzzle : ReadPuzzles("pathological_nosolution.txt", 4)) {
    const PuzzleRating rating = RatePuzzle(puzzle);
    // A run on a puzzle with no solution may end in any state except solved.
    EXPECT_NE(rating.steps.back().text, kSolvedText) << puzzle;
  }
}

// Rates every uniquely solvable puzzle of the sample and checks every step against the
// solution: no single places a wrong digit, no step removes a solution digit, and a run that
// ends solved leaves exactly the solution. Returns the number of runs that ended solved.
int ExpectSound(const std::vector<std::string>& puzzles) {
  HintEngine engine;
  int solvedRuns = 0;
  for (const std::string& puzzle : puzzles) {
    std::string solution;
    // A limit of 2 is enough to tell one solution from several. Puzzles with none or with several
    // are skipped.
    if (CountSolutions(puzzle, 2, &solution) != 1) continue;
    // placed starts as the puzzle and receives each digit the engine places.
    std::string placed = puzzle;
    bool sound = true;
    // RatePuzzle calls this after its steps. Once sound is false it stays false.
    const auto check = [&](const HintEngine& e) {
      if (e.pendingPlacement) {
        const int row = RowOf(e.pendingCell) + 1;
        const int col = BoardColOfPos(PosOf(e.pendingCell));
        // The row is 1-based and the board column is 1-based. For example, row C (3) and column 7
        // give 9*2+6 = 24.
        const std::size_t at = static_cast<std::size_t>(9 * (row - 1) + col - 1);
        placed[at] = static_cast<char>('0' + e.pendingDigit);
        sound = sound && placed[at] == solution[at];
      }
      // Every open cell must still hold its solution digit. A cell whose mask is empty passes only
      // if placed has a digit there, so a cell emptied without a placement fails.
      for (int k = 0; k < kCells && sound; ++k) {
        const std::size_t at = static_cast<std::size_t>(9 * RowOf(k) + BoardColOfPos(PosOf(k)) - 1);
        sound = e.candidates[k] != 0 ? Holds(e.candidates[k], solution[at] - '0')
                                     : placed[at] >= '1' && placed[at] <= '9';
      }
    };
    const PuzzleRating rating = RatePuzzle(engine, puzzle, check);
    EXPECT_TRUE(sound) << puzzle << "\n" << rating.steps.back().text;
    // Only runs that end solved are compared with the whole solution and counted.
    if (rating.steps.back().text == kSolvedText) {
      EXPECT_EQ(placed, solution) << puzzle;
      ++solvedRuns;
    }
  }
  return solvedRuns;
}

TEST(BatchRatingCorpus, SoundOnHardPuzzles) {
  EXPECT_GT(ExpectSound(ReadPuzzles("magictour_top1465.txt", 300, 5)), 0);
  ExpectSound(ReadPuzzles("forum_hardest_1106.txt", 375));  // all of them end stuck
}

TEST(BatchRatingCorpus, SoundOnOtherPublicSets) {
  EXPECT_GT(ExpectSound(ReadPuzzles("17_clue.txt", 300, 163)), 0);
  ExpectSound(ReadPuzzles("forum_hardest_1905_11plus.txt", 200, 243));
}

}  // namespace
}  // namespace vexlo::hints
