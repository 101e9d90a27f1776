/*
 * Keeps the 81 cells of the board and turns their game state into view state. The constructor
 * applies a preset's display settings, gives each cell its coordinates and box shading, then runs
 * a full repaint. Each Paint method rewrites captions, fonts, colours and panel visibility for the
 * cells from their state and digits. Candidate edits and conflict marking go through the
 * precomputed peer table. The methods that change cells call Touch, so a widget only compares
 * revisions to know when to redraw.
 */
#include "board/game_board.h"

#include <algorithm>

namespace vexlo {

namespace {

// Digits 1..9, ascending, for which `keep` holds.
template <class Keep>
std::string DigitsWhere(Keep keep) {
  std::string out;
  // Walking '1'..'9' in order makes the result sorted and free of duplicates, whatever order
  // `keep` looks at.
  for (char d = '1'; d <= '9'; ++d) {
    if (keep(d)) out += d;
  }
  return out;
}

bool Contains(const std::string& s, char d) { return s.find(d) != std::string::npos; }

bool IsSingleDigit(const std::string& s) { return s.size() == 1 && s[0] >= '1' && s[0] <= '9'; }

}  // namespace

GameBoard::GameBoard(BoardPreset preset) {
  // The preset comes first because BoxColor reads the box colours it sets.
  ApplyPreset(preset);
  for (int row = 1; row <= 9; ++row) {
    for (int col = 1; col <= 9; ++col) {
      BoardCell& c = cell(row, col);
      c.row = row;
      c.col = col;
      c.isError = false;
      c.state = CellState::BigNumber;
      c.digits.clear();
      c.background = BoxColor(row, col);
    }
  }
  LayoutCells();
  PaintAll();
}

void GameBoard::ApplyPreset(BoardPreset preset) {
  // Every setting is first reset to the default board's values, so each preset lists only what it
  // changes; MainWindow and Solution share one block and differ only in font and bevel.
  boxColorOdd = 16777215;
  boxColorEven = 16759739;
  givenFontSize = 25;
  bigNumberFontSize = 25;
  candidateFontSize = 12;
  givenFontColor = colors::kBlack;
  bigNumberFontColor = 16711680;
  candidateFontColor = 128;
  level = 0;
  errorColor = 732916;
  highlightColor = 11654065;
  fontName = "Tahoma";
  outerBevelLowered = false;
  switch (preset) {
    case BoardPreset::Default:
      break;
    case BoardPreset::MainWindow:
    case BoardPreset::Solution:
      boxColorOdd = boxColorEven = 14284791;
      givenFontSize = bigNumberFontSize = 20;
      candidateFontSize = 10;
      candidateFontColor = colors::kBlack;
      errorColor = colors::kErrorRed;
      highlightColor = 9813909;
      if (preset == BoardPreset::MainWindow) {
        fontName = "Arial";
        outerBevelLowered = true;
      }
      break;
    case BoardPreset::ImportCreate:
      bigNumberFontSize = 18;
      candidateFontSize = 10;
      candidateFontColor = 111666;
      errorColor = 254;
      highlightColor = 9813909;
      break;
  }
}

int GameBoard::CellLeft(int col) {
  // Cells are kCellSize apart after a 2-pixel margin, with 2 more pixels after columns 3 and 6:
  // column 4 starts at 3 * 46 + 2 + 2 = 142, and column 9 at 8 * 46 + 6 = 374, ending at 420
  // inside the 422-pixel board.
  return (col - 1) * kCellSize + 2 + (col > 3 ? 2 : 0) + (col > 6 ? 2 : 0);
}

int GameBoard::BoxOf(int row, int col) {
  // Coordinates outside 1..9 give box 0, which BoxColor treats as an even box.
  if (row < 1 || row > 9 || col < 1 || col > 9) return 0;
  // Boxes are numbered 1..9 row by row: row 5, column 8 gives 3 * 1 + 2 + 1 = 6.
  return 3 * ((row - 1) / 3) + (col - 1) / 3 + 1;
}

Color GameBoard::BoxColor(int row, int col) const {
  return BoxOf(row, col) % 2 == 0 ? boxColorEven : boxColorOdd;
}

const GameBoard::Peers& GameBoard::PeersOf(int row, int col) {
  // Built once on first use. Each cell has 8 row peers, 8 column peers and 4 box cells outside its
  // row and column, which fills exactly the 20 slots.
  static const std::array<Peers, 81> table = [] {
    std::array<Peers, 81> t{};
    for (int r = 1; r <= 9; ++r) {
      for (int c = 1; c <= 9; ++c) {
        int n = 0;
        for (int pr = 1; pr <= 9; ++pr) {
          for (int pc = 1; pc <= 9; ++pc) {
            const bool shares = pr == r || pc == c || BoxOf(pr, pc) == BoxOf(r, c);
            if (shares && !(pr == r && pc == c)) t[Index(r, c)][n++] = {pr, pc};
          }
        }
      }
    }
    return t;
  }();
  return table[Index(row, col)];
}

bool GameBoard::SetHovered(int row, int col, int digit, bool on) {
  BoardCell& c = cell(row, col);
  bool& flag = digit == 0 ? c.hovered : c.panel(digit).hovered;
  // An unchanged flag leaves the revision alone, so repeated mouse-move events cause no repaint.
  if (flag == on) return false;
  flag = on;
  Touch();
  return true;
}

void GameBoard::LayoutCells() {
  // Positions follow from CellLeft/CellTop; only the coordinates are stored in the cells.
  for (int row = 1; row <= 9; ++row) {
    for (int col = 1; col <= 9; ++col) {
      cell(row, col).row = row;
      cell(row, col).col = col;
    }
  }
  Touch();
}

void GameBoard::PaintPlacedOf(BoardCell& c) const {
  const bool fixed = c.state == CellState::Fixed;
  // A fixed digit takes the given font and anything else the big-number font; the caption is the
  // digits string as it stands.
  c.fontSize = fixed ? givenFontSize : bigNumberFontSize;
  c.fontColor = fixed ? givenFontColor : bigNumberFontColor;
  c.caption = c.digits;
}

void GameBoard::PaintAll() {
  for (BoardCell& c : cells_) {
    // Error cells get the error colour as their background; the others get their box colour on the
    // panels.
    if (c.isError) {
      c.background = errorColor;
    } else {
      c.SetPanelColor(BoxColor(c.row, c.col));
    }
    if (c.state == CellState::Fixed || c.digits.size() == 1) {
      c.HidePanels();
      PaintPlacedOf(c);  // a one-character open cell is drawn as a big number too
    } else {
      c.caption.clear();
      c.SetPanelFontSize(candidateFontSize);
      c.SetPanelFontColor(candidateFontColor);
      c.ShowCandidatePanels();
    }
  }
  Touch();
}

void GameBoard::PaintBaseOf(BoardCell& c) const {
  if (c.isError) {
    c.background = errorColor;
  } else {
    // Non-error cells lose their caption here; a placed cell gets it back from PaintPlacedOf
    // afterwards.
    c.caption.clear();
    c.background = BoxColor(c.row, c.col);
  }
}

void GameBoard::PaintPencil() {
  for (BoardCell& c : cells_) {
    // Panels of cells whose candidates the program filled in are hidden before the cell is
    // repainted.
    if (c.candidatesAreAutomatic == 1) c.HidePanels();
    PaintBaseOf(c);
    if (c.state == CellState::Open) {
      c.ShowCandidatePanels();
    } else {
      c.HidePanels();  // a placed digit never shows a small copy of itself
      PaintPlacedOf(c);
    }
  }
  Touch();
}

template <class ShowsCands>
void GameBoard::PaintCandidates(ShowsCands shows) {
  for (BoardCell& c : cells_) {
    PaintBaseOf(c);
    if (c.state != CellState::Open) {
      PaintPlacedOf(c);
      c.HidePanels();
      continue;
    }
    c.caption.clear();
    c.SetPanelFontSize(candidateFontSize);
    c.SetPanelFontColor(candidateFontColor);
    if (shows(c)) {
      c.ShowCandidatePanels();
    } else {
      c.HidePanels();
    }
  }
  Touch();
}

void GameBoard::PaintFiltered(const std::string& filter) {
  PaintCandidates([&filter](const BoardCell& c) {
    // An open cell passes when its digits hold any filter digit or are a single character; filter
    // "37" shows the cells holding 3 or 7.
    return c.digits.size() == 1 || std::any_of(filter.begin(), filter.end(),
                                               [&c](char d) { return Contains(c.digits, d); });
  });
}

void GameBoard::PaintAllCands() {
  PaintCandidates([](const BoardCell&) { return true; });
}

void GameBoard::PaintDigitCands(int digit) {
  // Digit 5 becomes the filter "5".
  PaintFiltered(std::string(1, static_cast<char>('0' + digit)));
}

void GameBoard::HideOpenCands() {
  for (BoardCell& c : cells_) {
    // Only one-character cells keep their panels; every other cell's panels are hidden.
    if (c.digits.size() != 1) c.HidePanels();
  }
  Touch();
}

std::string GameBoard::FreeDigits(int row, int col) const {
  // Digits 1..9 that no placed peer holds: with placed peers holding 1, 5 and 9, the result is
  // "234678". Candidates of open peers do not count.
  std::string used;
  for (const auto& [r, c] : PeersOf(row, col)) {
    if (IsPlaced(cell(r, c))) used += cell(r, c).digits;
  }
  return DigitsWhere([&used](char d) { return !Contains(used, d); });
}

std::string GameBoard::ReducedCandidates(int row, int col) const {
  // The cell's own digits minus those of its placed peers, returned sorted: digits "913" with a
  // placed peer 1 give "39".
  std::string rest = cell(row, col).digits;
  for (const auto& [r, c] : PeersOf(row, col)) {
    if (IsPlaced(cell(r, c))) rest = RemoveChars(rest, cell(r, c).digits);
  }
  return DigitsWhere([&rest](char d) { return Contains(rest, d); });
}

std::string GameBoard::RemoveChars(std::string s, const std::string& chars) {
  // Removes one occurrence of each character of `chars`, walking them from the end:
  // RemoveChars("1223", "2") gives "123".
  for (auto it = chars.rbegin(); it != chars.rend(); ++it) {
    const auto pos = s.find(*it);
    if (pos != std::string::npos) s.erase(pos, 1);
  }
  return s;
}

void GameBoard::RemoveFromPeers(int row, int col) {
  const std::string& text = cell(row, col).digits;
  // Only a cell holding exactly one digit 1..9 clears it from its peers; fixed peers are skipped,
  // and every occurrence of the digit is erased from the others.
  if (!IsSingleDigit(text)) return;
  const char d = text[0];
  for (const auto& [r, c] : PeersOf(row, col)) {
    BoardCell& peer = cell(r, c);
    if (peer.state == CellState::Fixed) continue;
    std::erase(peer.digits, d);
  }
  Touch();
}

void GameBoard::RestoreToPeers(int row, int col, const std::string& t) {
  if (t.empty()) return;  // nothing to give back
  for (const auto& [r, c] : PeersOf(row, col)) {
    BoardCell& peer = cell(r, c);
    if (peer.state != CellState::Open) continue;
    // `t` is searched as a whole substring. It is added to an open peer only when the peer's free
    // digits contain it and the peer's digits do not, so a single digit returns just where no
    // placed peer still blocks it. It is appended at the end, so the peer's digits may no longer
    // be sorted.
    if (FreeDigits(r, c).find(t) != std::string::npos && peer.digits.find(t) == std::string::npos) {
      peer.digits += t;
    }
  }
  Touch();
}

void GameBoard::FindConflict() {
  // Every placed digit that a placed peer repeats is marked, so that no clash hides behind
  // another one. An emptied big number holds nothing to compare.
  std::array<bool, 81> clashing{};
  for (const BoardCell& c : cells_) {
    if (!IsPlaced(c) || c.digits.empty()) continue;
    for (const auto& [r, col] : PeersOf(c.row, c.col)) {
      const BoardCell& peer = cell(r, col);
      if (IsPlaced(peer) && peer.digits == c.digits) {
        clashing[Index(c.row, c.col)] = true;
        // The first repeating peer is enough to mark the cell; that peer gets its own mark when
        // its turn comes.
        break;
      }
    }
  }
  // The marks are written in one pass at the end and replace all the old flags.
  for (std::size_t i = 0; i < cells_.size(); ++i) cells_[i].isError = clashing[i];
  Touch();
}

bool GameBoard::HasError() const {
  return std::any_of(cells_.begin(), cells_.end(), [](const BoardCell& c) { return c.isError; });
}

bool GameBoard::IsSolved() {
  // A big number emptied by a candidate update leaves a blank cell: not a solution either.
  if (std::any_of(cells_.begin(), cells_.end(), [](const BoardCell& c) {
        return c.state == CellState::Open || !IsSingleDigit(c.digits);
      })) {
    return false;
  }
  // Not const: the check goes through FindConflict, which rewrites the error mark of every cell.
  FindConflict();
  return !HasError();
}

std::string GameBoard::GetPuzzleString() const {
  std::string out;
  out.reserve(81);
  for (const BoardCell& c : cells_) {
    // One character per cell, row by row: a fixed single digit stays, and everything else, big
    // numbers included, becomes '0'.
    out += c.state == CellState::Fixed && IsSingleDigit(c.digits) ? c.digits[0] : '0';
  }
  return out;
}

}  // namespace vexlo
