// The player's mistakes come before any technique: a wrong digit or a struck candidate the
// solution needs is the hint and "Do It For Me" mends it in one history step; without a known
// solution a dead end is named; in "Pencil and Paper" lone marks that lack candidates are said.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "game/dead_end.h"
#include "game/game_parts.h"
#include "game/hint_session.h"
#include "game/mistake_finder.h"
#include "game_fixture.h"
#include "hints/hint_message.h"
#include "played_puzzle_fixture.h"

namespace vexlo::testing {
namespace {

// A3 is open in kPuzzle and its solution is 4; G1 is open with solution 9.
void Place(Game& game, int row, int col, char digit) {
  // Makes the cell a placed big number holding one digit, without the click handlers and without
  // recording a step.
  BoardCell& cell = PartsOf(game).board.cell(row, col);
  cell.state = CellState::BigNumber;
  cell.digits = std::string(1, digit);
}

// The digit must be one of the cell's digits.
void Strike(Game& game, int row, int col, char digit) {
  std::string& digits = PartsOf(game).board.cell(row, col).digits;
  digits.erase(digits.find(digit), 1);
}

// One row of the finder table: a description, the mode played in, the solution handed to the
// finder, the change made to the board, and the expected mistake, or nullopt for none.
struct MistakeCase {
  const char* what;
  OperationMode mode;
  std::string_view solution;
  void (*spoil)(Game&);
  std::optional<Mistake> expected;
};

// A wrong digit and an impossible candidate each come before a struck candidate, even one made
// earlier. For an impossible candidate the last two numbers are the row and column of the placed
// digit that rules it out, such as A1 for the 5.
const MistakeCase kMistakes[] = {
    {"wrong digit", OperationMode::AllCandidates, kSolution, [](Game& g) { Place(g, 1, 3, '1'); },
     Mistake{MistakeKind::WrongDigit, 1, 3, 1}},
    {"struck candidate", OperationMode::AllCandidates, kSolution,
     [](Game& g) { Strike(g, 1, 3, '4'); }, Mistake{MistakeKind::StruckCandidate, 1, 3, 4}},
    {"a wrong digit comes before an earlier struck candidate", OperationMode::AllCandidates,
     kSolution,
     [](Game& g) {
       Strike(g, 1, 3, '4');
       Place(g, 7, 1, '2');
     },
     Mistake{MistakeKind::WrongDigit, 7, 1, 2}},
    {"a candidate beside the placed digit that rules it out", OperationMode::AllCandidates,
     kSolution, [](Game& g) { PartsOf(g).board.cell(1, 3).digits += '5'; },
     Mistake{MistakeKind::ImpossibleCandidate, 1, 3, 5, 1, 1}},
    {"an impossible candidate comes before an earlier struck one", OperationMode::AllCandidates,
     kSolution,
     [](Game& g) {
       Strike(g, 1, 3, '4');
       PartsOf(g).board.cell(9, 1).digits += '8';  // D1 holds the 8 of column 1
     },
     Mistake{MistakeKind::ImpossibleCandidate, 9, 1, 8, 4, 1}},
    {"pencil marks are no struck candidates", OperationMode::PencilAndPaper, kSolution,
     [](Game& g) { PartsOf(g).board.cell(1, 3).digits = "12"; }, std::nullopt},
    {"a right digit is no mistake", OperationMode::PencilAndPaper, kSolution,
     [](Game& g) { Place(g, 1, 3, '4'); }, std::nullopt},
    {"unknown solution", OperationMode::AllCandidates, "", [](Game& g) { Place(g, 1, 3, '1'); },
     std::nullopt},
};

TEST(HintMistakes, FinderTable) {
  // Each case gets a fresh fixture, so one case's change never carries into the next.
  for (const MistakeCase& c : kMistakes) {
    GameFixture f;
    PlayPuzzle(f.game, kPuzzle, kSolution, c.mode);
    c.spoil(f.game);
    EXPECT_EQ(
        FindMistake(PartsOf(f.game).board, c.solution, c.mode != OperationMode::PencilAndPaper),
        c.expected)
        << c.what;
  }
}

// A session in English over the game.
struct Session {
  // The fixture and the engine are declared before the session, so the session is built over both
  // and destroyed before them.
  GameFixture f;
  hints::HintEngine engine;
  std::optional<HintSession> session;

