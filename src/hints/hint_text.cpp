/*
 * Turns engine cell indices, units and digit masks into the short texts hints use: row letters and
 * column digits come from two fixed strings, and unit phrases are built as HintMessage parts to be
 * rendered later.
 */
#include "hints/hint_text.h"

#include <string_view>

namespace vexlo::hints {
namespace {

constexpr std::string_view kRowNames = "ABCDEFGHI";
// Indexed by position, not by board column: position 1 names column "4".
constexpr std::string_view kColumnNames = "147258369";  // by position

// Adds digits from 1 up, with the separator only between them, so mask {3,8} gives "3,8" and an
// empty mask gives "".
std::string Digits(Mask m, std::string_view separator) {
  std::string text;
  for (int d = 1; d <= 9; ++d) {
    if (!Holds(m, d)) continue;
    if (!text.empty()) text += separator;
    text += static_cast<char>('0' + d);
  }
  return text;
}

}  // namespace

std::string CellName(int k) { return {kRowNames[RowOf(k)], kColumnNames[PosOf(k)]}; }

char RowName(int r) { return kRowNames[r]; }
char ColumnName(int p) { return kColumnNames[p]; }

// Step 1 takes the row from first / 9 and step 9 the position from first % 9; any other step is
// read as a box.
HintMessage UnitPhrase(int first, int step) {
  switch (step) {
    case 1:
      return Say(Phrase::InRow, {Lit(std::string(1, kRowNames[first / 9]))});
    case 9:
      return Say(Phrase::InColumn, {Lit(std::string(1, kColumnNames[first % 9]))});
    default:
      return Say(Phrase::InBox, {{Phrase::BoxName, std::to_string(BoxOfIndex(first)), {}}});
  }
}

std::string UnitName(int first, int step) {
  return Render(UnitPhrase(first, step), Language::Chinese);
}

std::string DigitText(int d) { return std::string(1, static_cast<char>('0' + d)); }

std::string DigitsPlain(Mask m) { return Digits(m, ""); }
std::string DigitsComma(Mask m) { return Digits(m, ","); }

}  // namespace vexlo::hints
