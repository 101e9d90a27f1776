// Hint engine speed: a step that finds a single or a subset, the full batch rating of a
// puzzle per public set, and the slowest single step over the hard sets (it runs in a click);
// the same with the advanced stage, and a run of it over whole sets that counts the puzzles
// it ends stuck on and checks every step against the solution.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <ctime>
#include <fstream>
#include <string>
#include <vector>

#include "core/grid.h"
#include "core/puzzle_bank.h"
#include "core/solver.h"
#include "hints/batch_rating.h"
#include "hints/hint_engine.h"
#include "hints/verified_rating.h"

namespace {

using vexlo::hints::HintEngine;

// A public set by file name, or "bank" for every puzzle of the built-in bank.
std::vector<std::string> LoadSet(const std::string& name) {
  std::vector<std::string> puzzles;
  if (name == "bank") {
    for (int level = 0; level < vexlo::kBankLevels; ++level) {
      for (const std::string& line : vexlo::PuzzleBank::Builtin().List(level)) {
        puzzles.push_back(vexlo::BankLinePuzzle(line));
      }
    }
    return puzzles;
  }
  std::ifstream in(std::string(VEXLO_PUZZLE_DIR) + "/" + name);
  for (std::string line; std::getline(in, line);) {
    if (line.size() < 81) continue;
    line.resize(81);
    for (char& ch : line) {
      if (ch < '1' || ch > '9') ch = '0';
    }
    puzzles.push_back(line);
  }
  return puzzles;
}

// The grid and step state of an engine, to replay one step many times.
struct Snapshot {
  decltype(HintEngine::candidates) cand;
  int solved = 0;

  explicit Snapshot(const HintEngine& e) : cand(e.candidates), solved(e.solvedCount) {}
  void Restore(HintEngine& e) const {
    e.candidates = cand;
    e.solvedCount = solved;
    e.hintPending = false;
    e.pendingPlacement = false;
  }
};

// Walks the rating of the hard set's puzzles and keeps the state before the first step whose
// finding is of the technique `id`.
Snapshot FindStepBefore(HintEngine& engine, std::string_view id) {
  for (const std::string& puzzle : LoadSet("magictour_top1465.txt")) {
    engine.Reset();
    engine.LoadPuzzle(puzzle);
    while (engine.endState == vexlo::hints::EngineEnd::Running) {
      engine.hintPending = false;
      if (engine.pendingPlacement) {
        engine.Place(engine.pendingDigit, engine.pendingCell);
        engine.pendingPlacement = false;
        continue;
      }
      const Snapshot before(engine);
      engine.NextStep();
      const vexlo::hints::Technique* found = engine.Detail().technique;
      if (engine.hintPending && found != nullptr && found->id == id) return before;
    }
  }
  return Snapshot(engine);
}

void StepFinding(benchmark::State& state, std::string_view id) {
  HintEngine engine;
  const Snapshot before = FindStepBefore(engine, id);
  for (auto _ : state) {
    before.Restore(engine);
    engine.NextStep();
    benchmark::DoNotOptimize(engine.score);
  }
}
BENCHMARK_CAPTURE(StepFinding, hidden_single, "hidden-single");
BENCHMARK_CAPTURE(StepFinding, naked_single, "naked-single");
BENCHMARK_CAPTURE(StepFinding, locked_candidates, "locked-candidates");
BENCHMARK_CAPTURE(StepFinding, naked_pair, "naked-pair");
BENCHMARK_CAPTURE(StepFinding, hidden_pair, "hidden-pair");
BENCHMARK_CAPTURE(StepFinding, general_chain, "general-chain");

// Processor time of this thread in milliseconds: on a shared machine the wall clock would
// count the time other programs ran.
double CpuMs() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) * 1e-6;
}

// One puzzle per iteration, round robin over the set: the time is the mean per puzzle; the
// counters give the median and the slowest puzzle.
void FullRating(benchmark::State& state, const std::string& set, bool advanced) {
  const std::vector<std::string> puzzles = LoadSet(set);
  HintEngine engine;
  engine.SetAdvanced(advanced);
  std::vector<double> perPuzzle;
  std::size_t next = 0;
  for (auto _ : state) {
    const double start = CpuMs();
    benchmark::DoNotOptimize(vexlo::hints::RatePuzzle(engine, puzzles[next]).score);
    perPuzzle.push_back(CpuMs() - start);
    next = (next + 1) % puzzles.size();
  }
  std::sort(perPuzzle.begin(), perPuzzle.end());
  state.counters["median_ms"] = perPuzzle[perPuzzle.size() / 2];
  state.counters["slowest_puzzle_ms"] = perPuzzle.back();
}

