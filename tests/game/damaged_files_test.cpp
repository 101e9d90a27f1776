// A last game or a games.dat the game cannot use is kept aside before anything is written
// over it, and the player is told once, with the reason and where the file went.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "game/game_parts.h"
#include "file_prompt_fixture.h"
#include "game/last_game_session.h"
#include "game/replay_commands.h"
#include "game/saved_game_commands.h"
#include "played_puzzle_fixture.h"
#include "storage/text_file.h"

namespace vexlo::testing {
namespace {

namespace fs = std::filesystem;

std::string Content(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void Put(const fs::path& path, const std::string& content) {
  std::ofstream(path, std::ios::binary) << content;
}

// The files of `folder` whose names start with `prefix`.
std::vector<fs::path> FilesStartingWith(const fs::path& folder, const std::string& prefix) {
  std::vector<fs::path> found;
  for (const auto& entry : fs::directory_iterator(folder)) {
    if (entry.path().filename().string().starts_with(prefix)) found.push_back(entry.path());
  }
  return found;
}

// A game left half-played in one run, and the data folder it left behind.
struct LeftGame : GameFixture {
  LeftGame() {
    PlayPuzzle(game, kPuzzle, kSolution, OperationMode::PencilAndPaper);
    game.SelectDigit(4);
    game.ClickCell(1, 3, MouseButton::Left);
    PartsOf(game).clock.SetMilliseconds(90'000);
    game.SaveOnClose();
  }
  fs::path File(const char* name) const { return fs::path(game.dataFolder()) / name; }
};

struct NextRun {
  FilePrompt prompt;
  Game game{prompt, EnglishText()};
  explicit NextRun(const fs::path& root) { game.Start(root.string()); }
};

TEST(DamagedLastGame, IsKeptAsideAtStartUpAndThePlayerIsToldOnce) {
  LeftGame left;
  const std::string whole = Content(left.File(kLastGameFile));
  const std::string cut = whole.substr(0, whole.size() - 100);  // a write cut short
  Put(left.File(kLastGameFile), cut);
  const std::string extra = Content(left.File(kLastGameExtraFile));
  {
    NextRun next(left.root.path());
    EXPECT_FALSE(ContinueUnsolvedLastGame(next.game));
    ASSERT_EQ(next.prompt.messages.size(), 1u);
    const std::string& told = next.prompt.messages[0];
    EXPECT_TRUE(
        told.starts_with("Your last game could not be continued.\n\"lastgame.dat\" cannot "
                         "be loaded. Line "))
        << told;
    EXPECT_NE(told.find("the step is cut short"), std::string::npos) << told;
    const auto kept = FilesStartingWith(left.File(""), "lastgame.dat.damaged-");
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_NE(told.find("It was kept as \"" + kept[0].filename().string() + "\""),
              std::string::npos)
        << told;
    EXPECT_EQ(Content(kept[0]), cut);
    const auto keptExtra = FilesStartingWith(left.File(""), "lastgame.extra.damaged-");
    ASSERT_EQ(keptExtra.size(), 1u);
    EXPECT_EQ(Content(keptExtra[0]), extra);

    // The next game's first move writes a last game of its own beside the kept one.
    next.game.NewGame(0);
    next.game.SaveOnClose();
    EXPECT_EQ(Content(kept[0]), cut);
  }
  NextRun again(left.root.path());
  ContinueUnsolvedLastGame(again.game);
  EXPECT_TRUE(again.prompt.messages.empty());
}

TEST(DamagedLastGame, AFolderInItsPlaceIsNamedAndLeft) {
  LeftGame left;
  fs::remove(left.File(kLastGameFile));
  fs::create_directories(left.File(kLastGameFile) / "inside");
  NextRun next(left.root.path());
  EXPECT_FALSE(ContinueUnsolvedLastGame(next.game));
  ASSERT_EQ(next.prompt.messages.size(), 1u);
  EXPECT_NE(next.prompt.messages[0].find("it is a folder, not a file."), std::string::npos)
      << next.prompt.messages[0];
  EXPECT_TRUE(fs::is_directory(left.File(kLastGameFile) / "inside"));
  EXPECT_TRUE(fs::exists(left.File(kLastGameExtraFile)));
}

// A damaged session costs the clock, mode and marks, not the game.
TEST(DamagedLastGame, ADamagedSessionAloneIsKeptAsideAndTheGameGoesOn) {
  LeftGame left;
  std::vector<std::string> session;
  ASSERT_TRUE(ReadTextFile(left.File(kLastGameExtraFile), session));
  session[2] = "clock 9223372036854775807 1 0";
  ASSERT_TRUE(WriteTextFile(left.File(kLastGameExtraFile), session));

  NextRun next(left.root.path());
  EXPECT_TRUE(ContinueUnsolvedLastGame(next.game));
  EXPECT_EQ(PartsOf(next.game).board.cell(1, 3).digits, "4");
  EXPECT_EQ(PartsOf(next.game).clock.Milliseconds(), 0);
  ASSERT_EQ(next.prompt.messages.size(), 1u);
  EXPECT_NE(next.prompt.messages[0].find("\"lastgame.extra\" cannot be loaded. Its clock"),
            std::string::npos)
      << next.prompt.messages[0];
  EXPECT_EQ(FilesStartingWith(left.File(""), "lastgame.extra.damaged-").size(), 1u);
  EXPECT_TRUE(FilesStartingWith(left.File(""), "lastgame.dat.damaged-").empty());
}

TEST(DamagedGamesFile, ACopyIsKeptBeforeItIsReplacedOnce) {
  FileGameFixture f;
  PlayPuzzle(f.game, kPuzzle, kSolution, OperationMode::PencilAndPaper);
  SaveCurrentBoard(f.game, "first", 3);
  const fs::path games = fs::path(PartsOf(f.game).dataFolder) / kGamesFile;
  const std::string whole = Content(games);
  const std::string cut = whole.substr(0, whole.size() - 50);  // ends inside its last row
  Put(games, cut);

  SaveCurrentBoard(f.game, "second", 3);
  const auto kept = FilesStartingWith(fs::path(PartsOf(f.game).dataFolder), "games.dat.damaged-");
  ASSERT_EQ(kept.size(), 1u);
  EXPECT_EQ(Content(kept[0]), cut);
  ASSERT_GE(f.prompt.messages.size(), 2u);
  EXPECT_EQ(f.prompt.messages[f.prompt.messages.size() - 2],
            "The saved games file held text the game cannot read or would not write back the "
            "same.\nIt was kept as \"" +
                kept[0].filename().string() + "\" and nothing is written over it.");
  // The damaged record stays in the file as it was, so a later save needs no second copy.
  const std::vector<SavedGameEntry> listed = ListGames(f.game);
  ASSERT_EQ(listed.size(), 2u);
  EXPECT_TRUE(listed[0].damaged);
  SaveCurrentBoard(f.game, "third", 3);
  EXPECT_EQ(FilesStartingWith(fs::path(PartsOf(f.game).dataFolder), "games.dat.damaged-").size(), 1u);
}

}  // namespace
}  // namespace vexlo::testing
