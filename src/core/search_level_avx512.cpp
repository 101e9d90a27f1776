// The solver's search built for processors with AVX-512 (F, BW, VL, DQ) with BMI2;
// search_level.cpp picks it at run time when the processor has them.
#include "core/search_level_target.h"

#if defined(__x86_64__)
#define VEXLO_SEARCH_LEVEL avx512
#define VEXLO_SEARCH_VECTOR_BITS 512
VEXLO_TARGET_BEGIN("avx512f,avx512bw,avx512vl,avx512dq,avx2,bmi,bmi2,popcnt")
#include "core/search_answers.cpp"
#include "core/search_grid.cpp"
#include "core/solution_search.cpp"
VEXLO_TARGET_END
#endif
