/*
 * Drives the per-line puzzle loop. A reader numbers lines, trims their ends, drops blank ones and
 * puts each kept line in a ring slot sized by MapWindow. Workers interpret and answer the line in
 * their slot. The emitting thread then writes the answer or reports the problem, frees the slot
 * and updates the progress line. PuzzleLineItem is the default interpreter: a problem, or the
 * puzzle text when there is none.
 */
#include "cli/puzzle_lines.h"

#include <iostream>
#include <vector>

#include "cli/cli_io.h"
#include "cli/line_reader.h"
#include "cli/parallel_map.h"
#include "cli/progress_line.h"

namespace vexlo::cli {
namespace {

// One slot's line: its number in the file, the text, what interpret made of it and the output of
// work.
struct PuzzleLine {
  int number = 0;
  std::string line;
  LineItem item;
  std::string output;
};

}  // namespace

LineItem PuzzleLineItem(std::string_view line) {
  LineItem item;
  item.problem = PuzzleLineProblem(line);
  if (item.problem.empty()) item.text = PuzzleText(line);
  return item;
}

int ForEachPuzzleLine(const std::string& file, unsigned jobs, const PuzzleWork& work,
                      const LineInterpreter& interpret) {
  LineReader reader(file);
  int lineNumber = 0;  // read on the reading thread only
  std::vector<PuzzleLine> slots(MapWindow(jobs));
  int status = kExitOk;
  int answered = 0;
  ProgressLine progress;
  StreamMapInOrder(
      jobs,
      [&](std::size_t slot) {
        while (const auto whole = reader.Next()) {
          // Blank lines still advance the count, so reported numbers match the file's own lines.
          ++lineNumber;
          const std::string_view line = TrimLineEnd(*whole);
          if (line.empty()) continue;
          slots[slot] = {lineNumber, std::string(line), {}, {}};
          return true;
        }
        return false;
      },
      [&](std::size_t slot, unsigned worker) {
        PuzzleLine& line = slots[slot];
        line.item = interpret(line.line);
        // Skipped and malformed lines get no work, so their output stays empty.
        if (!line.item.skip && line.item.problem.empty()) {
          line.output = work(std::move(line.item.text), worker);
        }
      },
      [&](std::size_t slot) {
        PuzzleLine& line = slots[slot];
        if (!line.item.problem.empty()) {
          progress.Erase();
          ReportBadLine(line.number, line.item.problem);
          status = kExitBadInput;
        } else if (!line.item.skip) {
          progress.MakeRoomForOutput();
          std::cout << line.output;
        }
        line = PuzzleLine{};  // the output is written: free it
        progress.Show("vexlo-cli: lines done: " + std::to_string(++answered));
      },
      [] { std::cout.flush(); });
  // A read failure overrides the status of the lines already answered; output written so far stays
  // written.
  if (reader.Failed()) {
    progress.Erase();
    ReportUnreadable(file);
    return kExitBadInput;
  }
  return status;
}

}  // namespace vexlo::cli
