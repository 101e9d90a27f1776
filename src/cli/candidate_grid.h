#pragma once
// A candidate grid on one line: 729 characters, the 81 cells row by row, 9 characters each;
// character d of a cell is the digit d when d is a candidate there and "." otherwise.

#include <array>
#include <string>
#include <string_view>
#include <variant>

#include "core/grid.h"
#include "hints/engine_grid.h"

namespace vexlo::cli {

inline constexpr std::size_t kCandidateGridLength = 9 * kCellCount;

using CandidateGrid = std::array<hints::Mask, kCellCount>;  // row by row

// The candidates of each cell, or what is wrong with the text (a misplaced or foreign
// character, a cell without any candidate).
std::variant<CandidateGrid, std::string> ReadCandidateGrid(std::string_view text);

}  // namespace vexlo::cli
