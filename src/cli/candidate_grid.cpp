/*
 * Parses the 729-character candidate grid into one digit mask per cell. It stops at the first
 * fault and returns a message that names the cell in rNcM form.
 */
#include "cli/candidate_grid.h"

#include "core/escaped_text.h"

namespace vexlo::cli {
namespace {

std::string CellName(std::size_t cell) {
  // Cell 40 is r5c5.
  return "r" + std::to_string(cell / 9 + 1) + "c" + std::to_string(cell % 9 + 1);
}

}  // namespace

std::variant<CandidateGrid, std::string> ReadCandidateGrid(std::string_view text) {
  if (text.size() != kCandidateGridLength) {
    return "expected " + std::to_string(kCandidateGridLength) + " characters, found " +
           std::to_string(text.size());
  }
  CandidateGrid grid{};
  for (std::size_t cell = 0; cell < grid.size(); ++cell) {
    for (int d = 1; d <= 9; ++d) {
      // Character d of cell c sits at 9 * c + d - 1, so cell 0 written as "1.3......" holds
      // candidates 1 and 3.
      const char ch = text[9 * cell + static_cast<std::size_t>(d) - 1];
      if (ch == '0' + d) {
        grid[cell] |= hints::DigitBit(d);
      } else if (ch != '.') {
        return "candidate grid cell " + CellName(cell) + ": character " + std::to_string(d) +
               " is '" + EscapeForMessage(std::string(1, ch)) + "', expected '" +
               std::to_string(d) + "' or '.'";
      }
    }
    // Checked cell by cell, so an all-dots cell is reported before any later cell is read.
    if (grid[cell] == 0) return "candidate grid cell " + CellName(cell) + " has no candidate";
  }
  return grid;
}

}  // namespace vexlo::cli
