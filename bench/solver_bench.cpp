// Solve and CheckUniqueness per puzzle over every public set. Each benchmark times every
// puzzle of its set once per iteration and reports, per puzzle, the median and the mean,
// and the slowest single puzzle (re-timed a few times, so a preempted call does not count).
//   solver_bench --benchmark_counters_tabular=true
// Built with a tdoku library (CMake option VEXLO_TDOKU_DIR), it also times our CheckUniqueness
// against tdoku's count to two on each set, interleaved in one process:
//   solver_bench --benchmark_filter=SideBySide --benchmark_counters_tabular=true
// VEXLO_SOLVER_LEVEL=portable (or sse4.1, avx2, avx512) times that level of the search; each
// benchmark's label names the level that ran.
#include <benchmark/benchmark.h>

#include <time.h>

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/search_level.h"
#include "core/solver.h"
#include "puzzle_sets.h"

#ifdef VEXLO_WITH_TDOKU
extern "C" std::size_t TdokuSolverDpllTriadSimd(const char* puzzle, std::size_t limit,
                                                std::uint32_t configuration, char* solution,
                                                std::size_t* guesses);
#endif

namespace {

using vexlo::bench::Puzzles;

double Micros(const std::function<void()>& call) {
  const auto start = std::chrono::steady_clock::now();
  call();
  return std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start)
      .count();
}

// Processor time of this process: a call preempted by another program is not charged.
double ProcessSeconds() {
  timespec t;
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + 1e-9 * static_cast<double>(t.tv_nsec);
}

double ProcessorMicros(const std::function<void()>& call) {
  const double start = ProcessSeconds();
  call();
  return (ProcessSeconds() - start) * 1e6;
}

void TimeSet(benchmark::State& state, const std::string& set,
             const std::function<void(const std::string&)>& run) {
  const std::vector<std::string>& puzzles = Puzzles(set);
  if (puzzles.empty()) {
    state.SkipWithError("puzzle set not found");
    return;
  }
  std::vector<double> times(puzzles.size());
  for (auto _ : state) {
    for (std::size_t i = 0; i < puzzles.size(); ++i) {
      times[i] = Micros([&] { run(puzzles[i]); });
    }
  }
  // Re-time the slowest hundred in processor time: the least of five runs is the puzzle's
  // own cost, and a busy machine preempts enough calls that fewer would miss the truly
  // slow ones.
  std::vector<std::size_t> order(puzzles.size());
  for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
  const std::size_t top = std::min<std::size_t>(100, order.size());
  std::partial_sort(order.begin(), order.begin() + top, order.end(),
                    [&](std::size_t a, std::size_t b) { return times[a] > times[b]; });
  double slowest = 0;
  std::size_t slowestLine = 0;
  for (std::size_t k = 0; k < top; ++k) {
    double best = ProcessorMicros([&] { run(puzzles[order[k]]); });
    for (int rep = 1; rep < 5; ++rep)
      best = std::min(best, ProcessorMicros([&] { run(puzzles[order[k]]); }));
    if (best > slowest) {
      slowest = best;
      slowestLine = order[k] + 1;
    }
  }
  std::vector<double> sorted = times;
  std::nth_element(sorted.begin(), sorted.begin() + sorted.size() / 2, sorted.end());
  double sum = 0;
  for (double t : times) sum += t;
  state.SetLabel(std::string(vexlo::search::SearchLevelName(vexlo::search::ActiveSearchLevel())));
  state.counters["puzzles"] = static_cast<double>(puzzles.size());
  state.counters["median_us"] = sorted[sorted.size() / 2];
  state.counters["mean_us"] = sum / static_cast<double>(times.size());
  state.counters["slowest_us"] = slowest;
  state.counters["slowest_line"] = static_cast<double>(slowestLine);
}

void BM_CheckUniqueness(benchmark::State& state, const char* set) {
  TimeSet(state, set, [](const std::string& p) {
    benchmark::DoNotOptimize(vexlo::CheckUniqueness(p, vexlo::UniquenessCaller::MainWindow));
  });
}

void BM_Solve(benchmark::State& state, const char* set) {
  TimeSet(state, set, [](const std::string& p) { benchmark::DoNotOptimize(vexlo::Solve(p)); });
}