  void Open() {
    // The language is set before the session is made, so every text the session shows is in
    // English.
    engine.SetLanguage(Language::English);
    session.emplace(engine, HintWiringOf(f.game));
    session->Open();
  }
};

TEST(HintMistakes, WrongDigitIsTheHintAndDoItForMeTakesItOutInOneStep) {
  Session s;
  PlayPuzzle(s.f.game, kPuzzle, kSolution, OperationMode::AllCandidates);
  // A left click on candidate 1 places it in A3, whose solution is 4.
  s.f.game.ClickCandidate(1, 3, 1, MouseButton::Left);  // the player places a wrong 1
  // The step count before the hint, to show that Do It For Me adds exactly one.
  const std::size_t steps = PartsOf(s.f.game).history.steps().size();
  s.Open();
  EXPECT_EQ(s.session->HintText(), "A3 is not 1");
  EXPECT_EQ(s.session->ResultText(), "takes 1 out of A3");
  EXPECT_EQ(s.session->ButtonCaption(), "Do It For Me");
  EXPECT_FALSE(s.engine.hintPending) << "no technique ran on the wrong board";
  EXPECT_EQ(s.session->Overlay().CellColor(1, 3), colors::kFuchsia);

  s.session->Advance();
  const BoardCell& a3 = PartsOf(s.f.game).board.cell(1, 3);
  EXPECT_EQ(a3.state, CellState::Open);
  EXPECT_NE(a3.digits.find('4'), std::string::npos);
  EXPECT_NE(PartsOf(s.f.game).board.cell(1, 7).digits.find('1'), std::string::npos)
      << "the peers get their candidate back";
  EXPECT_EQ(PartsOf(s.f.game).history.steps().size(), steps + 1);
  EXPECT_EQ(s.session->ButtonCaption(), "Next Hint");

  s.session->Advance();  // now the techniques run, on a right board
  EXPECT_TRUE(s.engine.hintPending);
  EXPECT_EQ(FindMistake(PartsOf(s.f.game).board, kSolution, true), std::nullopt);
}

TEST(HintMistakes, StruckCandidateIsPutBackInOneStep) {
  Session s;
  PlayPuzzle(s.f.game, kPuzzle, kSolution, OperationMode::AllCandidates);
  // A right click strikes the candidate.
  s.f.game.ClickCandidate(7, 1, 9, MouseButton::Right);  // the player strikes the 9 of G1
  const std::size_t steps = PartsOf(s.f.game).history.steps().size();
  s.Open();
  EXPECT_EQ(s.session->HintText(), "the 9 belongs in G1");
  EXPECT_EQ(s.session->ResultText(), "puts the 9 back in G1");
  s.session->Advance();
  EXPECT_NE(PartsOf(s.f.game).board.cell(7, 1).digits.find('9'), std::string::npos);
  EXPECT_EQ(PartsOf(s.f.game).history.steps().size(), steps + 1);
}

TEST(HintMistakes, ImpossibleCandidateIsNamedWithItsCauseAndRemovedInOneStep) {
  Session s;
  PlayPuzzle(s.f.game, kPuzzle, kSolution, OperationMode::AllCandidates);
  PartsOf(s.f.game).board.cell(1, 3).digits += '5';
  // Recording the step puts the added 5 into the history before the hint window opens.
  s.f.game.RecordStep();
  const std::size_t steps = PartsOf(s.f.game).history.steps().size();
  s.Open();
  EXPECT_EQ(s.session->HintText(), "A3 cannot hold the candidate 5: A1 is 5");
  EXPECT_EQ(s.session->ResultText(), "removes 5 from A3");
  EXPECT_EQ(s.session->Overlay().removed, (std::vector<BoardCandidate>{{1, 3, 5}}));
  s.session->Advance();
  EXPECT_EQ(PartsOf(s.f.game).board.cell(1, 3).digits.find('5'), std::string::npos);
  EXPECT_EQ(PartsOf(s.f.game).history.steps().size(), steps + 1);
}

TEST(HintMistakes, WithoutAKnownSolutionTheDeadEndIsNamed) {
  Session s;
  // No solution is given, so the mistake finder has nothing to compare with; clearing A3 leaves
  // that cell without any candidate.
  PlayPuzzle(s.f.game, kTwoSolutionPuzzle, {}, OperationMode::AllCandidates);
  PartsOf(s.f.game).board.cell(1, 3).digits.clear();
  s.Open();
  EXPECT_EQ(s.session->HintText(), "No solution! A3 has no candidate left");
  EXPECT_EQ(s.engine.endState, hints::EngineEnd::NoSolution);
}

TEST(HintMistakes, DeadUnitIsNamedWhenEveryCellHasCandidates) {
  // Candidates are indexed by the engine's own cell index, reached through IndexOfBoardCell, and
  // every cell starts with all digits.
  std::array<hints::Mask, hints::kCells> candidates;
  candidates.fill(hints::kAllDigits);
  std::array<int, 81> placed{};
  placed[0] = 5;  // A1 holds the 5 of column 1 and the top-left box
  // A1 is placed and holds no candidates, while every other cell keeps some, so the dead end has
  // to be found through a unit and not through an empty cell.
  candidates[hints::IndexOfBoardCell(1, 1)] = 0;
  // Nowhere in column 2 may the 8 go.
  for (int row = 1; row <= 9; ++row) {
    // Clearing the bit for 8 in every cell of column 2 leaves the 8 no place in that column while
    // each cell keeps other candidates.
    candidates[hints::IndexOfBoardCell(row, 2)] &= static_cast<hints::Mask>(~hints::DigitBit(8));
  }
  const std::optional<hints::HintMessage> said = NameDeadEnd(candidates, placed);
  ASSERT_TRUE(said.has_value());
  EXPECT_EQ(hints::Render(*said, Language::English), "No solution! column 2 has no place for 8");
  EXPECT_EQ(hints::Render(*said, Language::Chinese), "无解! 列2 中数字 8 无处可放");
}

TEST(HintMistakes, LonePencilMarkShortOfTheSolutionIsSaidAndFilledInOneStep) {
  Session s;
  PlayPuzzle(s.f.game, kPuzzle, kSolution, OperationMode::PencilAndPaper);
  PartsOf(s.f.game).board.cell(1, 3).digits = "1";  // a lone mark reads as placed
  s.f.game.RefreshBoard();
  s.f.game.RecordStep();
  const std::size_t steps = PartsOf(s.f.game).history.steps().size();
  s.Open();
  EXPECT_EQ(s.session->HintText(), "Your pencil marks lack candidates: A3");
  EXPECT_EQ(s.session->ButtonCaption(), "Do It For Me");
  s.session->Advance();
  // After the fix A3 keeps its 1 and gains 2 and 4, including the solution's 4.
  EXPECT_EQ(PartsOf(s.f.game).board.cell(1, 3).digits, "124");
  EXPECT_EQ(PartsOf(s.f.game).history.steps().size(), steps + 1);
  // With the marks whole again, this Advance runs a technique search.
  s.session->Advance();
  EXPECT_TRUE(s.engine.hintPending);
}

}  // namespace
}  // namespace vexlo::testing
