/*
 * Builds the preview position from a 9×9 text table: each entry becomes a fixed digit, a big
 * number or an open cell with candidates, and the board is repainted; a second pass paints the
 * cells holding exactly 5 in the highlight colour.
 */
#include "settings/appearance_sample.h"

#include <array>
#include <string_view>

namespace vexlo {

namespace {

// "(d)" a fixed digit, "d*" a big number, anything else the candidates of an open cell.
constexpr std::array<std::array<std::string_view, 9>, 9> kSample = {{
    {"48", "(1)", "5*", "(6)", "2*", "(9)", "48", "3*", "(7)"},
    {"4689", "48", "(3)", "(7)", "48", "5*", "(2)", "1469", "1468"},
    {"246789", "2478", "2679", "148", "(3)", "148", "5*", "1469", "1468"},
    {"2467", "3*", "1267", "489", "4789", "4678", "147", "1467", "(5)"},
    {"467", "47", "(8)", "5*", "(1)", "467", "(3)", "(2)", "9*"},
    {"5*", "(9)", "167", "3*", "47", "(2)", "147", "(8)", "146"},
    {"3*", "(6)", "79", "(2)", "(5)", "1478", "14789", "1479", "148"},
    {"(1)", "5*", "79", "489", "(6)", "3*", "4789", "479", "(2)"},
    {"2789", "278", "(4)", "189", "789", "178", "6*", "(5)", "(3)"},
}};

bool IsFixedEntry(std::string_view entry) { return entry.front() == '('; }

}  // namespace

void FillAppearanceSample(GameBoard& board) {
  for (int row = 1; row <= 9; ++row) {
    for (int col = 1; col <= 9; ++col) {
      std::string_view entry = kSample[row - 1][col - 1];
      BoardCell& cell = board.cell(row, col);
      cell.isError = false;
      if (IsFixedEntry(entry)) {
        cell.state = CellState::Fixed;
        // Takes the digit between the parentheses: "(6)" gives "6".
        cell.digits = std::string(entry.substr(1, 1));
      } else {
        // Keeps the text before the star, or all of it when there is none: "5*" gives "5", and
        // "1469" stays as it is.
        cell.digits = std::string(entry.substr(0, entry.find('*')));
        // A lone digit is a big number; every candidate entry in the table has at least two
        // digits.
        cell.state = cell.digits.size() == 1 ? CellState::BigNumber : CellState::Open;
      }
    }
  }
  board.PaintAll();
}

void HighlightAppearanceSample(GameBoard& board) {
  for (int row = 1; row <= 9; ++row) {
    for (int col = 1; col <= 9; ++col) {
      BoardCell& cell = board.cell(row, col);
      // Fixed "(5)" cells and "5*" big numbers both end up with digits "5", so both are marked.
      if (cell.digits == "5") cell.background = board.highlightColor;
    }
  }
  board.Touch();
}

}  // namespace vexlo
