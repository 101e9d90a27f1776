// Prints every answer of the solver over every puzzle set, one line per puzzle: the set,
// the line, Solve's code and text, CheckUniqueness's class, first and second solution, and
// the count of solutions up to two.
// Run before and after a change to the solver and compare the two outputs; any difference
// is a changed answer.
//   solver_answers [set name ...] > answers.txt
#include <iostream>
#include <string>
#include <vector>

#include "core/solver.h"
#include "puzzle_sets.h"

int main(int argc, char** argv) {
  std::vector<std::string> sets(argv + 1, argv + argc);
  if (sets.empty()) sets = vexlo::bench::PuzzleSetNames();
  for (const std::string& set : sets) {
    const std::vector<std::string>& puzzles = vexlo::bench::Puzzles(set);
    if (puzzles.empty()) {
      std::cerr << "solver_answers: no puzzles in " << set << "\n";
      return 1;
    }
    for (std::size_t i = 0; i < puzzles.size(); ++i) {
      const vexlo::SolveResult solved = vexlo::Solve(puzzles[i]);
      const vexlo::UniquenessResult check =
          vexlo::CheckUniqueness(puzzles[i], vexlo::UniquenessCaller::MainWindow);
      std::cout << set << ' ' << i + 1 << ' ' << static_cast<int>(solved.code) << ' '
                << solved.text << ' ' << static_cast<int>(check.result) << ' '
                << (check.s1.empty() ? "-" : check.s1) << ' '
                << (check.s2.empty() ? "-" : check.s2) << ' '
                << vexlo::CountSolutions(puzzles[i], 2) << '\n';
    }
  }
  return 0;
}
