/*
 * Sets one display property on all nine candidate panels at once, or their visibility.
 * ShowCandidatePanels derives each panel's visibility from the cell's digits string, so panel 3
 * shows only while '3' occurs in it.
 */
#include "board/board_cell.h"

namespace vexlo {

void BoardCell::SetPanelColor(Color color) {
  for (CandidatePanel& p : panels) p.background = color;
}

void BoardCell::SetPanelFontSize(int size) {
  for (CandidatePanel& p : panels) p.fontSize = size;
}

void BoardCell::SetPanelFontColor(Color color) {
  for (CandidatePanel& p : panels) p.fontColor = color;
}

void BoardCell::HidePanels() {
  for (CandidatePanel& p : panels) p.visible = false;
}

void BoardCell::ShowPanels() {
  for (CandidatePanel& p : panels) p.visible = true;
}

void BoardCell::ShowCandidatePanels() {
  for (int d = 1; d <= 9; ++d) {
    panel(d).visible = digits.find(static_cast<char>('0' + d)) != std::string::npos;
  }
}

}  // namespace vexlo
