#pragma once
// The hint engine: a candidate grid of its own, filled from the player's board, and a driver
// that tries the solving techniques in a fixed order and stops at the first finding. Every
// finding is explained in a short text (Chinese unless another language is set), coloured on
// the board and adds points to a difficulty score.
//
// The engine knows nothing of windows. The hint window wires it up: the board it works on,
// whether the game is in the "Pencil and Paper" mode, the language lookup for the
// "Thinking..." text and the history recorder; it reads HintText() and the step state
// (hintPending, pendingPlacement, ...) to set its own captions. It also sets the language of
// the texts (SetLanguage, at any time: the shown text follows) and whether the advanced stage
// runs (SetAdvanced), and may mark what a finding does from Detail().

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "board/color.h"
#include "hints/engine_grid.h"
#include "hints/hint_message.h"
#include "settings/language_active.h"

namespace vexlo {
class GameBoard;
}

namespace vexlo::hints {

class ChainSearch;

// What a finding was; the value indexes findingCount.
enum class FindingKind : int {
  HiddenSingle = 0,
  NakedSingle = 1,
  LockedCandidates = 2,
  NakedSubset = 3,
  HiddenSubset = 4,
  RectangleOneCorner = 5,  // unique rectangle, one corner loses the pair
  RectangleOneBox = 6,     // unique rectangle, extra digit on two corners in one box
  RectangleTwoBoxes = 7,   // unique rectangle, extra digit on two corners in two boxes
  GeneralChain = 8,
  SingleDigitChain = 9,
  BivalueChain = 10,
  Stuck = 11,  // no technique applies
  // The advanced stage, simplest first; it runs only where the classic stages end stuck.
  XWing = 12,
  Skyscraper = 13,
  TwoStringKite = 14,
  XYWing = 15,
  Swordfish = 16,
  TurbotFish = 17,
  EmptyRectangle = 18,
  XYZWing = 19,
  WWing = 20,
  RectangleType2 = 21,  // unique rectangle, the same extra digit on two corners
  RectangleType4 = 22,  // unique rectangle, one digit of the pair locked to two corners
  RectangleType3 = 23,  // unique rectangle, the extra digits form a subset with other cells
  HiddenRectangle = 24,
  Bug1 = 25,  // bivalue universal grave plus one
  Jellyfish = 26,
  FinnedFish = 27,  // finned or sashimi X-Wing, Swordfish or Jellyfish
  Aic = 28,         // alternating inference chain or nice loop of single candidates
  GroupedAic = 29,  // the same with groups of cells in a box and a line
  SueDeCoq = 30,
  AlsXz = 31,
  AlsXYWing = 32,
  ForcingChain = 33,      // cell or unit forcing chain
  ForcingNet = 34,        // cell or unit forcing net, or a net that ends in a contradiction
  NestedForcingNet = 35,  // a net that breaks the grid only with nets inside it
};
inline constexpr int kClassicFindingKinds = 12;  // the kinds up to Stuck
inline constexpr int kFindingKinds = 36;

// Points a finding of the kind adds to the difficulty score.
int FindingPoints(FindingKind kind);

enum class EngineEnd : int { Running = 0, Solved = 1, Stuck = 2, NoSolution = 3 };

// A candidate of the grid: digit d in engine cell k.
struct CandidateRef {
  int cell = 0;
  int digit = 0;
  friend bool operator==(const CandidateRef&, const CandidateRef&) = default;
};

// A link of a drawn chain, from one candidate (or group of candidates of one digit) to the
// next: strong (one of the two is true) or weak (not both are true).
struct ChainLink {
  std::vector<CandidateRef> from;
  std::vector<CandidateRef> to;
  bool strong = false;
};

struct FindingDetail {
  std::vector<CandidateRef> removed;  // by cell, then digit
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
  using TextLookup = std::function<std::string(std::string_view key)>;

  HintEngine();
  ~HintEngine();
  HintEngine(const HintEngine&) = delete;
  HintEngine& operator=(const HintEngine&) = delete;

  // Wiring. Without a board the engine works on its grid alone (batch rating).
  void SetBoard(GameBoard* board) { board_ = board; }
  void SetPencilAndPaper(bool on) { pencilAndPaper_ = on; }
  void SetTextLookup(TextLookup lookup) { langText_ = std::move(lookup); }
  void SetRecordStep(std::function<void()> recordStep) { recordStep_ = std::move(recordStep); }
  // The language of the hint texts, Chinese by default. Switching it says the shown text
  // again in the new language.
  void SetLanguage(Language language);
  Language language() const { return language_; }
  // The advanced stage (off by default): where the classic stages find nothing, it goes on
  // with fish, wings, patterns, further unique rectangles, chains, ALS and forcing nets.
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
  void Place(int d, int k);         // in the grid only
  void PlaceOnBoard(int d, int k);  // in the grid and on the board
  void ApplyToBoard();

  void FindNextHint();  // the driver
  void NextStep();      // one step asked for by the player

  // The shown text in the engine's language, and what it says.
  const std::string& HintText() const { return hintText_; }
  const HintMessage& HintMessageShown() const { return message_; }
  // What the shown finding does besides its text: the candidates it removed and, for a
  // chain of the advanced stage, its links. A placement is pendingDigit in pendingCell.
  const FindingDetail& Detail() const { return detail_; }
  void SetChain(std::vector<ChainLink> links) { detail_.chain = std::move(links); }
  void SetChainCells(int cells) { detail_.chainCells = cells; }

  // Operations the techniques compose their findings with.
  void ShowHint(HintMessage message);
  void ShowHint(std::string text) { ShowHint(Lit(std::move(text))); }
  void SetPendingPlacement(int d, int k);
  // The colours of the shown finding are the engine's own: the window lays them over the
  // board, which keeps its shading and marks. White is no colour.
  void Highlight(int k, Color color) { highlight_[k] = color; }
  void ClearHighlight() { highlight_.fill(colors::kWhite); }
  Color HighlightOf(int k) const { return highlight_[k]; }
  HintMessage MarkUnit(int first, int step);  // colours the unit, returns its phrase
  void AddCell(const std::string& item);
  std::string TakeCellList();
  void CountFinding(FindingKind kind);
  ChainSearch& chainSearch() { return *chains_; }

  // Candidate grid.
  std::array<Mask, kCells> candidates{};
  int solvedCount = 0;
  std::array<Mask, 9> boxLockMask{};  // by box number: digits locked candidates may examine

  // Step state.
  bool needsLoad = true;
  bool searching = false;  // the current step has made no finding yet
  bool hintPending = false;
  bool pendingPlacement = false;
  int pendingDigit = 0;
  int pendingCell = 0;
  EngineEnd endState = EngineEnd::Running;
  int score = 0;
  std::array<int, kFindingKinds> findingCount{};

 private:
  void ResetGrid();
  void SettleEndState();
  bool AnyCellWithoutCandidates() const;
  void NoteRemovals(const std::array<Mask, kCells>& before);

  GameBoard* board_ = nullptr;
  bool pencilAndPaper_ = false;
  TextLookup langText_;
  std::function<void()> recordStep_;
  Language language_ = Language::Chinese;
  HintMessage message_;
  std::string hintText_;
  FindingDetail detail_;
  std::array<Color, kCells> highlight_{};
  bool advanced_ = false;
  std::string cellList_;
  std::unique_ptr<ChainSearch> chains_;
};

}  // namespace vexlo::hints