#ifdef VEXLO_WITH_TDOKU
// Processor time per puzzle of our CheckUniqueness and of tdoku's count to two, in five
// passes over the set; the two take turns every few puzzles (each going first in turn), so
// a slower or busier stretch of the machine falls on both alike. The least of the passes
// for each, so time lost to other programs sharing the processor counts as little as it can.
void BM_SideBySide(benchmark::State& state, const char* set) {
  const std::vector<std::string>& puzzles = Puzzles(set);
  if (puzzles.empty()) {
    state.SkipWithError("puzzle set not found");
    return;
  }
  constexpr int kPasses = 5;
  constexpr std::size_t kChunk = 64;
  // A tiny set is repeated so that the clock reads do not weigh on its figures.
  const std::size_t rounds = (4 * kChunk + puzzles.size() - 1) / puzzles.size();
  const std::vector<std::string> repeated = [&] {
    std::vector<std::string> out;
    for (std::size_t r = 0; r < rounds; ++r) out.insert(out.end(), puzzles.begin(), puzzles.end());
    return out;
  }();
  // tdoku reads '.' for an empty cell and needs the string to end after the 81 cells.
  std::vector<std::string> dotted = repeated;
  for (std::string& p : dotted) {
    for (char& ch : p) {
      if (ch < '1' || ch > '9') ch = '.';
    }
  }
  std::vector<double> ours(kPasses, 0.0), theirs(kPasses, 0.0);
  const auto runOurs = [&](std::size_t from, std::size_t to) {
    const double start = ProcessSeconds();
    for (std::size_t i = from; i < to; ++i) {
      benchmark::DoNotOptimize(
          vexlo::CheckUniqueness(repeated[i], vexlo::UniquenessCaller::MainWindow));
    }
    return ProcessSeconds() - start;
  };
  const auto runTheirs = [&](std::size_t from, std::size_t to) {
    char solution[82];
    std::size_t guesses = 0;
    const double start = ProcessSeconds();
    for (std::size_t i = from; i < to; ++i) {
      benchmark::DoNotOptimize(
          TdokuSolverDpllTriadSimd(dotted[i].c_str(), 2, 0, solution, &guesses));
    }
    return ProcessSeconds() - start;
  };
  for (auto _ : state) {
    for (int pass = 0; pass < kPasses; ++pass) {
      for (std::size_t from = 0; from < repeated.size(); from += kChunk) {
        const std::size_t to = std::min(repeated.size(), from + kChunk);
        if ((pass + from / kChunk) % 2 == 0) {
          ours[pass] += runOurs(from, to);
          theirs[pass] += runTheirs(from, to);
        } else {
          theirs[pass] += runTheirs(from, to);
          ours[pass] += runOurs(from, to);
        }
      }
    }
  }
  const double n = static_cast<double>(repeated.size());
  const double oursUs = *std::min_element(ours.begin(), ours.end()) * 1e6 / n;
  const double theirsUs = *std::min_element(theirs.begin(), theirs.end()) * 1e6 / n;
  state.SetLabel(std::string(vexlo::search::SearchLevelName(vexlo::search::ActiveSearchLevel())));
  state.counters["puzzles"] = static_cast<double>(puzzles.size());
  state.counters["ours_us"] = oursUs;
  state.counters["tdoku_us"] = theirsUs;
  state.counters["ratio"] = oursUs / theirsUs;
}
#endif

int RegisterAll() {
  // Kept for the whole run: each benchmark holds a pointer to its set's name.
  static const std::vector<std::string> names = vexlo::bench::PuzzleSetNames();
  for (const std::string& name : names) {
    const char* const set = name.c_str();
    benchmark::RegisterBenchmark(("CheckUniqueness/" + name).c_str(), BM_CheckUniqueness, set)
        ->Iterations(1)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark(("Solve/" + name).c_str(), BM_Solve, set)
        ->Iterations(1)
        ->Unit(benchmark::kMillisecond);
#ifdef VEXLO_WITH_TDOKU
    benchmark::RegisterBenchmark(("SideBySide/" + name).c_str(), BM_SideBySide, set)
        ->Iterations(1)
        ->Unit(benchmark::kMillisecond);
#endif
  }
  return 0;
}

const int registered = RegisterAll();

}  // namespace

BENCHMARK_MAIN();
