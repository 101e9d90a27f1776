#pragma once
// Which copy of the solver's search runs: the portable one, or one built for a newer
// instruction set (SSE4.1, AVX2 with BMI2, AVX-512). The best one this processor runs is
// chosen on first use; the environment variable VEXLO_SOLVER_LEVEL ("portable", "sse4.1",
// "avx2", "avx512") or ForceSearchLevel picks another, so tests and benchmarks can run
// every level. All levels give the same answers.

#include <optional>
#include <string_view>
#include <vector>

#include "core/search_entry_points.h"

namespace vexlo::search {

enum class SearchLevel { Portable, Sse41, Avx2, Avx512 };

std::string_view SearchLevelName(SearchLevel level);
std::optional<SearchLevel> SearchLevelNamed(std::string_view name);

// The levels built into this program that this processor can run, portable first.
std::vector<SearchLevel> SupportedSearchLevels();

// The level in use.
SearchLevel ActiveSearchLevel();
// Uses `level` from now on; false (and nothing changes) when this processor cannot run it.
bool ForceSearchLevel(SearchLevel level);

// The active level's entry points.
const EntryPoints& ActiveSearch();

}  // namespace vexlo::search
