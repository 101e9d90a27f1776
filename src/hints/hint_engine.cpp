#include "hints/hint_engine.h"

#include <utility>

#include "board/game_board.h"
#include "hints/chains.h"
#include "hints/hint_text.h"
#include "hints/techniques.h"

namespace vexlo::hints {
namespace {

constexpr std::array<int, kFindingKinds> kPoints = {
    1,   10,  5,   20,  40,  30, 50, 50,  250, 50, 100, 800,  // classic
    60,  70,  70,  80,  90,  90, 90, 100, 100,                // fish, wings, single-digit patterns
    80,  90,  100, 110, 100,                                  // unique rectangles, BUG+1
    130, 140,                                                 // jellyfish, finned fish
    160, 200, 220, 250, 300,                                  // chains, Sue de Coq, ALS
    450, 650, 900};                                           // forcing chains and nets

BoardCell& CellAt(GameBoard& board, int k) {
  return board.cell(RowOf(k) + 1, BoardColOfPos(PosOf(k)));
}

// The digit of a one-character cell text, 0 for anything else.
int SingleDigit(const std::string& text) {
  if (text.size() != 1 || text[0] < '1' || text[0] > '9') return 0;
  return text[0] - '0';
}

Mask MaskOfText(const std::string& text) {
  Mask m = 0;
  for (char ch : text) {
    if (ch >= '1' && ch <= '9') m |= DigitBit(ch - '0');
  }
  return m;
}

}  // namespace

int FindingPoints(FindingKind kind) { return kPoints[static_cast<int>(kind)]; }

std::string StuckText() { return EndText(EngineEnd::Stuck, Language::Chinese); }

std::string EndText(EngineEnd end, Language language) {
  switch (end) {
    case EngineEnd::Solved:
      return Render(Say(Phrase::Solved), language);
    case EngineEnd::Stuck:
      return Render(Say(Phrase::Stuck), language);
    case EngineEnd::NoSolution:
      return Render(Say(Phrase::NoSolution), language);
    case EngineEnd::Running:
      break;
  }
  return {};
}

HintEngine::HintEngine() : chains_(std::make_unique<ChainSearch>()) { ClearHighlight(); }
HintEngine::~HintEngine() = default;

void HintEngine::SetLanguage(Language language) {
  language_ = language;
  hintText_ = Render(message_, language_);
}

void HintEngine::Reset() {
  ShowHint(std::string());
  needsLoad = true;
  pendingPlacement = false;
  hintPending = false;
  cellList_.clear();
  endState = EngineEnd::Running;
  score = 0;
  searching = false;
  chains_->ClearMarks();
}

void HintEngine::ResetGrid() {
  candidates.fill(kAllDigits);
  boxLockMask.fill(kAllDigits);
  solvedCount = 0;
}

void HintEngine::LoadFromBoard() {
  ResetGrid();
  if (board_ != nullptr) {
    // Candidates first, placed digits after: a candidate that a placed digit rules out
    // (typed by the player beside it) never survives into the grid, wherever it lies in
    // the scan, so no finding can build on it.
    if (!pencilAndPaper_) {
      for (int k = 0; k < kCells; ++k) {
        const BoardCell& cell = CellAt(*board_, k);
        if (cell.state == CellState::Open) candidates[k] = MaskOfText(cell.digits);
      }
    }
    for (int k = 0; k < kCells; ++k) {
      const BoardCell& cell = CellAt(*board_, k);
      if (!pencilAndPaper_ && cell.state == CellState::Open) continue;
      // In "Pencil and Paper" a lone pencil mark counts as a placed digit.
      if (int d = SingleDigit(cell.digits); d != 0) Place(d, k);
    }
  }
  needsLoad = false;
}

void HintEngine::LoadPuzzle(std::string_view puzzle) {
  ResetGrid();
  for (int k = 0; k < kCells; ++k) {
    const std::size_t at = 9 * static_cast<std::size_t>(RowOf(k)) + BoardColOfPos(PosOf(k)) - 1;
    const char ch = at < puzzle.size() ? puzzle[at] : '0';
    if (ch >= '1' && ch <= '9') Place(ch - '0', k);
  }
  needsLoad = false;
}

void HintEngine::LoadCandidates(const std::array<Mask, kCells>& cells) {
  ResetGrid();
  auto given = [&cells](int k) {
    return cells[9 * static_cast<std::size_t>(RowOf(k)) + BoardColOfPos(PosOf(k)) - 1];
  };
  for (int k = 0; k < kCells; ++k) candidates[k] = given(k);
  for (int k = 0; k < kCells; ++k) {
    if (BitCount(given(k)) != 1) continue;
    // A single that an earlier one ruled out stays an empty cell: the grid has no solution.
    if (const int d = LowestDigit(given(k)); Holds(candidates[k], d)) Place(d, k);
  }
  needsLoad = false;
}

void HintEngine::Place(int d, int k) {
  candidates[k] = 0;
  const Mask keep = static_cast<Mask>(~DigitBit(d));
  for (int q : kPeers.list[k]) candidates[q] &= keep;
  boxLockMask[BoxOfIndex(k)] &= keep;
  ++solvedCount;
}

void HintEngine::PlaceOnBoard(int d, int k) {
  Place(d, k);
  if (board_ != nullptr) {
    BoardCell& cell = CellAt(*board_, k);
    cell.digits = std::string(1, static_cast<char>('0' + d));
    cell.state = CellState::BigNumber;
  }
  ShowHint(std::string());
  ApplyToBoard();
  searching = false;
}

void HintEngine::ApplyToBoard() {
  if (board_ != nullptr) {
    if (!pencilAndPaper_) {
      for (int k = 0; k < kCells; ++k) {
        BoardCell& cell = CellAt(*board_, k);
        // Only open cells take candidate lists; a big number keeps its one-digit text.
        if (candidates[k] == 0 || cell.state != CellState::Open) continue;
        cell.digits = DigitsPlain(candidates[k]);
        cell.ShowCandidatePanels();
      }
    }
    for (int row = 1; row <= 9; ++row) {
      for (int col = 1; col <= 9; ++col) {
        BoardCell& cell = board_->cell(row, col);
        if (cell.state != CellState::BigNumber) continue;
        cell.caption = cell.digits;
        cell.HidePanels();
        cell.fontSize = board_->bigNumberFontSize;
        cell.fontColor = board_->bigNumberFontColor;
      }
    }
    board_->Touch();
  }
  hintPending = false;
}

void HintEngine::FindNextHint() {
  if (needsLoad) LoadFromBoard();
  if (hintPending) {
    ApplyToBoard();
    if (recordStep_) recordStep_();
    return;
  }
  searching = true;
  detail_ = {};
  const std::array<Mask, kCells> before = candidates;
  if (searching) HiddenSingles(*this);
  if (searching) NakedSingles(*this);
  if (searching) LockedCandidates(*this);
  for (int size = 2; size <= 4 && searching; ++size) Subsets(*this, size);
  if (searching) UniqueRectangles(*this);
  if (searching) Chains(*this);
  if (searching && advanced_ && !AnyCellWithoutCandidates()) AdvancedStage(*this);
  if (!searching) {
    hintPending = true;
    NoteRemovals(before);
  }
  SettleEndState();
}

void HintEngine::SettleEndState() {
  if (solvedCount == kCells) {
    ShowHint(Say(Phrase::Solved));
    endState = EngineEnd::Solved;
    return;
  }
  if (!searching) return;
  if (!AnyCellWithoutCandidates()) {
    ShowHint(Say(Phrase::Stuck));
    CountFinding(FindingKind::Stuck);
    endState = EngineEnd::Stuck;
  } else {
    ShowHint(Say(Phrase::NoSolution));
    endState = EngineEnd::NoSolution;
  }
}

bool HintEngine::AnyCellWithoutCandidates() const {
  int withCandidates = 0;
  for (Mask m : candidates) withCandidates += m != 0 ? 1 : 0;
  return withCandidates + solvedCount != kCells;
}

void HintEngine::NoteRemovals(const std::array<Mask, kCells>& before) {
  for (int k = 0; k < kCells; ++k) {
    const Mask lost = static_cast<Mask>(before[k] & ~candidates[k]);
    for (int d = 1; d <= 9; ++d) {
      if (Holds(lost, d)) detail_.removed.push_back({k, d});
    }
  }
}

void HintEngine::NextStep() {
  ClearHighlight();
  if (hintPending) {
    ShowHint(std::string());
  } else {
    ShowHint(langText_ ? langText_("frmsolover.thinking") : std::string());
  }
  FindNextHint();
}

void HintEngine::ShowHint(HintMessage message) {
  message_ = std::move(message);
  hintText_ = Render(message_, language_);
  searching = false;
}

void HintEngine::SetPendingPlacement(int d, int k) {
  pendingPlacement = true;
  pendingDigit = d;
  pendingCell = k;
}

HintMessage HintEngine::MarkUnit(int first, int step) {
  ClearHighlight();
  for (int i = 0; i < 9; ++i) Highlight(first + i * step, colors::kAqua);
  return UnitPhrase(first, step);
}

void HintEngine::AddCell(const std::string& item) {
  if (!cellList_.empty()) cellList_ += ", ";
  cellList_ += item;
}

std::string HintEngine::TakeCellList() { return std::exchange(cellList_, {}); }

void HintEngine::CountFinding(FindingKind kind) {
  score += FindingPoints(kind);
  ++findingCount[static_cast<int>(kind)];
}

}  // namespace vexlo::hints