// Every step of every puzzle of the set timed alone; the counter is the slowest. Reading the
// clock costs a little per step, so the figure is a slight overestimate.
void SlowestStep(benchmark::State& state, const std::string& set, bool advanced) {
  const std::vector<std::string> puzzles = LoadSet(set);
  HintEngine engine;
  engine.SetAdvanced(advanced);
  double slowest = 0;
  for (auto _ : state) {
    for (const std::string& puzzle : puzzles) {
      double last = CpuMs();
      vexlo::hints::RatePuzzle(engine, puzzle, [&](const HintEngine&) {
        const double now = CpuMs();
        slowest = std::max(slowest, now - last);
        last = now;
      });
    }
  }
  state.counters["slowest_step_ms"] = slowest;
}

// The advanced stage over a whole set, once: the uniquely solvable puzzles it ends stuck on,
// those where some step contradicts the solution (both should be zero), the median rating
// time per puzzle and the slowest step of any puzzle (puzzles with several or no solutions
// count for the time only).
void AdvancedCorpus(benchmark::State& state, const std::string& set) {
  const std::vector<std::string> puzzles = LoadSet(set);
  HintEngine engine;
  engine.SetAdvanced(true);
  std::vector<double> perPuzzle;
  double slowestStep = 0;
  int unique = 0, stuck = 0, unsound = 0;
  for (auto _ : state) {
    for (const std::string& puzzle : puzzles) {
      std::string solution;
      const bool single = vexlo::CountSolutions(puzzle, 2, &solution) == 1;
      const double start = CpuMs();
      double last = start;
      const auto timeStep = [&](const HintEngine&) {
        const double now = CpuMs();
        slowestStep = std::max(slowestStep, now - last);
        last = now;
      };
      if (!single) {
        vexlo::hints::RatePuzzle(engine, puzzle, timeStep);
        perPuzzle.push_back(CpuMs() - start);
        continue;
      }
      const vexlo::hints::VerifiedRating result =
          vexlo::hints::RateAndVerify(engine, puzzle, solution, timeStep);
      perPuzzle.push_back(CpuMs() - start);
      ++unique;
      stuck += result.rating.end == vexlo::hints::EngineEnd::Stuck ? 1 : 0;
      unsound += result.sound ? 0 : 1;
    }
  }
  std::sort(perPuzzle.begin(), perPuzzle.end());
  state.counters["puzzles"] = static_cast<double>(puzzles.size());
  state.counters["unique"] = unique;
  state.counters["stuck"] = stuck;
  state.counters["stuck_pct"] = unique > 0 ? 100.0 * stuck / unique : 0;
  state.counters["unsound"] = unsound;
  state.counters["median_ms"] = perPuzzle[perPuzzle.size() / 2];
  state.counters["slowest_step_ms"] = slowestStep;
}

#define RATING_BENCHMARKS(name, iterations)                              \
  BENCHMARK_CAPTURE(FullRating, name, std::string(#name ".txt"), false)  \
      ->Iterations(iterations)                                           \
      ->Unit(benchmark::kMicrosecond);                                   \
  BENCHMARK_CAPTURE(SlowestStep, name, std::string(#name ".txt"), false) \
      ->Iterations(1)                                                    \
      ->Unit(benchmark::kMillisecond)

RATING_BENCHMARKS(magictour_top1465, 1465);
RATING_BENCHMARKS(forum_hardest_1106, 375);

BENCHMARK_CAPTURE(FullRating, forum_hardest_1905_11plus,
                  std::string("forum_hardest_1905_11plus.txt"), false)
    ->Iterations(5000)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(FullRating, 17_clue, std::string("17_clue.txt"), false)
    ->Iterations(5000)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(FullRating, serg_benchmark, std::string("serg_benchmark.txt"), false)
    ->Iterations(5000)
    ->Unit(benchmark::kMicrosecond);

BENCHMARK_CAPTURE(FullRating, advanced_magictour_top1465, std::string("magictour_top1465.txt"),
                  true)
    ->Iterations(1465)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(FullRating, advanced_forum_hardest_1106, std::string("forum_hardest_1106.txt"),
                  true)
    ->Iterations(375)
    ->Unit(benchmark::kMicrosecond);

#define ADVANCED_CORPUS(name, file)                          \
  BENCHMARK_CAPTURE(AdvancedCorpus, name, std::string(file)) \
      ->Iterations(1)                                        \
      ->Unit(benchmark::kSecond)

ADVANCED_CORPUS(bank, "bank");
ADVANCED_CORPUS(magictour_top1465, "magictour_top1465.txt");
ADVANCED_CORPUS(forum_hardest_1106, "forum_hardest_1106.txt");
ADVANCED_CORPUS(forum_hardest_1905_11plus, "forum_hardest_1905_11plus.txt");
ADVANCED_CORPUS(17_clue, "17_clue.txt");
ADVANCED_CORPUS(serg_benchmark, "serg_benchmark.txt");
ADVANCED_CORPUS(pathological_nosolution, "pathological_nosolution.txt");

}  // namespace

BENCHMARK_MAIN();
