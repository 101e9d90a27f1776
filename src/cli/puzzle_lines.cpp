#include "cli/puzzle_lines.h"

#include <iostream>
#include <vector>

#include "cli/cli_io.h"
#include "cli/parallel_map.h"
#include "cli/progress_line.h"
#include "core/grid.h"

namespace vexlo::cli {
namespace {

struct PuzzleLine {
  int number = 0;
  std::string text;
  std::string problem;  // empty for a good line
  std::string output;
};

}  // namespace

int ForEachPuzzleLine(const std::string& file, unsigned jobs, const PuzzleWork& work) {
  std::vector<PuzzleLine> lines;
  const int readStatus = ForEachLine(file, [&](int number, std::string_view line) {
    lines.push_back({number, std::string(line), {}, {}});
    return true;
  });
  if (readStatus != kExitOk) return readStatus;

  int status = kExitOk;
  ProgressLine progress;
  const std::string total = "/" + std::to_string(lines.size());
  ParallelMapInOrder(
      lines.size(), jobs,
      [&](std::size_t i, unsigned worker) {
        PuzzleLine& line = lines[i];
        line.problem = PuzzleLineProblem(line.text);
        if (line.problem.empty()) line.output = work(PuzzleText(line.text), worker);
      },
      [&](std::size_t i) {
        PuzzleLine& line = lines[i];
        if (line.problem.empty()) {
          progress.MakeRoomForOutput();
          std::cout << line.output;
        } else {
          progress.Erase();
          ReportBadLine(line.number, line.problem);
          status = kExitBadInput;
        }
        line = PuzzleLine{};  // the output is written: free it
        progress.Show("vexlo-cli: " + std::to_string(i + 1) + total + " lines");
      });
  return status;
}

}  // namespace vexlo::cli
