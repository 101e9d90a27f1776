/*
 * These tests cover how appearance texts become board colours. An AppearanceStore of texts is
 * filled by SetDefaultAppearance, parsed by SettingsFromStore into optional AppearanceSettings,
 * and pushed onto a GameBoard by ApplyAppearance. WriteGroup writes one group of settings back
 * into a store. ReloadAppearance resets both store and backend when a colour text does not parse.
 * The sample board from FillAppearanceSample and HighlightAppearanceSample is also checked for its
 * layout and highlight.
 */
#include "settings/appearance_settings.h"

#include <gtest/gtest.h>

#include "settings/appearance_sample.h"
#include "settings/memory_key_value_store.h"

namespace vexlo {
namespace {

using V = AppearanceValue;

// Each test gets a fresh default store, so no test sees another test's edits.
AppearanceStore DefaultStore() {
  AppearanceStore store;
  SetDefaultAppearance(store);
  return store;
}

// Only plain decimal digits up to 16777215 are accepted, and leading zeros pass ("007" gives 7).
// Any sign, blank, prefix, letter, decimal point or overflowing value yields nullopt.
TEST(AppearanceSettings, ColourTextMustBeAWholeNumberThatFitsThreeBytes) {
  const std::pair<const char*, std::optional<Color>> cases[] = {
      {"0", 0u},
      {"65535", 65535u},
      {"16777215", 16777215u},
      {"007", 7u},
      {"16777216", std::nullopt},
      {"99999999999999999999999", std::nullopt},
      {"", std::nullopt},
      {"-1", std::nullopt},
      {"+5", std::nullopt},
      {" 5", std::nullopt},
      {"5 ", std::nullopt},
      {"0x10", std::nullopt},
      {"$FF", std::nullopt},
      {"yellow", std::nullopt},
      {"1.5", std::nullopt},
  };
  for (const auto& [text, expected] : cases) {
    EXPECT_EQ(ParseColorText(text), expected) << '"' << text << '"';
  }
}

// Only the exact text "1" turns the switch on; "01", "1 ", "true" and "2" all read as off. Parsing
// itself still succeeds for every one of these cases.
TEST(AppearanceSettings, SwitchIsOnOnlyForExactlyOne) {
  const std::pair<const char*, bool> cases[] = {
      {"1", true}, {"01", false},   {"1 ", false}, {"0", false},
      {"", false}, {"true", false}, {"2", false},
  };
  for (const auto& [flag, on] : cases) {
    AppearanceStore store = DefaultStore();
    store[V::FontUseDefault] = flag;
    auto settings = SettingsFromStore(store);
    ASSERT_TRUE(settings);
    EXPECT_EQ(settings->fontDefault, on) << '"' << flag << '"';
  }
}

TEST(AppearanceSettings, DamagedColourResetsEveryValueInStoreAndBackend) {
  // Each damaged highlight text makes the reload discard everything. That includes the
  // deliberately changed background switch and box colour.
  for (const char* damaged : {"abc", "", "16777216", "-1"}) {
    MemoryKeyValueStore backend;
    AppearanceStore store = DefaultStore();
    store[V::BackgroundUseDefault] = "0";
    store[V::BoxColorOdd] = "255";
    store[V::HighlightColor] = damaged;
    SaveAppearanceStore(store, backend);

    AppearanceSettings settings = ReloadAppearance(store, backend);
    // The returned settings equal the defaults, and the store and backend both hold the default
    // texts again.
    EXPECT_EQ(settings, *SettingsFromStore(DefaultStore())) << damaged;
    EXPECT_EQ(store.values, DefaultStore().values);
    EXPECT_EQ(backend.values.at("reg_board_background_use_default"), "1");
    EXPECT_EQ(backend.values.at("reg_Board_color1"), "13891060");
    EXPECT_EQ(backend.values.at("reg_HighLight_color"), "65535");
  }
}

// Writing the Digits group copies only the font switch and font colours. The changed background
// switch and box colour stay at their default texts in the store.
TEST(AppearanceSettings, WriteGroupTouchesOnlyThatGroup) {
  AppearanceSettings s = *SettingsFromStore(DefaultStore());
  s.backgroundDefault = false;
  s.boxColorOdd = 255;
  s.fontDefault = false;
  s.fontBig = 128;
  AppearanceStore store = DefaultStore();
  WriteGroup(s, AppearanceGroup::Digits, store);
  EXPECT_EQ(store[V::FontUseDefault], "0");
  EXPECT_EQ(store[V::FontColorBig], "128");
  EXPECT_EQ(store[V::BackgroundUseDefault], "1");
  EXPECT_EQ(store[V::BoxColorOdd], "13891060");
}

// With every default switch on, the board takes built-in colours, not the stored texts. The two
// box colours become 16777215 and 14284791, while both stored box texts are 13891060.
TEST(AppearanceSettings, DefaultSwitchesApplyTheBuiltInColours) {
  AppearanceSettings s = *SettingsFromStore(DefaultStore());
  GameBoard board(BoardPreset::MainWindow);
  ApplyAppearance(s, board);
  EXPECT_EQ(board.boxColorOdd, 16777215u);
  EXPECT_EQ(board.boxColorEven, 14284791u);
  EXPECT_EQ(board.givenFontColor, 0u);
  EXPECT_EQ(board.bigNumberFontColor, 16711680u);
  EXPECT_EQ(board.candidateFontColor, 0u);
  EXPECT_EQ(board.highlightColor, 65535u);
}

TEST(AppearanceSettings, ChosenColoursReachTheBoardAndItsCandidatePanels) {
  AppearanceStore store = DefaultStore();
  store[V::BackgroundUseDefault] = "0";  // the stored shades are equal: no box chequer
  store[V::FontUseDefault] = "0";
  store[V::FontColorFix] = "1";
  store[V::FontColorBig] = "2";
  store[V::FontColorCandidate] = "3";
  store[V::HighlightUseDefault] = "0";
  store[V::HighlightColor] = "4";
  GameBoard board;
  FillAppearanceSample(board);
  ApplyAppearance(*SettingsFromStore(store), board);

  // Both box shades equal the stored 13891060, so no cell alternates by box.
  EXPECT_EQ(board.boxColorOdd, 13891060u);
  EXPECT_EQ(board.boxColorEven, 13891060u);
  EXPECT_EQ(board.highlightColor, 4u);
  const BoardCell& fixed = board.cell(1, 2);
  const BoardCell& big = board.cell(1, 3);
  const BoardCell& open = board.cell(2, 1);   // "4689", box 1
  const BoardCell& open2 = board.cell(1, 7);  // "48", box 3
  EXPECT_EQ(fixed.fontColor, 1u);
  EXPECT_EQ(big.fontColor, 2u);
  // The panel for candidate 4 in a cell holding 4689 is visible. It takes the candidate font
  // colour and shares its cell's background.
  EXPECT_EQ(open.panel(4).fontColor, 3u);
  EXPECT_TRUE(open.panel(4).visible);
  EXPECT_EQ(open.background, 13891060u);
  EXPECT_EQ(open.panel(4).background, 13891060u);
  EXPECT_EQ(open2.panel(8).background, 13891060u);
  EXPECT_EQ(board.cell(4, 4).background, 13891060u);  // box 5 and box 2 ...
  EXPECT_EQ(board.cell(1, 4).background, 13891060u);  // ... no longer differ
}

// The sample splits all 81 cells as 25 fixed, 14 big and 42 open. Only the nine cells whose digits
// are "5" take the highlight colour.
TEST(AppearanceSample, FixedBigAndCandidateCellsWithFivesHighlighted) {
  GameBoard board;
  FillAppearanceSample(board);
  board.highlightColor = 42;
  HighlightAppearanceSample(board);
  int fixed = 0, big = 0, open = 0, highlighted = 0;
  for (int row = 1; row <= 9; ++row) {
    for (int col = 1; col <= 9; ++col) {
      const BoardCell& cell = board.cell(row, col);
      // Each comparison adds 1 or 0, counting cells per state.
      fixed += cell.state == CellState::Fixed;
      big += cell.state == CellState::BigNumber;
      open += cell.state == CellState::Open;
      if (cell.digits == "5") {
        ++highlighted;
        EXPECT_EQ(cell.background, 42u);
      } else {
        EXPECT_NE(cell.background, 42u);
      }
    }
  }
  EXPECT_EQ(fixed, 25);
  EXPECT_EQ(big, 14);
  EXPECT_EQ(open, 42);
  EXPECT_EQ(highlighted, 9);
  EXPECT_EQ(board.cell(1, 2).digits, "1");
  EXPECT_EQ(board.cell(3, 1).digits, "246789");
  EXPECT_EQ(board.cell(1, 3).caption, "5");
}

}  // namespace
}  // namespace vexlo
