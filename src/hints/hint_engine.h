#pragma once
// The hint engine: a candidate grid of its own, filled from the player's board, and a driver
// that walks the technique catalogue in the active order and stops at the first finding. The
// engine carries the finding out in its grid, explains it in a short text (Chinese unless
// another language is set), colours its cells and adds its points to a difficulty score.
//
// The engine knows nothing of windows and never writes the player's board: the hint session
// of the game carries a finding out there. The session wires it up (the board it loads from,
// whether the game is in the "Pencil and Paper" mode) and reads HintText() and the step state
// (hintPending, pendingPlacement, ...). It also sets the language of the texts (SetLanguage, at
// any time: the shown text follows) and whether the advanced stage runs (SetAdvanced), and may
// mark what a finding does from Detail().

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "board/color.h"
#include "hints/engine_grid.h"
#include "hints/finding.h"
#include "hints/hint_message.h"
#include "hints/technique_catalogue.h"
#include "settings/language_active.h"

namespace vexlo {
class GameBoard;
}

namespace vexlo::hints {

class ChainSearch;

enum class EngineEnd : int { Running = 0, Solved = 1, Stuck = 2, NoSolution = 3 };

// Points an end without a solution adds to the difficulty score: the engine is stuck.
inline constexpr int kStuckPoints = 800;

struct FindingDetail {
  const Technique* technique = nullptr;  // of the shown finding
  std::vector<CandidateRef> removed;     // by cell, then digit
  std::vector<ChainLink> chain;
  int chainCells = 0;  // the cells a classic chain lists
};

// Where the stuck text sends the player for help.
inline constexpr std::string_view kForumAddress = "Vexlo 玩家论坛";

// The end texts in Chinese.
inline constexpr std::string_view kSolvedText = "已全部解答完成!";
inline constexpr std::string_view kNoSolutionText = "无解!";
std::string StuckText();
// The end texts in any language.
std::string EndText(EngineEnd end, Language language);

class HintEngine {
 public:
  HintEngine();
  ~HintEngine();
  HintEngine(const HintEngine&) = delete;
  HintEngine& operator=(const HintEngine&) = delete;

  // Wiring. Without a board the engine works on its grid alone (batch rating).
  void SetBoard(const GameBoard* board) { board_ = board; }
  void SetPencilAndPaper(bool on) { pencilAndPaper_ = on; }
  // The language of the hint texts, Chinese by default. Switching it says the shown text
  // again in the new language.
  void SetLanguage(Language language);
  Language language() const { return language_; }
  // The advanced stage (off by default): the catalogue's learning order, with fish, wings,
  // patterns, further unique rectangles, chains, ALS and forcing nets; off, the classic order.
  void SetAdvanced(bool on) { advanced_ = on; }
  bool advanced() const { return advanced_; }

  // Prepares a new opening of the hint window; the grid is loaded at the first step.
  void Reset();
  void LoadFromBoard();
  // Loads the givens of a puzzle string directly ("1".."9" given, any other character or a
  // missing one empty).
  void LoadPuzzle(std::string_view puzzle);
  // Loads a candidate grid directly: `cells` row by row, each its set of candidates. A cell
  // with one candidate is placed and a placed digit rules out its peers' candidates; the
  // other candidates stay as given.
  void LoadCandidates(const std::array<Mask, kCells>& cells);
  void Place(int d, int k);  // in the grid only

  void FindNextHint();  // the driver
  void NextStep();      // one step asked for by the player

  // The first finding of the active order in the grid as it is, without carrying it out.
  std::optional<Finding> Search();
  // Shows a finding and carries it out in the grid: its colours, text and points, its
  // removals made at once and its placement left waiting (pendingPlacement).
  void CarryOut(const Finding& finding);

  // The shown text in the engine's language, and what it says.
  const std::string& HintText() const { return hintText_; }
  const HintMessage& HintMessageShown() const { return message_; }
  // What the shown finding does besides its text: its technique, the candidates it removed
  // and its chain. A placement is pendingDigit in pendingCell.
  const FindingDetail& Detail() const { return detail_; }

  void ShowHint(HintMessage message);
  void ShowHint(std::string text) { ShowHint(Lit(std::move(text))); }
  // The colours of the shown finding are the engine's own: the window lays them over the
  // board, which keeps its shading and marks. White is no colour.
  void Highlight(int k, Color color) { highlight_[k] = color; }
  void ClearHighlight() { highlight_.fill(colors::kWhite); }
  Color HighlightOf(int k) const { return highlight_[k]; }

  // Candidate grid.
  CandidateGrid candidates{};
  int solvedCount = 0;

  // Step state.
  bool needsLoad = true;
  bool hintPending = false;  // a shown finding waits to be carried out on the board
  bool pendingPlacement = false;
  int pendingDigit = 0;
  int pendingCell = 0;
  EngineEnd endState = EngineEnd::Running;
  int score = 0;
  std::vector<int> techniqueCount;  // by catalogue row
  int stuckCount = 0;

 private:
  void ResetGrid();
  void SettleEndState(bool found);
  bool AnyCellWithoutCandidates() const;

  const GameBoard* board_ = nullptr;
  bool pencilAndPaper_ = false;
  Language language_ = Language::Chinese;
  HintMessage message_;
  std::string hintText_;
  FindingDetail detail_;
  std::array<Color, kCells> highlight_{};
  bool advanced_ = false;
  std::unique_ptr<ChainSearch> chains_;
};

}  // namespace vexlo::hints
