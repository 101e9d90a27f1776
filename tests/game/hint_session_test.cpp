// The hint window's steps on the game's board: "Do It For Me" for a single and for an
// elimination, in both kinds of mode, the pending finding that closing drops, a solved board,
// and what the game does after the window closed.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/board_walk.h"
#include "game/game_parts.h"
#include "game/hint_session.h"
#include "game_fixture.h"
#include "played_puzzle_fixture.h"
#include "storage/board_state.h"

namespace vexlo::testing {
namespace {

// Its first steps are eliminations; each step of a walk builds on the ones before.
const std::string& kLockedFirst = kLockedCandidatesFirst;
// The expected texts of the first four findings on kLockedFirst, in order. Each is an elimination,
// so the walk can carry one out and then ask for the next.
const std::vector<std::string> kLockedWalk = {
    "在左中九宫格, 单元格 F1, F3 中一定包含 7",
    "在行H, 单元格 H2, H3 中一定包含 2",
    "在行H, 单元格 H2, H3 中一定包含 6",
    "在行E, 单元格 E4, E5, E6 中一定包含 1",
};

// Each cell's background in row-major order, to show that the hint's colours never reach the board
// itself.
std::vector<Color> Backgrounds(const GameBoard& board) {
  std::vector<Color> colours;
  ForEachCell(board, [&colours](int, int, const BoardCell& c) { colours.push_back(c.background); });
  return colours;
}

TEST(HintSession, SingleCarriedOutInAllCandidatesUpdatesPeersAndAddsOneStep) {
  GameFixture f;
  hints::HintEngine engine;
  PlayPuzzle(f.game, kPuzzle, kSolution, OperationMode::AllCandidates);
  const std::vector<Color> shading = Backgrounds(PartsOf(f.game).board);
  HintSession session(engine, HintWiringOf(f.game));
  session.Open();
  // On kPuzzle the first hint must place a digit.
  ASSERT_TRUE(engine.pendingPlacement);
  EXPECT_EQ(session.ButtonCaption(), "Do It For Me");
  EXPECT_NE(session.HintText().find("一定是"), std::string::npos);
  EXPECT_FALSE(session.Overlay().Empty());
  EXPECT_EQ(Backgrounds(PartsOf(f.game).board), shading) << "the hint's colours are an overlay";

  // RowOf counts from 0 and needs 1 added, while BoardColOfPos already gives the board column.
  const int row = hints::RowOf(engine.pendingCell) + 1;
  const int col = hints::BoardColOfPos(hints::PosOf(engine.pendingCell));
  // The digit as the character the cell text holds, so 7 becomes '7'.
  const char digit = static_cast<char>('0' + engine.pendingDigit);
  const std::size_t steps = PartsOf(f.game).history.steps().size();
  session.Advance();

  const BoardCell& placed = PartsOf(f.game).board.cell(row, col);
  EXPECT_EQ(placed.state, CellState::BigNumber);
  EXPECT_EQ(placed.digits, std::string(1, digit));
  EXPECT_EQ(placed.caption, placed.digits);
  // Every open peer must have lost the placed digit from its candidates.
  for (const auto& [r, c] : GameBoard::PeersOf(row, col)) {
    const BoardCell& peer = PartsOf(f.game).board.cell(r, c);
    if (peer.state == CellState::Open) {
      EXPECT_EQ(peer.digits.find(digit), std::string::npos);
    }
  }
  EXPECT_EQ(PartsOf(f.game).history.steps().size(), steps + 1);
  // The new last step is the board as it stands now.
  EXPECT_EQ(PartsOf(f.game).history.steps().back(), WriteBoardState(PartsOf(f.game).board));
  EXPECT_EQ(session.ButtonCaption(), "Next Hint");
  EXPECT_TRUE(session.HintText().empty());
  EXPECT_TRUE(session.Overlay().Empty());

  session.Close();
  AfterHintWindow(f.game);  // nothing new to record, and the game goes on
  EXPECT_EQ(PartsOf(f.game).history.steps().size(), steps + 1);
  EXPECT_FALSE(PartsOf(f.game).solvedBannerVisible);
}

TEST(HintSession, EliminationsInPencilModeChangeNothingVisibleButTheNextHintBuildsOnThem) {
  GameFixture f;
  hints::HintEngine engine;
  // No solution is passed; the walk needs only the candidates.
  PlayPuzzle(f.game, kLockedFirst, {}, OperationMode::PencilAndPaper);
  const std::string board = WriteBoardState(PartsOf(f.game).board);
  const std::size_t steps = PartsOf(f.game).history.steps().size();
  HintSession session(engine, HintWiringOf(f.game));
  session.Open();
  for (const std::string& expected : kLockedWalk) {
    EXPECT_EQ(session.HintText(), expected);
    EXPECT_EQ(session.ButtonCaption(), "Do It For Me");
    session.Advance();  // carry it out
    EXPECT_TRUE(session.HintText().empty());
    EXPECT_EQ(session.ButtonCaption(), "Next Hint");
    session.Advance();  // the next finding
  }
  // In Pencil and Paper mode the eliminations that were carried out leave the board's written
  // state and the history as they were.
  EXPECT_EQ(WriteBoardState(PartsOf(f.game).board), board);
  EXPECT_EQ(PartsOf(f.game).history.steps().size(), steps);
}

TEST(HintSession, ClosingDropsAShownFindingAndReopeningFindsItAgain) {
  GameFixture f;
  hints::HintEngine engine;
  PlayPuzzle(f.game, kLockedFirst, {}, OperationMode::AllCandidates);
  const std::string board = WriteBoardState(PartsOf(f.game).board);
  std::string first;
  // Two sessions over the same engine and game; since Close drops the shown finding, the second
  // opening must find the same one again.
  for (int opening = 0; opening < 2; ++opening) {
    HintSession session(engine, HintWiringOf(f.game));
    session.Open();
    if (opening == 0) first = session.HintText();
    EXPECT_EQ(session.HintText(), first);
    EXPECT_EQ(session.ButtonCaption(), "Do It For Me");
    session.Close();
    EXPECT_FALSE(engine.hintPending);
    AfterHintWindow(f.game);
    EXPECT_EQ(WriteBoardState(PartsOf(f.game).board), board);
  }
  EXPECT_EQ(first, kLockedWalk.front());
}

TEST(HintSession, SolvedBoardIsSaidSoAndTheGameEnds) {
  GameFixture f;
  hints::HintEngine engine;
  PlayPuzzle(f.game, kPuzzle, kSolution, OperationMode::PencilAndPaper);
  // Each cell that is not a given gets its solution digit as a big number, which solves the board
  // without the engine.
  ForEachCell(PartsOf(f.game).board, [](int r, int c, BoardCell& cell) {
    if (cell.state == CellState::Fixed) return;
    cell.state = CellState::BigNumber;
    cell.digits = SolutionDigit(r, c);
  });
  // The clock is forced on, so the check below shows that ending the game stops it.
  PartsOf(f.game).clock.running = true;
  HintSession session(engine, HintWiringOf(f.game));
  session.Open();
  EXPECT_EQ(session.HintText(), "已全部解答完成!");
  EXPECT_EQ(session.ButtonCaption(), "Next Hint");
  // Advancing on a solved board only shows the same text again.
  session.Advance();
  EXPECT_EQ(session.HintText(), "已全部解答完成!");
  session.Close();
  AfterHintWindow(f.game);
  EXPECT_TRUE(PartsOf(f.game).solvedBannerVisible);
  EXPECT_FALSE(PartsOf(f.game).clock.running);
  EXPECT_FALSE(PartsOf(f.game).history.buttons.startBranch);
  EXPECT_FALSE(PartsOf(f.game).history.buttons.acceptBranch);
  EXPECT_FALSE(PartsOf(f.game).history.buttons.rejectBranch);
}

TEST(HintSession, DoItForMeKeepsThePartCandidatesFilterAndTheCountersFollow) {
  GameFixture f;
  hints::HintEngine engine;
  PlayPuzzle(f.game, kPuzzle, kSolution, OperationMode::PartCandidates);
  // Selecting 5 in Part Candidates mode limits the shown candidates to cells that may hold a 5;
  // RefreshBoard and RecordStep bring the filter into the board and the history before the hint.
  f.game.SelectDigit(5);
  f.game.RefreshBoard();
  f.game.RecordStep();
  HintSession session(engine, HintWiringOf(f.game));
  session.Open();
  ASSERT_TRUE(engine.pendingPlacement);
  const int digit = engine.pendingDigit;
  const int placed = PartsOf(f.game).digitCounters[digit - 1].placed;
  session.Advance();
  // AfterHintStep brings the counters and the candidate panels up to date after the placement.
  AfterHintStep(f.game);
  EXPECT_EQ(PartsOf(f.game).digitCounters[digit - 1].placed, placed + 1);
  // Only the cells that may hold a 5 show their candidates.
  int hidden = 0;
  ForEachCell(PartsOf(f.game).board, [&hidden](int, int, const BoardCell& cell) {
    if (cell.state != CellState::Open) return;
    bool shown = false;
    for (int d = 1; d <= 9; ++d) shown = shown || cell.panel(d).visible;
    EXPECT_EQ(shown, cell.digits.size() == 1 || cell.digits.find('5') != std::string::npos)
        << cell.row << cell.col;
    hidden += shown ? 0 : 1;
  });
  // At least one open cell must be hidden, or the filter checks above would prove nothing.
  EXPECT_GT(hidden, 0);
}

TEST(HintSession, AdvancedChainIsMarkedWhereItIsAndCarriedOut) {
  // Singles, subsets and the like first, then an alternating inference chain.
  constexpr std::string_view kChainPuzzle =
      "003000009500000600004070500005380000000000020010240008092708400000004260700010090";
  GameFixture f;
  hints::HintEngine engine;
  engine.SetAdvanced(true);
  PlayPuzzle(f.game, kChainPuzzle, {}, OperationMode::AllCandidates);
  HintSession session(engine, HintWiringOf(f.game));
  session.Open();
  // At most 80 Advances, stopping as soon as the engine's detail holds a chain, so a puzzle that
  // never reaches one cannot loop forever.
  for (int step = 0; step < 80 && engine.Detail().chain.empty(); ++step) session.Advance();
  ASSERT_FALSE(engine.Detail().chain.empty());

  // The overlay is copied because Advance empties the session's own overlay, and the removed
  // candidates are checked again afterwards.
  const HintOverlay overlay = session.Overlay();
  EXPECT_EQ(overlay.chain.size(), engine.Detail().chain.size());
  ASSERT_FALSE(overlay.removed.empty());
  EXPECT_TRUE(session.ResultText().starts_with("从 ")) << session.ResultText();
  // Every marked candidate is one the board shows now and loses on "Do It For Me".
  for (const BoardCandidate& c : overlay.removed) {
    EXPECT_NE(PartsOf(f.game).board.cell(c.row, c.col).digits.find(char('0' + c.digit)),
              std::string::npos);
  }
  for (const OverlayLink& link : overlay.chain) {
    for (const BoardCandidate& c : link.from) {
      EXPECT_NE(PartsOf(f.game).board.cell(c.row, c.col).digits.find(char('0' + c.digit)),
                std::string::npos);
    }
  }
  const std::size_t steps = PartsOf(f.game).history.steps().size();
  session.Advance();
  for (const BoardCandidate& c : overlay.removed) {
    EXPECT_EQ(PartsOf(f.game).board.cell(c.row, c.col).digits.find(char('0' + c.digit)),
              std::string::npos);
  }
  EXPECT_EQ(PartsOf(f.game).history.steps().size(), steps + 1);
}

TEST(HintSession, ThinkingIsAnnouncedBeforeEverySearchOnly) {
  GameFixture f;
  hints::HintEngine engine;
  PlayPuzzle(f.game, kLockedFirst, {}, OperationMode::AllCandidates);
  std::vector<std::string> notices;
  // The third argument receives each notice text, which the lambda collects.
  HintSession session(engine, HintWiringOf(f.game),
                      [&notices](const std::string& text) { notices.push_back(text); });
  session.Open();     // a search
  session.Advance();  // carries the elimination out: no search
  session.Advance();  // a search
  // Two searches give two notices; carrying out the finding gives none.
  EXPECT_EQ(notices, (std::vector<std::string>{"Thinking...", "Thinking..."}));
}

}  // namespace
}  // namespace vexlo::testing
