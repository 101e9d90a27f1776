// The bank the program carries: every line is a sound puzzle in normal form, no puzzle is
// carried twice, and the hint engine's own rating puts every line in the level it sits in.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <climits>
#include <functional>
#include <set>
#include <span>
#include <string>
#include <thread>
#include <vector>

#include "cli/parallel_map.h"
#include "core/grid.h"
#include "core/puzzle_bank.h"
#include "core/solver.h"
#include "hints/batch_rating.h"

namespace vexlo {
namespace {

using hints::FindingKind;

int CountOf(const hints::PuzzleRating& rating, FindingKind kind) {
  return rating.findingCount[static_cast<int>(kind)];
}

// Whether the rating holds a finding of the kinds first..last, in the order of FindingKind.
bool AnyFrom(const hints::PuzzleRating& rating, FindingKind first, FindingKind last) {
  for (int i = static_cast<int>(first); i <= static_cast<int>(last); ++i) {
    if (rating.findingCount[i] > 0) return true;
  }
  return false;
}

// The tiers of technique the levels are built on, by the README's section on levels (the
// rating is one with the advanced stage).
bool NeedsSubsets(const hints::PuzzleRating& r) {
  return AnyFrom(r, FindingKind::LockedCandidates, FindingKind::HiddenSubset);
}
bool NeedsToughTechniques(const hints::PuzzleRating& r) {
  return AnyFrom(r, FindingKind::RectangleOneCorner, FindingKind::BivalueChain) ||
         AnyFrom(r, FindingKind::XWing, FindingKind::FinnedFish);
}
// Chains of the classic stage count as Tough up to five cells.
bool NeedsDiabolicalTechniques(const hints::PuzzleRating& r) {
  return r.longestChain > 5 || AnyFrom(r, FindingKind::Aic, FindingKind::NestedForcingNet);
}

// What each level takes.
struct LevelRule {
  int lowScore, highScore;
  bool (*fits)(const hints::PuzzleRating&, int givens);
};

bool SinglesOnly(const hints::PuzzleRating& rating, int givens) {
  return CountOf(rating, FindingKind::HiddenSingle) + CountOf(rating, FindingKind::NakedSingle) ==
             81 - givens &&
         !NeedsSubsets(rating) && !NeedsToughTechniques(rating) &&
         !NeedsDiabolicalTechniques(rating);
}

const std::array<LevelRule, kBankLevels> kRules = {{
    {0, 60,
     [](const hints::PuzzleRating& r, int givens) {
       return givens >= 30 && SinglesOnly(r, givens);
     }},
    {61, 100,
     [](const hints::PuzzleRating& r, int givens) {
       return givens < 30 && SinglesOnly(r, givens) && CountOf(r, FindingKind::HiddenSingle) > 0;
     }},
    {101, 250,
     [](const hints::PuzzleRating& r, int) {
       return NeedsSubsets(r) && !NeedsToughTechniques(r) && !NeedsDiabolicalTechniques(r);
     }},
    {251, 800,
     [](const hints::PuzzleRating& r, int) {
       return NeedsToughTechniques(r) && !NeedsDiabolicalTechniques(r);
     }},
    {801, INT_MAX, [](const hints::PuzzleRating& r, int) { return NeedsDiabolicalTechniques(r); }},
}};

int Givens(const std::string& puzzle) {
  return static_cast<int>(
      std::count_if(puzzle.begin(), puzzle.end(), [](char c) { return c != '0'; }));
}

// Rates the lines with the advanced stage on every core, an engine per thread, and hands each
// rating to `check` on this thread in the order of the lines.
void RateInOrder(std::span<const std::string> lines,
                 const std::function<void(const std::string& puzzle,
                                          const hints::PuzzleRating& rating)>& check) {
  const unsigned jobs = std::max(1u, std::thread::hardware_concurrency());
  std::vector<hints::HintEngine> engines(jobs);
  for (hints::HintEngine& engine : engines) engine.SetAdvanced(true);
  std::vector<hints::PuzzleRating> ratings(lines.size());
  cli::ParallelMapInOrder(
      lines.size(), jobs,
      [&](std::size_t i, unsigned worker) {
        ratings[i] = hints::RatePuzzle(engines[worker], BankLinePuzzle(lines[i]));
      },
      [&](std::size_t i) {
        check(BankLinePuzzle(lines[i]), ratings[i]);
        ratings[i] = {};  // its steps' texts are not needed any more
      });
}

TEST(ShippedBankCorpus, EveryLineIsAUniquePuzzleInNormalFormAndCarriedOnce) {
  std::set<std::string> everywhere;
  for (int level = 0; level < kBankLevels; ++level) {
    const auto list = PuzzleBank::Builtin().List(level);
    EXPECT_GE(list.size(), 1000u) << "level " << level;
    std::set<std::string> inList;
    for (const std::string& line : list) {
      ASSERT_TRUE(IsBankLineText(line)) << line;
      const std::string solution = BankLineSolution(line);
      EXPECT_TRUE(IsValidSolution(solution)) << line;
      EXPECT_EQ(solution.substr(0, 9), "123456789") << line;
      const UniquenessResult check =
          CheckUniqueness(BankLinePuzzle(line), UniquenessCaller::MainWindow);
      EXPECT_EQ(check.result, Uniqueness::Unique) << line;
      EXPECT_EQ(check.s1, solution) << line;
      EXPECT_TRUE(inList.insert(line).second) << "twice in level " << level << ": " << line;
      EXPECT_TRUE(everywhere.insert(BankLinePuzzle(line)).second) << "in two levels: " << line;
    }
  }
}

TEST(ShippedBankCorpus, TheEngineRatesEveryLineIntoItsLevel) {
  for (int level = 0; level < kBankLevels; ++level) {
    const LevelRule& rule = kRules[level];
    int lowest = INT_MAX, highest = INT_MIN;
    RateInOrder(PuzzleBank::Builtin().List(level),
                [&](const std::string& puzzle, const hints::PuzzleRating& rating) {
                  // Every level is solved to the end: no puzzle leaves the engine stuck.
                  EXPECT_EQ(rating.end, hints::EngineEnd::Solved) << ReportLine(rating);
                  EXPECT_TRUE(rule.fits(rating, Givens(puzzle)))
                      << "level " << level << ": " << ReportLine(rating);
                  lowest = std::min(lowest, rating.score);
                  highest = std::max(highest, rating.score);
                });
    EXPECT_GE(lowest, rule.lowScore) << "level " << level;
    EXPECT_LE(highest, rule.highScore) << "level " << level;
    // A level's scores spread over a range rather than sitting on one value.
    EXPECT_LT(lowest, highest) << "level " << level;
  }
}

}  // namespace
}  // namespace vexlo
