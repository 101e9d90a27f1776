#pragma once
// The solver's questions over givens, as each instruction-set level's copy of the search
// answers them. Givens: "1".."9", any other character empty; the caller has checked the
// length. Solutions are written as 81 digits into the buffers given.

#include <string_view>

namespace vexlo::search {

struct EntryPoints {
  // 0 (no solution or conflicting givens), 1 or 2 (two or more); the smallest solution in
  // row-major order of cells and ascending digits when there is one.
  int (*smallestSolution)(std::string_view givens, char* smallest);
  // As smallestSolution; for two or more, `second` gets the smallest solution read from
  // the last cell backwards, or the largest when that one is the smallest too (for one,
  // `second` is left alone).
  int (*twoSolutions)(std::string_view givens, char* first, char* second);
  // Solutions counted up to `limit`; the first one found goes to `first` when not null.
  int (*countSolutions)(std::string_view givens, int limit, char* first);
};

}  // namespace vexlo::search
