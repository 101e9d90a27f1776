// The last game is written after every move with its clock, mode and colour marks, survives a
// killed process, and a last game of the older kind still loads.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "file_prompt_fixture.h"
#include "game/board_walk.h"
#include "game/game_parts.h"
#include "game/last_game_session.h"
#include "game/replay_commands.h"
#include "game/saved_game_commands.h"
#include "played_puzzle_fixture.h"
#include "storage/board_state.h"
#include "storage/text_file.h"

namespace vexlo::testing {
namespace {

namespace fs = std::filesystem;

// Each test starts from kPuzzle already played in Pencil and Paper, so moves can be made at once;
// File joins a file name onto the game's data folder so a test can read, replace or delete the
// files the game wrote.
struct AutosaveFixture : GameFixture {
  AutosaveFixture() { PlayPuzzle(game, kPuzzle, kSolution, OperationMode::PencilAndPaper); }
  fs::path File(const char* name) const { return fs::path(game.dataFolder()) / name; }
};

// A game started in another run on the same data folder.
struct NextRun {
  // The second run gets its own scripted prompt, so its messages show whether loading complained,
  // apart from anything the first run reported.
  ScriptedPrompt prompt;
  Game game{prompt, EnglishText()};
  // Start points the new game at the same root as the first one, so whatever it gets back must
  // come from disk and not from the first game's memory.
  explicit NextRun(const fs::path& root) { game.Start(root.string()); }
};

// Counts every cell in the BigNumber state; the killed-process test compares this count with the
// number of moves the child reported.
int BigNumbers(const GameBoard& board) {
  int count = 0;
  ForEachCell(board, [&](int, int, const BoardCell& cell) {
    count += cell.state == CellState::BigNumber ? 1 : 0;
  });
  return count;
}

TEST(Autosave, EveryMoveIsWrittenAndContinueBringsBackClockModeAndMarks) {
  AutosaveFixture f;
  f.game.SelectDigit(4);
  f.game.ClickCell(1, 3, MouseButton::Left);
  {
    // Written by the move itself, no closing needed.
    NextRun next(f.root.path());
    ContinueLastGame(next.game);
    EXPECT_EQ(PartsOf(next.game).board.cell(1, 3).digits, "4");
    // A big number shows no pencil mark of its own digit beside it.
    EXPECT_FALSE(PartsOf(next.game).board.cell(1, 3).panel(4).visible);
  }

  PartsOf(f.game).clock.running = true;
  // 754'300 ms is 12 minutes 34.3 seconds; an odd value like this cannot match a default by
  // accident.
  PartsOf(f.game).clock.SetMilliseconds(754'300);
  f.game.SetMode(OperationMode::PartCandidates);
  // In PartCandidates a toggle adds 5 to the digits already down, so the reloaded game must bring
  // back a set of several down digits, not just one selected digit.
  f.game.ToggleDigit(5);
  // The two colour marks are made with marking switched on, and marking is switched off again
  // before the last move, so that move's save has to carry the earlier marks along.
  PartsOf(f.game).marking.on.checked = true;
  f.game.MarkColor(2, 2, 0, MouseButton::Left);
  f.game.MarkColor(9, 9, 3, MouseButton::Left);
  PartsOf(f.game).marking.on.checked = false;
  f.game.ClickCandidate(1, 4, 6, MouseButton::Right);  // a move after the marks
  // Taken after the last move so the reloaded history must match step for step, including the
  // final right click.
  const std::vector<std::string> history = PartsOf(f.game).history.steps();

  NextRun next(f.root.path());
  ContinueLastGame(next.game);
  const Game& g = next.game;
  EXPECT_EQ(g.history().steps(), history);
  EXPECT_EQ(g.clock().Milliseconds(), 754'300);
  EXPECT_TRUE(g.clock().running);
  EXPECT_EQ(g.mode(), OperationMode::PartCandidates);
  EXPECT_EQ(g.digits().DownDigits(), PartsOf(f.game).digits.DownDigits());
  EXPECT_EQ(g.marking().marks.at(2, 2, 0), PartsOf(f.game).marking.marks.at(2, 2, 0));
  EXPECT_EQ(g.marking().marks.at(9, 9, 3), PartsOf(f.game).marking.marks.at(9, 9, 3));
  EXPECT_NE(g.marking().marks.at(9, 9, 3), ColorMarks::kNoMark);
  // A mark in layer 0 is shown as the cell's background once loading is done.
  EXPECT_EQ(g.board().cell(2, 2).background, g.marking().marks.at(2, 2, 0));
  EXPECT_EQ(WriteBoardState(g.board()), WriteBoardState(PartsOf(f.game).board));
  EXPECT_TRUE(next.prompt.messages.empty());
}

TEST(Autosave, ALastGameWithoutItsSessionLoadsAsBefore) {
  AutosaveFixture f;
  f.game.SelectDigit(4);
  f.game.ClickCell(1, 3, MouseButton::Left);
  PartsOf(f.game).clock.SetMilliseconds(60'000);
  // The clock is set to 60'000 ms before the save, so any later reading of 0 shows that the clock
  // was not taken from a broken session file.
  f.game.SaveOnClose();
  // The replay layout is untouched: today's reader takes the file as it is.
  std::vector<std::string> lines;
  ASSERT_TRUE(ReadTextFile(f.File(kLastGameFile), lines));
  ASSERT_TRUE(ParseReplay(lines));
  // Two lines come before one line per history step, so the replay reader needs nothing from the
  // session file.
  EXPECT_EQ(lines.size(), 2 + PartsOf(f.game).history.steps().size());

  // The three changes build on each other in one folder, and each pass must still bring back every
  // move while leaving the clock at 0 and showing no message.
  for (const char* change : {"missing", "from_another_game", "damaged"}) {
    const std::string kind = change;
    if (kind == "missing") fs::remove(f.File(kLastGameExtraFile));
    if (kind == "from_another_game") {
      // A session built from a default GameSession does not match the saved game, so the test
      // requires it to be ignored rather than applied.
      WriteTextFile(f.File(kLastGameExtraFile), BuildSessionLines(GameSession{}));
    }
    // A header followed by a clock line that has no numbers.
    if (kind == "damaged") WriteTextFile(f.File(kLastGameExtraFile), {"vexlo-session 1", "clock"});
    NextRun next(f.root.path());
    ContinueLastGame(next.game);
    EXPECT_EQ(PartsOf(next.game).history.steps(), PartsOf(f.game).history.steps()) << kind;
    EXPECT_EQ(PartsOf(next.game).clock.Milliseconds(), 0) << kind;
    EXPECT_TRUE(next.prompt.messages.empty()) << kind;
  }
}

TEST(SessionLines, ReadBackWhatWasWrittenAndRefuseWhatIsBroken) {
  GameSession session;
  session.fingerprint = 0x0123456789abcdefULL;
  // 3'725'000 ms is 1 hour 2 minutes 5 seconds.
  session.clockMs = 3'725'000;
  session.clockRunning = false;
  session.timedFromStart = true;
  session.mode = OperationMode::AllCandidates;
  session.downDigits = "7";
  session.autoUpdateChecked = false;
  // Uses corner cells and large colour values, so a round trip that cut off or limited a field
  // would show up in the comparison.
  session.marks = {{1, 1, 0, 65535}, {9, 9, 9, 255}};
  std::vector<std::string> lines = BuildSessionLines(session);
  EXPECT_EQ(ParseSessionLines(lines), session);
  // The parser ignores a line with an unknown keyword after the known ones, and the result still
  // equals the original session.
  lines.push_back("later 1 2 3");  // a line a later program may add
  EXPECT_EQ(ParseSessionLines(lines), session);

  const std::vector<std::string> good = BuildSessionLines(session);
  // Each pair replaces the line at that index in a good build: 0 header, 1 game, 2 clock, 3 mode,
  // 4 the first mark. The clock cases are refused for a negative time, a flag of 2, the int64
  // maximum, and 36'000'000'000 ms (10,000 hours), so there is an upper bound below that. The mark
  // cases are refused for row 10 and for a colour that is not a number.
  for (auto [index, line] : {std::pair{0, "vexlo-session 2"},
                             {1, "game 12"},
                             {2, "clock -1 0 0"},
                             {2, "clock 5 2 0"},
                             {2, "clock 9223372036854775807 1 0"},
                             {2, "clock 36000000000 1 0"},
                             {3, "mode ink 1 1"},
                             {3, "mode all 0 1"},
                             {4, "mark 10 1 0 5"},
                             {4, "mark 1 1 0 x"}}) {
    std::vector<std::string> broken = good;
    broken[static_cast<std::size_t>(index)] = line;
    EXPECT_FALSE(ParseSessionLines(broken)) << line;
  }
  EXPECT_FALSE(ParseSessionLines({good[0], good[1], good[2]}));  // no mode line
}

// Checks that an unsolved last game is continued, while a solved one, or no file at all, makes
// ContinueUnsolvedLastGame return false.
TEST(StartUp, ContinuesOnlyAnUnsolvedLastGame) {
  AutosaveFixture f;
  f.game.SelectDigit(4);
  f.game.ClickCell(1, 3, MouseButton::Left);
  {
    NextRun next(f.root.path());
    EXPECT_TRUE(ContinueUnsolvedLastGame(next.game));
    EXPECT_EQ(PartsOf(next.game).board.cell(1, 3).digits, "4");
  }
  // Every open cell gets its solution digit as a big number, which completes the board.
  ForEachCell(PartsOf(f.game).board, [](int r, int c, BoardCell& cell) {
    if (cell.state != CellState::Open) return;
    cell.state = CellState::BigNumber;
    cell.digits = SolutionDigit(r, c);
  });
  f.game.RefreshBoard();
  // The step is recorded so the solved board reaches the last-game file before the next run reads
  // it.
  f.game.RecordStep();
  NextRun next(f.root.path());
  EXPECT_FALSE(ContinueUnsolvedLastGame(next.game));
  // A solved last game is not continued, and the board stays disabled.
  EXPECT_FALSE(PartsOf(next.game).boardEnabled);
  fs::remove(f.File(kLastGameFile));
  EXPECT_FALSE(ContinueUnsolvedLastGame(next.game));
}

// Every way a game reaches the board shows all its clashes at once.
TEST(ConflictsAfterLoading, EveryClashIsRedWhicheverWayTheGameCameBack) {
  FileGameFixture f;
  PlayPuzzle(f.game, kPuzzle, kSolution, OperationMode::PencilAndPaper);
  // Two separate clashes: a 5 beside the given 5 of A1, an 8 below the given 8 of D1.
  f.game.SelectDigit(5);
  f.game.ClickCell(1, 3, MouseButton::Left);
  f.game.SelectDigit(8);
  f.game.ClickCell(5, 2, MouseButton::Left);
  SaveCurrentBoard(f.game, "clashes", 1);
  // The scripted file answer is what SaveReplay's file dialog receives.
  f.prompt.files = {PartsOf(f.game).dataFolder + "replay/clashes.vxr"};
  SaveReplay(f.game);
  // The two givens and the two entered digits from the clashes above.
  const std::pair<int, int> clashing[] = {{1, 1}, {1, 3}, {4, 1}, {5, 2}};

  auto expectAllRed = [&](const Game& game, const char* how) {
    for (auto [row, col] : clashing) {
      EXPECT_TRUE(game.board().cell(row, col).isError) << how << row << col;
      EXPECT_EQ(game.board().cell(row, col).background, game.board().errorColor)
          << how << row << col;
    }
  };
  {
    NextRun next(f.root.path());
    ContinueLastGame(next.game);
    expectAllRed(next.game, "continue");
  }
  {
    NextRun next(f.root.path());
    ASSERT_TRUE(LoadReplayFile(next.game, PartsOf(f.game).dataFolder + "replay/clashes.vxr"));
    expectAllRed(next.game, "replay");
  }
  NextRun next(f.root.path());
  ASSERT_TRUE(OpenSavedGame(next.game, "clashes"));
  expectAllRed(next.game, "saved game");
}

// The child plays move after move and reports each one; it is killed without warning right
// after the parent heard of move kMovesHeard, perhaps in the middle of writing the next one.
TEST(Autosave, AKilledGameLosesAtMostTheMoveBeingMade) {
  constexpr int kMovesHeard = 20;
  TempFolder root;
  int pipeEnds[2];
  ASSERT_EQ(pipe(pipeEnds), 0);
  // The child and the parent share the pipe. The child writes the running move count after each
  // move, and the parent reads those counts.
  const pid_t child = fork();
  ASSERT_NE(child, -1);
  if (child == 0) {
    close(pipeEnds[0]);
    ScriptedPrompt prompt;
    Game game{prompt, EnglishText()};
    game.Start(root.path().string());
    PlayPuzzle(game, kPuzzle, kSolution, OperationMode::PencilAndPaper);
    // An unsigned char is enough because a 9x9 board has at most 81 open cells.
    unsigned char moves = 0;
    ForEachCell(game.board(), [&](int r, int c, const BoardCell& cell) {
      if (cell.state != CellState::Open) return;
      game.SelectDigit(SolutionDigit(r, c)[0] - '0');
      game.ClickCell(r, c, MouseButton::Left);
      ++moves;
      // Written only after ClickCell returns, so each reported move has already been autosaved.
      // _exit leaves the child without running the test framework's exit handlers.
      if (write(pipeEnds[1], &moves, 1) != 1) _exit(1);
    });
    for (;;) pause();
  }
  close(pipeEnds[1]);
  unsigned char heard = 0;
  while (heard < kMovesHeard && read(pipeEnds[0], &heard, 1) == 1) {
  }
  kill(child, SIGKILL);
  int status = 0;
  // Reaps the child before the folder is read, so no half-finished write can go on during the
  // check.
  waitpid(child, &status, 0);
  close(pipeEnds[0]);
  ASSERT_EQ(heard, kMovesHeard);
  ASSERT_TRUE(WIFSIGNALED(status));

  NextRun next(root.path());
  ContinueLastGame(next.game);
  EXPECT_TRUE(PartsOf(next.game).boardEnabled);
  // Every move heard was saved before it was reported, so at least kMovesHeard big numbers must
  // come back; the move being made when the kill arrived may or may not be there.
  EXPECT_GE(BigNumbers(PartsOf(next.game).board), kMovesHeard);
  // The test requires the history's last step to equal the count of big numbers on the loaded
  // board, so the board and the history must agree.
  EXPECT_EQ(PartsOf(next.game).history.lastStep(), BigNumbers(PartsOf(next.game).board));
}

}  // namespace
}  // namespace vexlo::testing
