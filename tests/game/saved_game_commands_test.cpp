// Saved games: saving under a name, the list, opening, renaming and deleting, and what a
// damaged "games.dat" does to each of them.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "game/game_parts.h"
#include "file_prompt_fixture.h"
#include "game/board_walk.h"
#include "game/saved_game_commands.h"
#include "played_puzzle_fixture.h"
#include "storage/board_state.h"
#include "storage/text_file.h"

namespace vexlo::testing {
namespace {

namespace fs = std::filesystem;

// Holds the path of the saved-games file, its lines as read by ReadTextFile, and the names
// ListGames returns in order. Lines records a test failure if the file cannot be read, but still
// returns what it got.
struct SavedFixture : FileGameFixture {
  fs::path Games() const { return fs::path(game.dataFolder()) / kGamesFile; }

  std::vector<std::string> Lines() const {
    std::vector<std::string> lines;
    EXPECT_TRUE(ReadTextFile(Games(), lines));
    return lines;
  }

  std::vector<std::string> Names() {
    std::vector<std::string> names;
    for (const SavedGameEntry& entry : ListGames(game)) names.push_back(entry.name);
    return names;
  }

  // A Tough game with a fixed 5 at A1, a big number 4 at A3 and pencil marks 1, 3 at B2.
  void Play() {
    // The level is set after PlayPuzzle and no new history is started, so the saved record takes
    // its level from the argument given to SaveCurrentBoard.
    PlayPuzzle(game, kPuzzle, kSolution, OperationMode::PencilAndPaper);
    PartsOf(game).board.cell(1, 3).state = CellState::BigNumber;
    PartsOf(game).board.cell(1, 3).digits = "4";
    PartsOf(game).board.cell(2, 2).digits = "13";
    PartsOf(game).board.level = 3;
  }
};

std::string ReadBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

// A record is 13 lines: the name, the level followed by the solution, nine board rows and two
// empty lines. Each cell takes a 10-character field starting with a state digit, so the fixed 5 at
// A1 reads "15", the big number 4 at A3 "24", and marks 1, 3 at B2 "313".
TEST(SaveCurrentBoard, CreatesTheFileWithOneRecordOfTheBoard) {
  SavedFixture f;
  f.Play();
  SaveCurrentBoard(f.game, "First", 3);

  const std::vector<std::string> lines = f.Lines();
  ASSERT_EQ(lines.size(), 13u);
  EXPECT_EQ(lines[0], "Name=First");
  EXPECT_EQ(lines[1], "3 " + std::string(kSolution));
  EXPECT_EQ(lines[2].substr(0, 30), "15        13        24        ");
  EXPECT_EQ(lines[3].substr(10, 10), "313       ");
  EXPECT_EQ(lines[11], "");
  EXPECT_EQ(lines[12], "");
  EXPECT_EQ(f.prompt.messages, std::vector<std::string>{"Game has been saved"});
  // The two empty closing lines make the file end in CR LF CR LF.
  EXPECT_EQ(ReadBytes(f.Games()).substr(ReadBytes(f.Games()).size() - 4), "\r\n\r\n");
}

// Names are compared with case, so "a" and "A" are separate records. Answering No leaves the
// file's bytes unchanged. Answering Yes drops the old "a" and appends the new one last with the
// level passed in, 4, not the board's 3.
TEST(SaveCurrentBoard, ReplacesANameInUseOnlyAfterYesAndMovesItToTheEnd) {
  SavedFixture f;
  f.Play();
  SaveCurrentBoard(f.game, "a", 0);
  SaveCurrentBoard(f.game, "A", 1);  // letter case makes another name
  SaveCurrentBoard(f.game, "b", 2);
  const std::string before = ReadBytes(f.Games());

  f.prompt.answers = {false};
  SaveCurrentBoard(f.game, "a", 4);
  EXPECT_EQ(f.prompt.questions.back(), "A game with this name already exists. OK to overwrite it?");
  EXPECT_EQ(ReadBytes(f.Games()), before);

  f.prompt.answers = {true};
  SaveCurrentBoard(f.game, "a", 4);
  EXPECT_EQ(f.Names(), (std::vector<std::string>{"A", "b", "a"}));
  EXPECT_EQ(ListGames(f.game).back().level, 4);
}

TEST(OpenSavedGame, RestoresTheBoardLevelAndHolderWithAFreshHistory) {
  SavedFixture f;
  f.Play();
  const std::string saved = WriteBoardState(PartsOf(f.game).board);
  SaveCurrentBoard(f.game, "Tough one", 3);
  f.game.NewGame(0);
  // A new game and a 30000 ms clock make the restore visible: the clock must come back at 0 and
  // running.
  PartsOf(f.game).clock.SetMilliseconds(30000);

  ASSERT_TRUE(OpenSavedGame(f.game, "Tough one"));
  EXPECT_EQ(WriteBoardState(PartsOf(f.game).board), saved);  // pencil marks kept
  EXPECT_EQ(PartsOf(f.game).board.level, 3);
  EXPECT_EQ(f.game.levelCaption(), "  Level:Tough");
  EXPECT_EQ(PartsOf(f.game).puzzle.GetSolution(), kSolution);
  EXPECT_EQ(PartsOf(f.game).puzzle.GetPuzzle(), kPuzzle);
  // The history restarts with a single step equal to the saved board, so only start-branch is
  // enabled.
  EXPECT_EQ(PartsOf(f.game).history.steps(), std::vector<std::string>{saved});
  EXPECT_EQ(PartsOf(f.game).mode, OperationMode::PencilAndPaper);
  EXPECT_EQ(PartsOf(f.game).digits.Selected(), 1);
  EXPECT_EQ(PartsOf(f.game).clock.Milliseconds(), 0);
  EXPECT_TRUE(PartsOf(f.game).clock.running);
  EXPECT_TRUE(PartsOf(f.game).boardEnabled);
  EXPECT_TRUE(PartsOf(f.game).history.buttons.startBranch);
  EXPECT_FALSE(PartsOf(f.game).history.buttons.previous || PartsOf(f.game).history.buttons.next ||
               PartsOf(f.game).history.buttons.acceptBranch);
}

// A board saved with untouched computed candidates opens in PencilAndPaper with every open cell
// empty. One saved after the player crossed out a candidate opens in AllCandidates showing the
// edited list.
TEST(OpenSavedGame, DropsComputedCandidatesAndShowsEditedOnes) {
  SavedFixture f;
  PlayPuzzle(f.game, kPuzzle, kSolution, OperationMode::AllCandidates);
  SaveCurrentBoard(f.game, "computed", 0);
  PartsOf(f.game).board.cell(1, 3).digits.pop_back();
  const std::string edited = PartsOf(f.game).board.cell(1, 3).digits;
  SaveCurrentBoard(f.game, "edited", 0);

  ASSERT_TRUE(OpenSavedGame(f.game, "computed"));
  EXPECT_EQ(PartsOf(f.game).mode, OperationMode::PencilAndPaper);
  EXPECT_FALSE(AnyCell(PartsOf(f.game).board, [](const BoardCell& c) {
    return c.state == CellState::Open && !c.digits.empty();
  }));
  ASSERT_TRUE(OpenSavedGame(f.game, "edited"));
  EXPECT_EQ(PartsOf(f.game).mode, OperationMode::AllCandidates);
  EXPECT_EQ(PartsOf(f.game).board.cell(1, 3).digits, edited);
}

// Calling Names first creates an empty games file. An empty name and an unknown name both return
// false, with no message and the current game untouched.
TEST(OpenSavedGame, NoGameChosenLeavesTheCurrentGameAlone) {
  SavedFixture f;
  f.Play();
  f.game.StartHistory();
  const std::string board = WriteBoardState(PartsOf(f.game).board);
  EXPECT_TRUE(f.Names().empty());  // the empty file is created
  EXPECT_TRUE(fs::exists(f.Games()));
  EXPECT_FALSE(OpenSavedGame(f.game, ""));
  EXPECT_FALSE(OpenSavedGame(f.game, "nothing of that name"));
  EXPECT_EQ(WriteBoardState(PartsOf(f.game).board), board);
  EXPECT_EQ(PartsOf(f.game).puzzle.GetSolution(), kSolution);
  EXPECT_TRUE(f.prompt.messages.empty());
}

TEST(DeleteSavedGame, RemovesOnlyThatRecordAfterYes) {
  SavedFixture f;
  f.Play();
  for (const char* name : {"one", "two", "three"}) SaveCurrentBoard(f.game, name, 1);
  // The first delete is answered No and returns false. The second is answered Yes and removes only
  // "two", leaving 2 records of 13 lines, 26 lines.
  f.prompt.answers = {false, true};
  EXPECT_FALSE(DeleteSavedGame(f.game, "two"));
  EXPECT_EQ(f.prompt.questions.back(), "OK to delete it?");
  EXPECT_TRUE(DeleteSavedGame(f.game, "two"));
  EXPECT_EQ(f.Names(), (std::vector<std::string>{"one", "three"}));
  EXPECT_EQ(f.Lines().size(), 26u);
}

TEST(RenameSavedGame, AsksAgainWhileTheNameIsTaken) {
  SavedFixture f;
  f.Play();
  SaveCurrentBoard(f.game, "one", 1);
  SaveCurrentBoard(f.game, "two", 1);
  // Messages are cleared so the save confirmations do not count in the check below.
  f.prompt.messages.clear();

  // Returning the old name unchanged counts as no rename, and so does a cancelled prompt.
  f.prompt.texts = {"one"};  // unchanged
  EXPECT_FALSE(RenameSavedGame(f.game, "one"));
  f.prompt.texts = {std::nullopt};  // cancelled
  EXPECT_FALSE(RenameSavedGame(f.game, "one"));

  // Inputs are cleared so only the two prompts of this rename are counted. "two" is taken, so a
  // message appears and the prompt repeats, still offering "one". "One" differs in case and is
  // accepted.
  f.prompt.inputs.clear();
  f.prompt.texts = {"two", "One"};
  EXPECT_EQ(RenameSavedGame(f.game, "one"), "One");
  EXPECT_EQ(f.prompt.messages, std::vector<std::string>{"A game with this name already exists."});
  EXPECT_EQ(f.prompt.inputs, std::vector<std::string>(2, "Sudoku|Enter New Game Name|one"));
  EXPECT_EQ(f.Names(), (std::vector<std::string>{"One", "two"}));
}

// A hand-edited or damaged file: the readable games stay listed and usable, the damaged one
// is marked, and changes keep every line the player did not delete.
TEST(SavedGamesFile, DamagedRecordsAreMarkedAndNeverDropped) {
  // The file holds a stray line, the good record, a copy named "bad" whose level line has a
  // letter, and a copy named "after". It is written as UTF-16 with a mark and bare CR line ends.
  // The stray line lists as no game, so three entries remain.
  SavedFixture f;
  f.Play();
  SaveCurrentBoard(f.game, "good", 2);
  std::vector<std::string> lines = f.Lines();
  std::vector<std::string> bad = lines;
  bad[0] = "Name=bad";
  bad[1] = "x 123";  // a level line without its digit
  lines.insert(lines.begin(), "a stray line");
  lines.insert(lines.end(), bad.begin(), bad.end());
  std::vector<std::string> second = f.Lines();
  second[0] = "Name=after";
  lines.insert(lines.end(), second.begin(), second.end());
  // With a UTF-16 mark and bare CR line ends.
  std::string text;
  for (const std::string& line : lines) text += line + "\r";
  std::string utf16 = "\xFF\xFE";
  // Each ASCII byte followed by a NUL is its little-endian UTF-16 form, after the FF FE mark.
  for (char ch : text) utf16 += std::string{ch, '\0'};
  ASSERT_TRUE(WriteFileAtomic(f.Games(), utf16));

  const std::vector<SavedGameEntry> entries = ListGames(f.game);
  ASSERT_EQ(entries.size(), 3u);
  EXPECT_EQ(entries[1].name, "bad");
  EXPECT_TRUE(entries[1].damaged);
  EXPECT_EQ(SavedGameLevelText(f.game, entries[1]), "?");
  // "after" is a copy of the level-2 "good" record, so its level reads Moderate; the damaged one
  // reads "?".
  EXPECT_EQ(SavedGameLevelText(f.game, entries[2]), "Moderate");

  f.game.NewGame(0);
  const std::string board = WriteBoardState(PartsOf(f.game).board);
  EXPECT_FALSE(OpenSavedGame(f.game, "bad"));
  EXPECT_EQ(f.prompt.messages.back(), "The saved game \"bad\" is damaged and cannot be opened.");
  EXPECT_EQ(WriteBoardState(PartsOf(f.game).board), board);
  EXPECT_TRUE(OpenSavedGame(f.game, "after"));

  f.prompt.answers = {true};
  ASSERT_TRUE(DeleteSavedGame(f.game, "good"));
  const std::vector<std::string> kept = f.Lines();
  EXPECT_EQ(kept.front(), "a stray line");
  // Deleting "good" removes exactly its 13 lines; the stray line and the damaged record stay.
  EXPECT_EQ(kept.size(), lines.size() - 13);
  EXPECT_EQ(f.Names(), (std::vector<std::string>{"bad", "after"}));
}

TEST(RenameSavedGame, ANameInAnotherCodePageIsOfferedReadableAndKeptWhenUnchanged) {
  SavedFixture f;
  f.Play();
  SaveCurrentBoard(f.game, "x", 1);
  std::vector<std::string> lines = f.Lines();
  // The name's two bytes are not valid UTF-8, and WriteTextFile stores them as they are.
  const std::string gbkName = "\xD6\xD0";
  lines[0] = "Name=" + gbkName;
  ASSERT_TRUE(WriteTextFile(f.Games(), lines));

  // The prompt offers the name as readable text. Returning that text unchanged counts as no
  // rename, so the stored bytes stay and the list still shows the original name.
  f.prompt.texts = {"\xEF\xBF\xBD\xEF\xBF\xBD"};  // the offered text, taken back as it was
  EXPECT_FALSE(RenameSavedGame(f.game, gbkName));
  EXPECT_EQ(f.prompt.inputs.back(), "Sudoku|Enter New Game Name|\xEF\xBF\xBD\xEF\xBF\xBD");
  EXPECT_EQ(f.Names(), std::vector<std::string>{gbkName});

  f.prompt.texts = {"mine"};
  EXPECT_EQ(RenameSavedGame(f.game, gbkName), "mine");
  EXPECT_EQ(f.Names(), std::vector<std::string>{"mine"});
}

TEST(SavedGamesFile, AUtf16FileBehindAUtf8MarkKeepsItsGamesThroughTheNextSave) {
  SavedFixture f;
  f.Play();
  SaveCurrentBoard(f.game, "from elsewhere", 2);
  // A UTF-8 mark is followed by a UTF-16 mark and a UTF-16 body with CR LF line ends. The next two
  // saves must keep the earlier game, list all three in order, and still open it.
  std::string utf16 = "\xEF\xBB\xBF\xFF\xFE";
  for (const std::string& line : f.Lines()) {
    for (char ch : line + "\r\n") utf16 += std::string{ch, '\0'};
  }
  ASSERT_TRUE(WriteFileAtomic(f.Games(), utf16));

  SaveCurrentBoard(f.game, "mine", 3);
  EXPECT_EQ(f.Names(), (std::vector<std::string>{"from elsewhere", "mine"}));
  SaveCurrentBoard(f.game, "third", 3);
  EXPECT_EQ(f.Names(), (std::vector<std::string>{"from elsewhere", "mine", "third"}));
  EXPECT_TRUE(OpenSavedGame(f.game, "from elsewhere"));
}

// A killed write leaves a hidden file of the game's own; a replay the player named
// "round.tmp1" is theirs and stays.
TEST(SavedGamesFile, StartRemovesOnlyWhatAKilledWriteLeft) {
  SavedFixture f;
  f.Play();
  SaveCurrentBoard(f.game, "kept", 1);
  const fs::path folder = fs::path(PartsOf(f.game).dataFolder);
  // The child exits at once and waitpid reaps it, so `killed` is the id of a process that no
  // longer runs. Files named after it look like a write that was cut short.
  const pid_t killed = ::fork();
  if (killed == 0) ::_exit(0);
  ::waitpid(killed, nullptr, 0);
  const std::string left = ".vexlo-save-" + std::to_string(killed);
  // The leftovers follow ".vexlo-save-<pid>-<n>.tmp" in the data folder and in "replay". The
  // player files only resemble temporary names and must survive Start.
  const fs::path leftovers[] = {folder / (left + "-1.tmp"), folder / "replay" / (left + "-2.tmp")};
  const fs::path players[] = {folder / "replay" / "round.tmp1", folder / "games.dat.tmp4",
                              folder / "replay" / "a.txt.tmp9-1"};
  // All five files are dated an hour back, so their age is not what tells them apart.
  const auto old = fs::file_time_type::clock::now() - std::chrono::hours(1);
  for (const fs::path& file : {leftovers[0], leftovers[1], players[0], players[1], players[2]}) {
    std::ofstream(file) << "half a file";
    fs::last_write_time(file, old);
  }
  fs::create_directories(folder / (left + "-3.tmp"));

  // Restarting the game in the same folder removes the leftovers. A later save must still list
  // "kept" before "second".
  f.game.Start(f.root.path().string());
  for (const fs::path& file : leftovers) EXPECT_FALSE(fs::exists(file)) << file;
  for (const fs::path& file : players) EXPECT_TRUE(fs::exists(file)) << file;
  SaveCurrentBoard(f.game, "second", 1);
  EXPECT_EQ(f.Names(), (std::vector<std::string>{"kept", "second"}));
}

}  // namespace
}  // namespace vexlo::testing
