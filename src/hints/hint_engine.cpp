/*
 * Keeps a candidate grid of its own, filled from the player's board, a puzzle string or a mask per
 * cell, where each placement zeroes its cell and takes the digit from every peer. FindNextHint
 * reloads the grid when needsLoad is set, then Search walks the catalogue in the active order and
 * returns the first finding. CarryOut then makes that finding's removals at once, colours its
 * cells, shows its text, adds its points and leaves any placement waiting. SettleEndState then
 * sets the end state. candidates and solvedCount are shared by every step.
 */
#include "hints/hint_engine.h"

#include <utility>

#include "board/game_board.h"
#include "hints/chains.h"
#include "hints/hint_text.h"

namespace vexlo::hints {
namespace {

const BoardCell& CellAt(const GameBoard& board, int k) {
  // Grid index k becomes the board's 1-based row and its board column.
  return board.cell(RowOf(k) + 1, BoardColOfPos(PosOf(k)));
}

// The digit of a one-character cell text, 0 for anything else.
int SingleDigit(const std::string& text) {
  // "7" gives 7; "12", "0" and "" give 0.
  if (text.size() != 1 || text[0] < '1' || text[0] > '9') return 0;
  return text[0] - '0';
}

Mask MaskOfText(const std::string& text) {
  Mask m = 0;
  for (char ch : text) {
    // Any character other than 1 to 9 is skipped, so "1 5" gives the mask of 1 and 5.
    if (ch >= '1' && ch <= '9') m |= DigitBit(ch - '0');
  }
  return m;
}

// Key cells are fuchsia; every other role is aqua.
Color ColorOf(CellRole role) { return role == CellRole::Key ? colors::kFuchsia : colors::kAqua; }

}  // namespace

// Always Chinese, whatever language is set.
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
  // A running engine has no end text, so the result is empty.
  return {};
}

HintEngine::HintEngine()
    : techniqueCount(Catalogue().size(), 0), chains_(std::make_unique<ChainSearch>()) {
  // Fills the highlight with white, which stands for no colour.
  ClearHighlight();
}
HintEngine::~HintEngine() = default;

void HintEngine::SetLanguage(Language language) {
  language_ = language;
  // Renders the kept message again without searching.
  hintText_ = Render(message_, language_);
}

void HintEngine::Reset() {
  ShowHint(std::string());
  // The grid itself is not touched here; the next FindNextHint reloads it.
  needsLoad = true;
  pendingPlacement = false;
  hintPending = false;
  endState = EngineEnd::Running;
  score = 0;
  chains_->ClearMarks();
}

void HintEngine::ResetGrid() {
  candidates.fill(kAllDigits);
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
        // An open cell with no pencil digits gets mask 0 and then counts as a cell without
        // candidates.
        if (cell.state == CellState::Open) candidates[k] = MaskOfText(cell.digits);
      }
    }
    for (int k = 0; k < kCells; ++k) {
      const BoardCell& cell = CellAt(*board_, k);
      // Outside "Pencil and Paper" open cells are skipped. In that mode every cell is read, and a
      // cell whose text is not one digit keeps all nine candidates.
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
    // The string is in board order, row by row: row 0, board column 1 is index 0, and row 2, board
    // column 4 is index 21.
    const std::size_t at = 9 * static_cast<std::size_t>(RowOf(k)) + BoardColOfPos(PosOf(k)) - 1;
    // A string shorter than 81 characters leaves the rest of the cells empty.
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
  // All masks are copied before any single is placed, so a placement can clear a later cell's
  // candidates.
  for (int k = 0; k < kCells; ++k) candidates[k] = given(k);
  for (int k = 0; k < kCells; ++k) {
    if (BitCount(given(k)) != 1) continue;
    // A single that an earlier one ruled out stays an empty cell: the grid has no solution.
    if (const int d = LowestDigit(given(k)); Holds(candidates[k], d)) Place(d, k);
  }
  needsLoad = false;
}

