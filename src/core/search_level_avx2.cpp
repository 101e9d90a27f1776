// The solver's search built for processors with AVX2 with BMI and BMI2; search_level.cpp picks it at
// run time when the processor has them.
#include "core/search_level_target.h"

#if defined(__x86_64__)
#define VEXLO_SEARCH_LEVEL avx2
#define VEXLO_SEARCH_VECTOR_BITS 256
VEXLO_TARGET_BEGIN("avx2,bmi,bmi2,popcnt")
#include "core/search_answers.cpp"
#include "core/search_grid.cpp"
#include "core/solution_search.cpp"
VEXLO_TARGET_END
#endif
