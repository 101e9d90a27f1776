/*
 * Keeps one list of puzzle lines per level, read once from the embedded bank files, and loads a
 * randomly drawn line into a PuzzleHolder. DrawBankPuzzle passes the level's list to DrawFromList
 * along with the holder's own random source, so the pick and the holder's shuffle draw from the
 * same source.
 */
#include "core/puzzle_bank.h"

#include <string_view>
#include <utility>

#include "core/embedded_files.h"
#include "core/grid.h"

namespace vexlo {
namespace {

// Lines that trim to nothing are dropped, so blank lines never become entries, and a final line
// without a newline is still kept.
std::vector<std::string> SplitLines(std::string_view text) {
  std::vector<std::string> lines;
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    const std::string_view line = TrimText(text.substr(0, end));
    if (!line.empty()) lines.emplace_back(line);
    if (end == std::string_view::npos) break;
    text.remove_prefix(end + 1);
  }
  return lines;
}

}  // namespace

const PuzzleBank& PuzzleBank::Builtin() {
  // Built on the first call only; every later call returns the same bank.
  static const PuzzleBank bank = [] {
    std::vector<std::vector<std::string>> lists;
    for (int level = 0; level < kBankLevels; ++level) {
      const std::string name = "bank/level" + std::to_string(level) + ".txt";
      lists.push_back(SplitLines(EmbeddedFile(name)));
    }
    return PuzzleBank(std::move(lists));
  }();
  return bank;
}

PuzzleBank::PuzzleBank(std::vector<std::vector<std::string>> lists) : lists_(std::move(lists)) {}

std::span<const std::string> PuzzleBank::List(int level) const {
  if (level < 0 || level >= static_cast<int>(lists_.size())) return {};
  return lists_[level];
}

bool DrawFromList(PuzzleHolder& holder, std::span<const std::string> lines, RandomSource& rng) {
  if (lines.empty()) return false;
  // k runs from 1 to n, hence k - 1: with three lines, a draw of 2 loads lines[1].
  const int k = rng.Uniform(1, static_cast<int>(lines.size()));
  return holder.LoadBankLine(lines[k - 1]) == LoadError::None;
}

bool DrawBankPuzzle(PuzzleHolder& holder, int level) {
  return DrawFromList(holder, PuzzleBank::Builtin().List(level), holder.Random());
}

}  // namespace vexlo
