// Replay files and the last game: save and load with the whole history, damaged files,
// cancelled dialogs, and the last game written on closing.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "file_prompt_fixture.h"
#include "game/board_walk.h"
#include "game/game_parts.h"
#include "game/last_game_session.h"
#include "game/replay_commands.h"
#include "played_puzzle_fixture.h"
#include "storage/board_state.h"

namespace vexlo::testing {
namespace {

namespace fs = std::filesystem;

// Gives the paths of a named replay file and of the last-game file inside the fixture game's data
// folder, so tests can read and plant files where the commands look for them.
struct ReplayFixture : FileGameFixture {
  // Replay("five") gives <dataFolder>/<kReplayFolder>/five.vxr. The .vxr ending is added here, so
  // the path matches the name the save commands write.
  fs::path Replay(const std::string& name) const {
    return fs::path(game.dataFolder()) / kReplayFolder / (name + ".vxr");
  }
  fs::path LastGame() const { return fs::path(game.dataFolder()) / kLastGameFile; }
};

std::string ReadBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

// The stream is opened in binary mode, so "\r\n", bare "\r" and NUL bytes reach the file
// unchanged. The unnamed stream closes at the end of the statement, so the file is complete before
// the next line reads or loads it.
void WriteBytes(const fs::path& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

// Places the solution digit in the first `moves` open cells, one history step each.
void PlayMoves(Game& game, int moves) {
  // ForEachCell visits every cell, but once `moves` reaches zero the rest are skipped. Fixed and
  // already placed cells are passed over, so only open cells take a digit. Each move refreshes the
  // board before RecordStep adds one step, so four moves on top of the starting step give five
  // steps.
  ForEachCell(PartsOf(game).board, [&](int r, int c, BoardCell& cell) {
    if (moves == 0 || cell.state != CellState::Open) return;
    cell.state = CellState::BigNumber;
    cell.digits = SolutionDigit(r, c);
    game.RefreshBoard();
    game.RecordStep();
    --moves;
  });
}

// A Tough game with four moves: five steps.
void PlayToughGame(Game& game) {
  // The level is set after PlayPuzzle has already started a history, so StartHistory runs again
  // and the recorded steps begin from the level-3 board.
  PlayPuzzle(game, kPuzzle, kSolution, OperationMode::PencilAndPaper);
  PartsOf(game).board.level = 3;
  game.StartHistory();
  PlayMoves(game, 4);
}

// The file is saved while the board stands at step 2, then loaded into a fresh game with a running
// clock. The load must bring back all five steps, jump to the last one, restore level, puzzle and
// solution, and restart the clock.
TEST(SaveReplay, LoadingItBackShowsTheLastOfAllStepsWithLevelAndClock) {
  ReplayFixture f;
  PlayToughGame(f.game);
  const std::vector<std::string> history = PartsOf(f.game).history.steps();
  ASSERT_EQ(history.size(), 5u);
  // Steps are indexed 0 to 4 here; 2 is a middle step.
  PartsOf(f.game).history.SetCurrentStep(2);  // the whole history is kept wherever the board stands
  f.prompt.files = {f.Replay("five").string()};
  SaveReplay(f.game);
  EXPECT_EQ(f.prompt.dialogFolders.back(), PartsOf(f.game).dataFolder + "replay");

  const std::string bytes = ReadBytes(f.Replay("five"));
  // The file opens with the level digit and a space, 3 for Tough.
  EXPECT_EQ(bytes.substr(0, 2), "3 ");
  // A blank line written as CR LF CR LF contains "\n\r\n" and passes. Only two LFs in a row fail,
  // as bare LF line ends would produce.
  EXPECT_EQ(bytes.find("\n\n"), std::string::npos);
  EXPECT_EQ(bytes.substr(bytes.size() - 2), "\r\n");

  // NewGame and a 5000 ms clock make the load's effect visible: both must be replaced, with the
  // clock back at 0.
  f.game.NewGame(0);
  PartsOf(f.game).clock.SetMilliseconds(5000);
  f.prompt.files = {f.Replay("five").string()};
  LoadReplay(f.game);

  EXPECT_TRUE(f.prompt.messages.empty());
  EXPECT_EQ(PartsOf(f.game).history.steps(), history);
  // Five steps run from 0 to 4, so 4 is the last step, not step 2 where the board stood when it
  // was saved.
  EXPECT_EQ(PartsOf(f.game).history.currentStep(), 4);
  EXPECT_EQ(WriteBoardState(PartsOf(f.game).board), history.back());
  EXPECT_EQ(PartsOf(f.game).board.level, 3);
  EXPECT_EQ(f.game.levelCaption(), "  Level:Tough");
  EXPECT_EQ(PartsOf(f.game).puzzle.GetSolution(), kSolution);
  EXPECT_EQ(PartsOf(f.game).puzzle.GetPuzzle(), kPuzzle);
  // Placed digits show as big numbers only, without a small copy in their panels.
  for (int row = 1; row <= 9; ++row) {
    for (int col = 1; col <= 9; ++col) {
      const BoardCell& cell = PartsOf(f.game).board.cell(row, col);
      if (cell.state == CellState::Open) continue;
      for (int d = 1; d <= 9; ++d) EXPECT_FALSE(cell.panel(d).visible) << row << col << d;
    }
  }
  // At the last step only the backward buttons and the start-branch button are on.
  EXPECT_TRUE(PartsOf(f.game).history.buttons.previous && PartsOf(f.game).history.buttons.first);
  EXPECT_FALSE(PartsOf(f.game).history.buttons.next || PartsOf(f.game).history.buttons.last);
  EXPECT_TRUE(PartsOf(f.game).history.buttons.startBranch);
  EXPECT_TRUE(PartsOf(f.game).boardEnabled);
  EXPECT_TRUE(PartsOf(f.game).clock.running);
  EXPECT_EQ(PartsOf(f.game).clock.Milliseconds(), 0);
  EXPECT_EQ(PartsOf(f.game).digits.Selected(), 1);

  // Saved again, the level stays what the file held.
  f.prompt.files = {f.Replay("again").string()};
  // A byte-identical second file shows that level, puzzle and every step survive a load and save
  // round trip unchanged.
  SaveReplay(f.game);
  EXPECT_EQ(ReadBytes(f.Replay("again")), bytes);
}

// The first save is given "plain" and gets .vxr added. The second is given "mine.rep" and keeps
// it. The dialog filter offers the vxr extension.
TEST(SaveReplay, NamesWithoutExtensionGetVxrAndAnyFileLoads) {
  ReplayFixture f;
  PlayToughGame(f.game);
  const fs::path folder = fs::path(PartsOf(f.game).dataFolder) / kReplayFolder;
  f.prompt.files = {(folder / "plain").string(), (folder / "mine.rep").string()};
  SaveReplay(f.game);
  EXPECT_EQ(f.prompt.lastFilter.extension, "vxr");
  EXPECT_EQ(f.prompt.lastFilter.description, "Vexlo replays");
  SaveReplay(f.game);
  EXPECT_TRUE(fs::exists(folder / "plain.vxr"));
  EXPECT_FALSE(fs::exists(folder / "plain"));
  EXPECT_TRUE(fs::exists(folder / "mine.rep"));  // a name of the player's own stays

  // A file without the extension (as older versions saved them) still loads.
  fs::rename(folder / "plain.vxr", folder / "old");
  f.game.NewGame(0);
  f.prompt.files = {(folder / "old").string()};
  LoadReplay(f.game);
  EXPECT_TRUE(f.prompt.messages.empty());
  EXPECT_EQ(PartsOf(f.game).board.level, 3);
}

// The last step only changes pencil marks in an open cell. The same path appears twice in `files`,
// once for the save dialog and once for the load dialog.
TEST(LoadReplay, KeepsAllStepsWhenTheLastHoldsNoBigNumber) {
  ReplayFixture f;
  PlayPuzzle(f.game, kPuzzle, kSolution, OperationMode::PencilAndPaper);
  f.game.StartHistory();
  // The digits change but the state stays Open, so no big number appears in any step.
  PartsOf(f.game).board.cell(1, 3).digits = "124";  // pencil marks only
  f.game.RefreshBoard();
  f.game.RecordStep();
  const std::vector<std::string> history = PartsOf(f.game).history.steps();
  ASSERT_EQ(history.size(), 2u);
  f.prompt.files = {f.Replay("marks").string(), f.Replay("marks").string()};
  SaveReplay(f.game);
  f.game.NewGame(1);
  LoadReplay(f.game);

  EXPECT_EQ(PartsOf(f.game).history.steps(), history);
  EXPECT_EQ(PartsOf(f.game).board.cell(1, 3).digits, "124");
  // The mode comes back as PencilAndPaper even though NewGame ran in between.
  EXPECT_EQ(PartsOf(f.game).mode, OperationMode::PencilAndPaper);
}

TEST(LoadReplay, ShowsEditedCandidatesInAllCandidates) {
  ReplayFixture f;
  PlayPuzzle(f.game, kPuzzle, kSolution, OperationMode::AllCandidates);
  f.game.StartHistory();
  BoardCell& cell = PartsOf(f.game).board.cell(1, 3);
  // This guard ensures pop_back leaves at least one candidate, so the edited cell still differs
  // from both an empty cell and the computed candidates.
  ASSERT_GT(cell.digits.size(), 1u);
  cell.digits.pop_back();  // one candidate crossed out by the player
  const std::string edited = cell.digits;
  f.game.RefreshBoard();
  f.game.RecordStep();
  f.prompt.files = {f.Replay("cands").string(), f.Replay("cands").string()};
  SaveReplay(f.game);
  // The replay brings back AllCandidates mode and the player's edited candidate list, not a
  // recomputed one.
  f.game.NewGame(2);
  LoadReplay(f.game);

  EXPECT_EQ(PartsOf(f.game).mode, OperationMode::AllCandidates);
  EXPECT_EQ(PartsOf(f.game).board.cell(1, 3).digits, edited);
  EXPECT_EQ(PartsOf(f.game).history.steps().size(), 2u);
}

// The first save is answered No, so the planted text stays byte for byte. The second is answered
// Yes, so the file is overwritten and begins with the level "3 ".
TEST(SaveReplay, OverwritesOnlyAfterYes) {
  ReplayFixture f;
  PlayToughGame(f.game);
  WriteBytes(f.Replay("old"), "keep me\r\n");

  f.prompt.files = {f.Replay("old").string()};
  f.prompt.answers = {false};
  SaveReplay(f.game);
  EXPECT_EQ(f.prompt.questions,
            std::vector<std::string>{"A file with this name already exists. OK to overwrite it?"});
  EXPECT_EQ(ReadBytes(f.Replay("old")), "keep me\r\n");

  f.prompt.files = {f.Replay("old").string()};
  f.prompt.answers = {true};
  SaveReplay(f.game);
  EXPECT_EQ(ReadBytes(f.Replay("old")).substr(0, 2), "3 ");
}

TEST(SaveReplay, ReportsAFolderThatCannotBeWritten) {
  ReplayFixture f;
  PlayToughGame(f.game);
  // Replay("missing") ends in "missing.vxr", a directory that does not exist, so the target's
  // parent folders are absent and the save can only report one message.
  f.prompt.files = {(f.Replay("missing") / "folder" / "file").string()};
  SaveReplay(f.game);
  EXPECT_EQ(f.prompt.messages.size(), 1u);
}

TEST(LoadReplay, CancelledDialogChangesNothing) {
  ReplayFixture f;
  PlayToughGame(f.game);
  PartsOf(f.game).clock.SetMilliseconds(7000);
  const std::vector<std::string> history = PartsOf(f.game).history.steps();
  const std::string board = WriteBoardState(PartsOf(f.game).board);
  // `files` is empty, so the dialog yields no file; level, clock, history and board must all stay
  // as they were, with no message.
  LoadReplay(f.game);  // no file chosen

  EXPECT_EQ(PartsOf(f.game).board.level, 3);
  EXPECT_EQ(PartsOf(f.game).clock.Milliseconds(), 7000);
  EXPECT_EQ(PartsOf(f.game).history.steps(), history);
  EXPECT_EQ(WriteBoardState(PartsOf(f.game).board), board);
  EXPECT_TRUE(f.prompt.messages.empty());
}

// `label` becomes the instantiated test's name; `bytes` is written both as a replay and as the
// last-game file.
struct DamagedFile {
  const char* label;
  std::string bytes;
};

// The step has 81 comma-separated fields: the token first, then eighty 3s. Step('3') is 1 + 80*2 =
// 161 characters long.
std::string Step(char token) {
  std::string step;
  for (int i = 0; i < 81; ++i) step += i == 0 ? std::string(1, token) : ",3";
  return step;
}

const std::string kGoodStep = Step('3');

class DamagedReplay : public ::testing::TestWithParam<DamagedFile> {};

// Load Replay and Continue name the fault; neither touches the game.
TEST_P(DamagedReplay, LeavesTheCurrentGameAsItWas) {
  // The same damaged bytes go through LoadReplay and ContinueLastGame. Each must report one
  // message naming its file and leave history, board, level and the 9000 ms clock untouched.
  ReplayFixture f;
  PlayToughGame(f.game);
  PartsOf(f.game).clock.SetMilliseconds(9000);
  const std::vector<std::string> history = PartsOf(f.game).history.steps();
  const std::string board = WriteBoardState(PartsOf(f.game).board);
  WriteBytes(f.Replay("bad"), GetParam().bytes);
  WriteBytes(f.LastGame(), GetParam().bytes);

  f.prompt.files = {f.Replay("bad").string()};
  f.prompt.answers = {true};  // leave the unsolved game for the replay
  LoadReplay(f.game);
  ASSERT_EQ(f.prompt.messages.size(), 1u);
  // The message must name the file: "bad" comes from the chosen file name.
  EXPECT_NE(f.prompt.messages[0].find("bad"), std::string::npos);
  ContinueLastGame(f.game);
  ASSERT_EQ(f.prompt.messages.size(), 2u);
  EXPECT_NE(f.prompt.messages[1].find(kLastGameFile), std::string::npos);

  EXPECT_EQ(PartsOf(f.game).history.steps(), history);
  EXPECT_EQ(WriteBoardState(PartsOf(f.game).board), board);
  EXPECT_EQ(PartsOf(f.game).board.level, 3);
  EXPECT_EQ(PartsOf(f.game).clock.Milliseconds(), 9000);
}

// The cases are: an empty file; a header and a blank line but no step; a letter for the level; a
// bad second step after a good one; and a cut step. The cut step is kGoodStep's first 40
// characters (twenty "3," fields) followed by ",,3", which gives 23 fields with two empty instead
// of 81. The last two are a word in place of a step and raw bytes whose explicit length keeps
// everything after the leading NUL.
INSTANTIATE_TEST_SUITE_P(
    Files, DamagedReplay,
    ::testing::Values(DamagedFile{"empty", ""}, DamagedFile{"two_lines", "3 000\r\n\r\n"},
                      DamagedFile{"letter_level", "x 000\r\n\r\n" + kGoodStep + "\r\n"},
                      DamagedFile{"bad_step", "1 000\r\n\r\n" + kGoodStep + "\r\n" + Step('x')},
                      DamagedFile{"truncated_step",
                                  "1 000\r\n\r\n" + kGoodStep.substr(0, 40) + ",,3\r\n"},
                      DamagedFile{"word_for_a_step", "0 \r\n\r\nstep\r\n"},
                      DamagedFile{"binary", std::string("\0\xff\xfe\x01\r\x80junk", 11)}),
    [](const auto& info) { return std::string(info.param.label); });

// One file has a UTF-8 byte order mark with CR LF line ends, the other has bare CR line ends. Both
// must load as one kGoodStep step at level 1. The mark and "1 " are separate literals because
// "\xBF1" would otherwise be read as a single hex escape.
TEST(LoadReplay, AcceptsByteOrderMarksAndBareLineEnds) {
  for (const std::string& bytes : {"\xEF\xBB\xBF"
                                   "1 \r\n\r\n" +
                                       kGoodStep + "\r\n",
                                   "1 \r\r" + kGoodStep + "\r"}) {
    // A fresh fixture for each pass keeps the first load from affecting the second.
    ReplayFixture f;
    WriteBytes(f.Replay("ok"), bytes);
    // LoadReplayFile is called directly with the path, so no dialog or prompt takes part.
    ASSERT_TRUE(LoadReplayFile(f.game, f.Replay("ok")));
    EXPECT_EQ(PartsOf(f.game).history.steps(), std::vector<std::string>{kGoodStep});
    EXPECT_EQ(PartsOf(f.game).board.level, 1);
  }
}

// Closing writes the last-game file, and the folder then holds only the expected names, so no
// temporary file is left. A second fixture given a copy of the file resumes the same steps and
// Tough level without a message.
TEST(LastGame, ClosingWritesItAndContinueResumesIt) {
  ReplayFixture f;
  PlayToughGame(f.game);
  const std::vector<std::string> history = PartsOf(f.game).history.steps();
  f.game.SaveOnClose();
  EXPECT_TRUE(fs::exists(f.LastGame()));
  // Nothing but the file itself is left behind in the folder.
  for (const auto& entry : fs::directory_iterator(PartsOf(f.game).dataFolder)) {
    const std::string name = entry.path().filename().string();
    EXPECT_TRUE(name == kLastGameFile || name == kLastGameExtraFile || name == kReplayFolder)
        << name;
  }

  ReplayFixture next;
  fs::copy_file(f.LastGame(), next.LastGame());
  ContinueLastGame(next.game);
  EXPECT_EQ(PartsOf(next.game).history.steps(), history);
  EXPECT_EQ(next.game.levelCaption(), "  Level:Tough");
  EXPECT_TRUE(next.prompt.messages.empty());
}

// Nothing was played before closing, so Continue reports that there is no last game, the board
// stays disabled and the history holds no game.
TEST(LastGame, ClosingRightAfterStartThenContinueSaysThereIsNone) {
  ReplayFixture f;
  f.game.SaveOnClose();
  ContinueLastGame(f.game);
  EXPECT_FALSE(PartsOf(f.game).boardEnabled);
  EXPECT_EQ(f.prompt.messages, std::vector<std::string>{"There is no last game to continue."});
  EXPECT_FALSE(PartsOf(f.game).history.HoldsGame());
}

TEST(LastGame, ARunWithoutAGameKeepsTheEarlierLastGame) {
  ReplayFixture f;
  // A last game from an earlier run is planted; closing without a game must leave its bytes
  // exactly as they were.
  WriteBytes(f.LastGame(), "1 \r\n\r\n" + kGoodStep + "\r\n");
  f.game.SaveOnClose();
  EXPECT_EQ(ReadBytes(f.LastGame()), "1 \r\n\r\n" + kGoodStep + "\r\n");
}

}  // namespace
}  // namespace vexlo::testing
