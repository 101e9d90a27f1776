#pragma once
// Puzzles and solutions that tests of several parts share, as 81 characters in reading order
// ("0" or "." an empty cell).

#include <string>

namespace vexlo::testing {

// A puzzle with exactly one solution, and that solution.
inline const std::string kPuzzle =
    "530070000600195000098000060800060003400803001700020006060000280000419005000080079";
inline const std::string kSolution =
    "534678912672195348198342567859761423426853791713924856961537284287419635345286179";
// kPuzzle less the given 8 of C3: two solutions.
inline const std::string kTwoSolutionPuzzle =
    "530070000600195000090000060800060003400803001700020006060000280000419005000080079";

// The smallest complete grid in reading order: what the empty board solves to first.
inline const std::string kSmallestGrid =
    "123456789456789123789123456214365897365897214897214365531642978642978531978531642";

// A 17-given puzzle with one solution.
inline const std::string kSeventeenGivens =
    "000000010400000000020000000000050407008000300001090000300400200050100000000806000";

// Example 1 of the import dialog, a puzzle that the copy and import layouts are checked on.
inline const std::string kExamplePuzzle =
    "086009000003200000002004903004000000005000700697041230008050001001760000059000006";

// The first puzzle of magictour_top1465; the hint engine ends stuck on it.
inline const std::string kStuckPuzzle =
    "4...3.......6..8..........1....5..9..8....6...7.2........1.27..5.3....4.9........";

// A puzzle whose first hints are eliminations: locked candidates, 7 in F1 and F3 of the
// middle-left box, first.
inline const std::string kLockedCandidatesFirst =
    "000040001030600000800000000109005000000000870000200000070000260500094000000000300";

}  // namespace vexlo::testing
