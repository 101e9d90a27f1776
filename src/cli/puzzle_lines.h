#pragma once
// The input loop of the commands that work on one puzzle per line and can use several cores
// (check, rate, hints).

#include <functional>
#include <string>
#include <string_view>

namespace vexlo::cli {

// What one input line holds: the text to work on, what is wrong with it, or nothing to do
// (a comment line).
struct LineItem {
  std::string text;
  std::string problem;  // empty for a good line
  bool skip = false;
};
using LineInterpreter = std::function<LineItem(std::string_view line)>;

// A puzzle line: trimmed at both ends, 81 characters (PuzzleText), else a problem.
LineItem PuzzleLineItem(std::string_view line);

// The output text of one item (the text its line's LineItem holds). Runs on
// worker thread `worker` (0 .. jobs-1), one puzzle at a time per worker.
using PuzzleWork = std::function<std::string(std::string puzzle, unsigned worker)>;

// Reads FILE as ForEachLine does and runs `work` on its puzzle lines on up to `jobs`
// threads. Each line's outcome goes out in input order, just as one thread would write it:
// the text of `work` on standard output, or for a malformed line its problem on standard
// error. Lines are answered as they arrive, a bounded number ahead of the output, and the
// output is flushed whenever the next answer is not ready yet. A terminal shows how many
// lines are done. Returns the exit status as ForEachLine.
// `interpret` reads each line, on the worker threads.
int ForEachPuzzleLine(const std::string& file, unsigned jobs, const PuzzleWork& work,
                      const LineInterpreter& interpret = PuzzleLineItem);

}  // namespace vexlo::cli
