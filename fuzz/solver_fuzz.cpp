// The solver on any 81 characters: a solution it reports is complete, keeps every given and
// breaks no rule; the count of solutions agrees with it and with the uniqueness check.
#include <string>

#include "core/solver.h"
#include "fuzz_check.h"

using namespace vexlo;

namespace {

bool IsValidSolution(const std::string& grid) {
  if (grid.size() != 81) return false;
  for (int unit = 0; unit < 27; ++unit) {
    unsigned seen = 0;
    for (int k = 0; k < 9; ++k) {
      int index = 0;
      if (unit < 9)
        index = unit * 9 + k;
      else if (unit < 18)
        index = k * 9 + (unit - 9);
      else
        index = ((unit - 18) / 3 * 3 + k / 3) * 9 + (unit - 18) % 3 * 3 + k % 3;
      const char ch = grid[static_cast<std::size_t>(index)];
      if (ch < '1' || ch > '9') return false;
      seen |= 1u << (ch - '1');
    }
    if (seen != 0x1FFu) return false;
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // Digits stay; other bytes mostly map onto digits, so that the fuzzer reaches real puzzles
  // quickly, and the rest reach the solver as they are.
  std::string givens;
  for (std::size_t i = 0; i < size && givens.size() < 81; ++i) {
    const auto ch = static_cast<char>(data[i]);
    const bool digit = (ch >= '0' && ch <= '9') || ch == '.';
    givens += digit || data[i] >= 200 ? ch : static_cast<char>('0' + data[i] % 10);
  }
  const SolveResult solved = Solve(givens);
  std::string first;
  const int count = CountSolutions(givens, 2, &first);
  if (solved.code == SolveCode::Solved) {
    FUZZ_CHECK(IsValidSolution(solved.text));
    for (std::size_t i = 0; i < givens.size(); ++i) {
      if (givens[i] >= '1' && givens[i] <= '9') FUZZ_CHECK(solved.text[i] == givens[i]);
    }
    FUZZ_CHECK(count >= 1 && IsValidSolution(first));
  }
  if (givens.size() != 81) return 0;
  const UniquenessResult unique = CheckUniqueness(givens, UniquenessCaller::ImportOrCreate);
  // A full consistent board counts as its own solution here, with nothing left to count.
  if (unique.result == Uniqueness::Unique) FUZZ_CHECK(IsValidSolution(unique.s1));
  if (unique.result == Uniqueness::Unique && solved.code == SolveCode::Solved) {
    FUZZ_CHECK(count == 1 && unique.s1 == solved.text);
  }
  if (unique.result == Uniqueness::Several) {
    FUZZ_CHECK(count == 2 && unique.s1 != unique.s2);
    FUZZ_CHECK(IsValidSolution(unique.s1) && IsValidSolution(unique.s2));
  }
  return 0;
}