void HintEngine::Place(int d, int k) {
  // A placed cell keeps mask 0 and is counted in solvedCount; AnyCellWithoutCandidates relies on
  // that pairing.
  candidates[k] = 0;
  const Mask keep = static_cast<Mask>(~DigitBit(d));
  for (int q : kPeers.list[k]) candidates[q] &= keep;
  ++solvedCount;
}

std::optional<Finding> HintEngine::Search() {
  const TechniqueOrder order = advanced_ ? TechniqueOrder::Learning : TechniqueOrder::Classic;
  int place = 0;
  for (const Technique* next : InOrder(order)) {
    // Rows of one place share their finder: it is called once for them.
    if (PlaceIn(*next, order) == place) continue;
    place = PlaceIn(*next, order);
    // Beyond the classic techniques the grid must be whole: every open cell with a candidate.
    if (next->classicPlace == 0 && AnyCellWithoutCandidates()) return std::nullopt;
    FinderContext context(candidates, *chains_);
    next->finder(context);
    if (!context.findings().empty()) return std::move(context.findings().front());
  }
  return std::nullopt;
}

void HintEngine::FindNextHint() {
  if (needsLoad) LoadFromBoard();
  hintPending = false;
  // Cleared first, so a failed search leaves no detail of an earlier finding.
  detail_ = {};
  std::optional<Finding> finding = Search();
  if (finding) CarryOut(*finding);
  // Called even after a finding, so that a grid with all 81 cells placed ends as Solved.
  SettleEndState(finding.has_value());
}

void HintEngine::CarryOut(const Finding& finding) {
  const Technique* technique = TechniqueById(finding.technique);
  ClearHighlight();
  for (const MarkedCell& marked : finding.cells) Highlight(marked.cell, ColorOf(marked.role));
  ShowHint(finding.text);
  score += technique->points;
  ++techniqueCount[IndexOf(*technique)];
  if (finding.placement) {
    pendingPlacement = true;
    pendingDigit = finding.placement->digit;
    pendingCell = finding.placement->cell;
  }
  for (int k = 0; k < kCells; ++k) {
    for (int d = 1; d <= 9; ++d) {
      // Only candidates still in the grid are removed and recorded, cell by cell, then digit by
      // digit.
      if (!finding.removals[d - 1].Contains(k) || !Holds(candidates[k], d)) continue;
      candidates[k] &= static_cast<Mask>(~DigitBit(d));
      detail_.removed.push_back({k, d});
    }
  }
  detail_.technique = technique;
  detail_.chain = finding.chain;
  detail_.chainCells = finding.chainCells;
  hintPending = true;
}

void HintEngine::SettleEndState(bool found) {
  // A waiting placement is not counted until Place runs for it.
  if (solvedCount == kCells) {
    ShowHint(Say(Phrase::Solved));
    endState = EngineEnd::Solved;
    return;
  }
  if (found) return;
  // Every cell is either placed or still has candidates: the engine is stuck and adds
  // kStuckPoints.
  if (!AnyCellWithoutCandidates()) {
    ShowHint(Say(Phrase::Stuck));
    score += kStuckPoints;
    ++stuckCount;
    endState = EngineEnd::Stuck;
  } else {
    ShowHint(Say(Phrase::NoSolution));
    endState = EngineEnd::NoSolution;
  }
}

bool HintEngine::AnyCellWithoutCandidates() const {
  int withCandidates = 0;
  for (Mask m : candidates) withCandidates += m != 0 ? 1 : 0;
  // With 30 cells placed and 50 cells with candidates the total is 80, not 81, so one cell is
  // empty.
  return withCandidates + solvedCount != kCells;
}

void HintEngine::NextStep() {
  ClearHighlight();
  ShowHint(std::string());
  FindNextHint();
}

void HintEngine::ShowHint(HintMessage message) {
  message_ = std::move(message);
  hintText_ = Render(message_, language_);
}

}  // namespace vexlo::hints
