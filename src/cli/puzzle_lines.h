#pragma once
// The input loop of the commands that work on one puzzle per line and can use several cores
// (check, rate, hints).

#include <functional>
#include <string>

namespace vexlo::cli {

// The output text of one puzzle (its line trimmed at both ends, 81 characters). Runs on
// worker thread `worker` (0 .. jobs-1), one puzzle at a time per worker.
using PuzzleWork = std::function<std::string(std::string puzzle, unsigned worker)>;

// Reads FILE as ForEachLine does and runs `work` on its puzzle lines on up to `jobs`
// threads. Each line's outcome goes out in input order, just as one thread would write it:
// the text of `work` on standard output, or for a malformed line its problem on standard
// error. A terminal shows how many lines are done. Returns the exit status as ForEachLine.
int ForEachPuzzleLine(const std::string& file, unsigned jobs, const PuzzleWork& work);

}  // namespace vexlo::cli
