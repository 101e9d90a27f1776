/*
 * Tests a single BoardCell's candidate panels: which panels ShowCandidatePanels turns on for a
 * digit string, and that the panel-wide setters and show or hide calls leave the cell's own
 * background and font size alone.
 */
#include <gtest/gtest.h>

#include "board/board_cell.h"
#include "board_fixture.h"

namespace vexlo {
namespace {

using test::VisiblePanels;

TEST(CellTest, ShowhxsShowsExactlyTheDigitsOfTheText) {
  const struct {
    const char* digits;
    const char* shown;
  } cases[] = {{"123456789", "123456789"}, {"", ""}, {"9", "9"}, {"31", "13"}, {"x5 5", "5"}};
  for (const auto& tc : cases) {
    BoardCell cell;
    cell.digits = tc.digits;
    cell.HidePanels();
    cell.panel(2).visible = true;  // a stale panel must go
    cell.ShowCandidatePanels();
    EXPECT_EQ(VisiblePanels(cell), tc.shown) << "digits \"" << tc.digits << "\"";
  }
}

TEST(CellTest, PanelSettersTouchAllNinePanelsButNotTheCell) {
  BoardCell cell;
  cell.background = colors::kWhite;
  cell.SetPanelColor(colors::kAqua);
  cell.SetPanelFontSize(17);
  cell.SetPanelFontColor(colors::kBlue);
  cell.HidePanels();
  for (const CandidatePanel& p : cell.panels) {
    EXPECT_EQ(p.background, colors::kAqua);
    EXPECT_EQ(p.fontSize, 17);
    EXPECT_EQ(p.fontColor, colors::kBlue);
  }
  EXPECT_EQ(VisiblePanels(cell), "");
  EXPECT_EQ(cell.background, colors::kWhite);
  // The cell's own font size stays at 25 even though the panels were set to 17.
  EXPECT_EQ(cell.fontSize, 25);
  cell.ShowPanels();
  EXPECT_EQ(VisiblePanels(cell), "123456789");
}

}  // namespace
}  // namespace vexlo
