#pragma once
// The solver's questions answered by this level's copy of the search (see
// search_entry_points.h for what each one answers).

#include <string_view>

#include "core/search_entry_points.h"
#include "core/search_level_namespace.h"

namespace vexlo::search {
inline namespace VEXLO_SEARCH_LEVEL {

int SmallestSolution(std::string_view givens, char* smallest);
int TwoSolutions(std::string_view givens, char* first, char* second);
int CountSolutions(std::string_view givens, int limit, char* first);

extern const EntryPoints kEntryPoints;

}  // namespace VEXLO_SEARCH_LEVEL
}  // namespace vexlo::search
