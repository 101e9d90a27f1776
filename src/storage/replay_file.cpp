#include "storage/replay_file.h"

#include <algorithm>
#include <string_view>

#include "core/grid.h"
#include "storage/board_state.h"

namespace vexlo {

namespace {

std::size_t TokenCount(std::string_view step) {
  // A step without commas counts as one token, so even an empty line counts as 1.
  return static_cast<std::size_t>(std::count(step.begin(), step.end(), ',')) + 1;
}

}  // namespace

std::vector<std::string> BuildReplayLines(const ReplayData& replay) {
  std::vector<std::string> lines;
  lines.reserve(replay.steps.size() + 2);
  lines.push_back(std::to_string(replay.level) + " " + replay.givens);
  lines.push_back(replay.solution);
  lines.insert(lines.end(), replay.steps.begin(), replay.steps.end());
  return lines;
}

ReplayParseResult ParseReplay(const std::vector<std::string>& lines) {
  ReplayParseResult result;
  if (lines.size() < 3) {
    result.error = "The file holds no game: it has no step line.";
    return result;
  }
  const std::string& first = lines[0];
  if (first.empty() || first[0] < '0' || first[0] > '9') {
    result.error = "Line 1 does not start with the level.";
    return result;
  }
  // Steps we write hold all 81 cells. Once one step does, a shorter one was cut (a write
  // that never finished); read as it stands, its last token would fill the cells after it.
  const auto cellCount = static_cast<std::size_t>(kCellCount);
  // This is decided over all steps before the loop, so a short step is refused even when it comes
  // before the first full one.
  const bool fullSteps = std::any_of(lines.begin() + 2, lines.end(), [&](const std::string& step) {
    return TokenCount(step) >= cellCount;
  });
  // The scratch board only receives the trial conversions and is then dropped.
  GameBoard scratch;
  for (std::size_t index = 2; index < lines.size(); ++index) {
    const std::string where = "Line " + std::to_string(index + 1) + ": ";
    const BoardStateReadResult read = ReadBoardState(scratch, lines[index]);
    if (!read) {
      result.error = where + read.Message();
      return result;
    }
    if (const std::size_t tokens = TokenCount(lines[index]); fullSteps && tokens < cellCount) {
      result.error =
          where + "the step is cut short: it holds " + std::to_string(tokens) + " of the 81 cells.";
      return result;
    }
  }
  // Only the first character is the level; the givens start at the third character, skipping the
  // blank that BuildReplayLines writes.
  result.replay.level = first[0] - '0';
  result.replay.givens = first.size() > 2 ? first.substr(2) : std::string();
  result.replay.solution = lines[1];
  result.replay.steps.assign(lines.begin() + 2, lines.end());
  result.ok = true;
  return result;
}

}  // namespace vexlo
