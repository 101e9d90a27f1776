/*
 * Picks which instruction-set copy of the search runs and hands out that copy's entry points.
 * ProcessorRuns asks the processor for the features each copy was built with, and
 * SupportedSearchLevels filters the four levels through it in ascending order, so its last element
 * is the best level. Current keeps the chosen level in one static atomic, set on first use by
 * FirstLevel from VEXLO_SOLVER_LEVEL or the best supported level. ForceSearchLevel overwrites that
 * level, and ActiveSearch maps it to the matching kEntryPoints. Off x86-64 only the portable level
 * exists.
 */
#include "core/search_level.h"

#include <atomic>
#include <cstdio>
#include <cstdlib>

#include "core/search_answers.h"  // the portable level

namespace vexlo::search {
#if defined(__x86_64__)
// Each defined in its search_level_*.cpp.
namespace sse41 {
extern const EntryPoints kEntryPoints;
}
namespace avx2 {
extern const EntryPoints kEntryPoints;
}
namespace avx512 {
extern const EntryPoints kEntryPoints;
}
#endif

namespace {

// Indexed by the SearchLevel value, so this order must match the enum.
constexpr std::string_view kNames[] = {"portable", "sse4.1", "avx2", "avx512"};

bool ProcessorRuns(SearchLevel level) {
#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
  // Fills in the feature data that __builtin_cpu_supports reads.
  __builtin_cpu_init();
  switch (level) {
    case SearchLevel::Portable:
      return true;
    case SearchLevel::Sse41:
      return __builtin_cpu_supports("sse4.1") && __builtin_cpu_supports("popcnt");
    case SearchLevel::Avx2:
      return ProcessorRuns(SearchLevel::Sse41) && __builtin_cpu_supports("avx2") &&
             __builtin_cpu_supports("bmi") && __builtin_cpu_supports("bmi2");
    case SearchLevel::Avx512:
      return ProcessorRuns(SearchLevel::Avx2) && __builtin_cpu_supports("avx512f") &&
             __builtin_cpu_supports("avx512bw") && __builtin_cpu_supports("avx512vl") &&
             __builtin_cpu_supports("avx512dq");
  }
  // Reached only by a value outside the four enumerators.
  return false;
#else
  return level == SearchLevel::Portable;
#endif
}

const EntryPoints& EntryPointsOf(SearchLevel level) {
#if defined(__x86_64__)
  switch (level) {
    case SearchLevel::Portable:
      // Breaks to the shared return, which is also the only path off x86-64.
      break;
    case SearchLevel::Sse41:
      return sse41::kEntryPoints;
    case SearchLevel::Avx2:
      return avx2::kEntryPoints;
    case SearchLevel::Avx512:
      return avx512::kEntryPoints;
  }
#endif
  return portable::kEntryPoints;
}

// The best level, or the one the environment names. A level this processor cannot run
// falls back to the best one, with a word on stderr rather than a crash.
SearchLevel FirstLevel() {
  const std::vector<SearchLevel> supported = SupportedSearchLevels();
  // An empty variable counts as unset.
  if (const char* wanted = std::getenv("VEXLO_SOLVER_LEVEL"); wanted && *wanted) {
    const std::optional<SearchLevel> level = SearchLevelNamed(wanted);
    // For example, "avx512" on an AVX2-only processor prints "not supported by this processor;
    // using avx2".
    if (level && ProcessorRuns(*level)) return *level;
    std::fprintf(stderr, "VEXLO_SOLVER_LEVEL=%s: %s; using %s\n", wanted,
                 level ? "not supported by this processor" : "unknown level",
                 kNames[static_cast<int>(supported.back())].data());
  }
  // Never empty, since the portable level always runs.
  return supported.back();
}

std::atomic<int>& Current() {
  // Initialised once, on the first call, so FirstLevel and its message run only once; the atomic
  // lets ForceSearchLevel store while other threads load.
  static std::atomic<int> level{static_cast<int>(FirstLevel())};
  return level;
}

}  // namespace

std::string_view SearchLevelName(SearchLevel level) { return kNames[static_cast<int>(level)]; }

std::optional<SearchLevel> SearchLevelNamed(std::string_view name) {
  // An exact, case-sensitive match against the four names.
  for (int i = 0; i < 4; ++i) {
    if (kNames[i] == name) return static_cast<SearchLevel>(i);
  }
  return std::nullopt;
}

std::vector<SearchLevel> SupportedSearchLevels() {
  std::vector<SearchLevel> out;
  for (SearchLevel level :
       {SearchLevel::Portable, SearchLevel::Sse41, SearchLevel::Avx2, SearchLevel::Avx512}) {
    if (ProcessorRuns(level)) out.push_back(level);
  }
  return out;
}

SearchLevel ActiveSearchLevel() { return static_cast<SearchLevel>(Current().load()); }

bool ForceSearchLevel(SearchLevel level) {
  // A refused level leaves the current one in place.
  if (!ProcessorRuns(level)) return false;
  Current().store(static_cast<int>(level));
  return true;
}

// The level is read on each call, so a later ForceSearchLevel takes effect on the next call.
const EntryPoints& ActiveSearch() { return EntryPointsOf(ActiveSearchLevel()); }

}  // namespace vexlo::search
