// The solver's search built for processors with SSE4.1 with POPCNT; search_level.cpp picks it at
// run time when the processor has them.
#include "core/search_level_target.h"

#if defined(__x86_64__)
#define VEXLO_SEARCH_LEVEL sse41
#define VEXLO_SEARCH_VECTOR_BITS 128
VEXLO_TARGET_BEGIN("sse4.1,popcnt")
#include "core/search_answers.cpp"
#include "core/search_grid.cpp"
#include "core/solution_search.cpp"
VEXLO_TARGET_END
#endif
