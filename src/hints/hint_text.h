#pragma once
// Names of cells, units and digit lists as the hint texts write them (UTF-8).

#include <string>

#include "hints/engine_grid.h"
#include "hints/hint_message.h"

namespace vexlo::hints {

// Line break inside a hint text.
inline constexpr const char* kLineBreak = "\r\n";

// Row letter and board column of engine index k: index 1 is "A4".
std::string CellName(int k);
// The name of row r (0..8, "A".."I") and of the column at position p ("1", "4", "7", ...).
char RowName(int r);
char ColumnName(int p);

// The opening words of a finding in the unit (first, step) with step 1, 9 or 3:
// "在行C" / "In row C" / "行Cでは", "在列5", "在左上九宫格" ...
HintMessage UnitPhrase(int first, int step);
// The same in Chinese.
std::string UnitName(int first, int step);

// The digit character of d (1..9) as a text.
std::string DigitText(int d);

// Digits of a mask in ascending order, run together ("38") or separated by commas ("3,8").
std::string DigitsPlain(Mask m);
std::string DigitsComma(Mask m);

}  // namespace vexlo::hints
