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
#include <string_view>

#include "cli/parallel_map.h"
#include "core/grid.h"
#include "core/puzzle_bank.h"
#include "core/solver.h"
#include "hints/batch_rating.h"

namespace vexlo {
namespace {

int CountOf(const hints::PuzzleRating& rating, std::string_view id) {
  return rating.techniqueCount[hints::IndexOf(*hints::TechniqueById(id))];
}

bool AnyOf(const hints::PuzzleRating& rating, std::initializer_list<std::string_view> ids) {
  return std::any_of(ids.begin(), ids.end(),
                     [&](std::string_view id) { return CountOf(rating, id) > 0; });
}

// The tiers of technique the levels are built on, by the README's section on levels (the
// rating is one with the advanced stage).
bool NeedsSubsets(const hints::PuzzleRating& r) {
  return AnyOf(r, {"locked-candidates", "naked-pair", "naked-triple", "naked-quad", "hidden-pair",
                   "hidden-triple", "hidden-quad"});
}
bool NeedsToughTechniques(const hints::PuzzleRating& r) {
  return AnyOf(r, {"unique-rectangle-1",
                   "unique-rectangle-box",
                   "unique-rectangle-line",
                   "general-chain",
                   "single-digit-chain",
                   "bivalue-chain",
                   "x-wing",
                   "skyscraper",
                   "2-string-kite",
                   "xy-wing",
                   "swordfish",
                   "turbot-fish",
                   "empty-rectangle",
                   "xyz-wing",
                   "w-wing",
                   "unique-rectangle-2",
                   "unique-rectangle-3",
                   "unique-rectangle-4",
                   "hidden-rectangle",
                   "bug-plus-1",
                   "jellyfish",
                   "finned-x-wing",
                   "finned-swordfish",
                   "finned-jellyfish"});
}
// Chains of the classic stage count as Tough up to five cells.
bool NeedsDiabolicalTechniques(const hints::PuzzleRating& r) {
  return r.longestChain > 5 ||
         AnyOf(r, {"aic", "grouped-aic", "sue-de-coq", "als-xz", "als-xy-wing", "forcing-chain",
                   "forcing-net", "nested-forcing-net"});
}

// What each level takes.
struct LevelRule {
  int lowScore, highScore;
  bool (*fits)(const hints::PuzzleRating&, int givens);
};

bool SinglesOnly(const hints::PuzzleRating& rating, int givens) {
  return CountOf(rating, "hidden-single") + CountOf(rating, "naked-single") == 81 - givens &&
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
       return givens < 30 && SinglesOnly(r, givens) && CountOf(r, "hidden-single") > 0;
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
  // A ring of slots: line k lives in slot k % window from its read until its check.
  const std::size_t window = cli::MapWindow(jobs);
  std::vector<std::size_t> lineOf(window);
  std::vector<hints::PuzzleRating> ratings(window);
  std::size_t next = 0;
  cli::StreamMapInOrder(
      jobs,
      [&](std::size_t slot) {
        if (next == lines.size()) return false;
        lineOf[slot] = next++;
        return true;
      },
      [&](std::size_t slot, unsigned worker) {
        ratings[slot] = hints::RatePuzzle(engines[worker], BankLinePuzzle(lines[lineOf[slot]]));
      },
      [&](std::size_t slot) {
        check(BankLinePuzzle(lines[lineOf[slot]]), ratings[slot]);
        ratings[slot] = {};  // its steps' texts are not needed any more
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
