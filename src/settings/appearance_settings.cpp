/*
 * Converts the nine stored text values into AppearanceSettings and writes them back one group at a
 * time, resets them all when a colour is unreadable, and applies the colours to a board.
 * ColorsInUse sits between the settings and the board, putting in the built-in colours for each
 * group whose Default switch is on.
 */
#include "settings/appearance_settings.h"

#include <charconv>
#include <string>

namespace vexlo {

std::optional<Color> ParseColorText(std::string_view text) {
  constexpr Color kLargest = 0xFFFFFF;
  // Accepts digits only, which rejects "+5", " 12", "-1" and "0x1F" before from_chars runs.
  if (text.empty() || text.find_first_not_of("0123456789") != std::string_view::npos) {
    return std::nullopt;
  }
  unsigned long long value = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // Too many digits for unsigned long long gives an error; otherwise the cap allows values up to
  // 16777215, so "16777216" fails.
  if (error != std::errc() || end != text.data() + text.size() || value > kLargest) {
    return std::nullopt;
  }
  return static_cast<Color>(value);
}

std::optional<AppearanceSettings> SettingsFromStore(const AppearanceStore& store) {
  using V = AppearanceValue;
  // Anything but "1", including "true" or the empty text, reads as off.
  auto flag = [&](V v) { return store[v] == "1"; };
  bool damaged = false;
  auto color = [&](V v) {
    auto c = ParseColorText(store[v]);
    // The 0 is never used: a damaged colour makes the whole result nullopt.
    if (!c) damaged = true;
    return c.value_or(0);
  };
  AppearanceSettings s;
  s.backgroundDefault = flag(V::BackgroundUseDefault);
  s.boxColorOdd = color(V::BoxColorOdd);
  s.boxColorEven = color(V::BoxColorEven);
  s.fontDefault = flag(V::FontUseDefault);
  s.fontFix = color(V::FontColorFix);
  s.fontBig = color(V::FontColorBig);
  s.fontCandidate = color(V::FontColorCandidate);
  s.highlightDefault = flag(V::HighlightUseDefault);
  s.highlight = color(V::HighlightColor);
  if (damaged) return std::nullopt;
  return s;
}

void WriteGroup(const AppearanceSettings& s, AppearanceGroup group, AppearanceStore& store) {
  using V = AppearanceValue;
  auto flag = [](bool on) { return std::string(on ? "1" : "0"); };
  auto text = [](Color c) { return std::to_string(c); };
  // Only the chosen group's values are written; the other groups' strings stay untouched.
  switch (group) {
    case AppearanceGroup::Background:
      store[V::BackgroundUseDefault] = flag(s.backgroundDefault);
      store[V::BoxColorOdd] = text(s.boxColorOdd);
      store[V::BoxColorEven] = text(s.boxColorEven);
      break;
    case AppearanceGroup::Digits:
      store[V::FontUseDefault] = flag(s.fontDefault);
      store[V::FontColorFix] = text(s.fontFix);
      store[V::FontColorBig] = text(s.fontBig);
      store[V::FontColorCandidate] = text(s.fontCandidate);
      break;
    case AppearanceGroup::Highlight:
      store[V::HighlightUseDefault] = flag(s.highlightDefault);
      store[V::HighlightColor] = text(s.highlight);
      break;
  }
}

AppearanceSettings ReloadAppearance(AppearanceStore& store, KeyValueStore& backend) {
  LoadAppearanceStore(store, backend);
  if (auto settings = SettingsFromStore(store)) return *settings;
  // A damaged colour resets all nine values rather than keeping the rest: the defaults are
  // a scheme known to be readable, and writing them back heals the backend once.
  SetDefaultAppearance(store);
  SaveAppearanceStore(store, backend);
  // Every default colour parses (the largest is 16711680, under the 16777215 cap), so this
  // dereference has a value.
  return *SettingsFromStore(store);
}

AppearanceSettings ColorsInUse(const AppearanceSettings& settings) {
  namespace b = builtin_appearance;
  AppearanceSettings s = settings;
  // A group switched to default takes the built-in colours in this copy; `settings` itself keeps
  // the stored ones.
  if (s.backgroundDefault) {
    s.boxColorOdd = b::kBoxColorOdd;
    s.boxColorEven = b::kBoxColorEven;
  }
  if (s.fontDefault) {
    s.fontFix = b::kFontFix;
    s.fontBig = b::kFontBig;
    s.fontCandidate = b::kFontCandidate;
  }
  if (s.highlightDefault) s.highlight = b::kHighlight;
  return s;
}

void ApplyAppearance(const AppearanceSettings& settings, GameBoard& board) {
  const AppearanceSettings s = ColorsInUse(settings);
  board.boxColorOdd = s.boxColorOdd;
  board.boxColorEven = s.boxColorEven;
  board.givenFontColor = s.fontFix;
  board.bigNumberFontColor = s.fontBig;
  board.candidateFontColor = s.fontCandidate;
  board.highlightColor = s.highlight;
  board.PaintAllCands();
  for (int row = 1; row <= 9; ++row) {
    for (int col = 1; col <= 9; ++col) {
      BoardCell& cell = board.cell(row, col);
      // Fixed and big-number cells are skipped here.
      if (cell.state == CellState::Open) cell.SetPanelColor(cell.background);
    }
  }
  board.Touch();
}

}  // namespace vexlo
