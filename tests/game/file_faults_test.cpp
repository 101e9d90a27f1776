// The fault harness: each file the game touches in its data folder and in replay/ is replaced
// in turn by a pipe, a socket, a folder, a 4 GiB sparse file and (for reading only) a link to
// /dev/zero. The game must start, say why it cannot use the file, and leave the thing as it
// was. A case that blocks is ended by its HangGuard and fails instead of hanging.
#include <gtest/gtest.h>

#include <filesystem>
#include <numeric>

#include "game/game_parts.h"
#include "file_prompt_fixture.h"
#include "game/last_game_session.h"
#include "game/replay_commands.h"
#include "game/saved_game_commands.h"
#include "played_puzzle_fixture.h"
#include "storage/special_files_fixture.h"

namespace vexlo::testing {
namespace {

namespace fs = std::filesystem;

constexpr const char* kTouchedFiles[] = {"lastgame.dat", "lastgame.extra", "games.dat",
                                         "replay/round.vxr"};

struct FaultCase {
  const char* file;
  FileFault fault;
};

std::vector<FaultCase> EveryFaultCase() {
  std::vector<FaultCase> cases;
  for (const char* file : kTouchedFiles) {
    for (FileFault fault : kEveryFileFault) cases.push_back({file, fault});
  }
  return cases;
}

// A data folder in which every file exists, as after a played game, a saved board and a
// saved replay.
struct PlayedFolder : FileGameFixture {
  PlayedFolder() {
    PlayPuzzle(game, kPuzzle, kSolution, OperationMode::PencilAndPaper);
    SaveCurrentBoard(game, "saved", 3);
    prompt.files = {PartsOf(game).dataFolder + "replay/round.vxr"};
    SaveReplay(game);
    game.SelectDigit(4);
    game.ClickCell(1, 3, MouseButton::Left);
    game.SaveOnClose();
  }
};

// Where the thing is now: its own name, or the name it was kept aside under.
bool StillThere(const fs::path& path, const FileIdentity& identity) {
  if (IdentityOf(path) == identity) return true;
  for (const auto& entry : fs::directory_iterator(path.parent_path())) {
    if (IdentityOf(entry.path()) == identity) return true;
  }
  return false;
}

class FileFaultTest : public ::testing::TestWithParam<FaultCase> {};

TEST_P(FileFaultTest, TheGameStartsSaysWhyAndLeavesTheFile) {
  const FaultCase c = GetParam();
  PlayedFolder folder;
  const fs::path path = fs::path(PartsOf(folder.game).dataFolder) / c.file;
  ASSERT_TRUE(PutFault(path, c.fault));
  const FileIdentity before = IdentityOf(path);
  const HangGuard guard(30);

  FilePrompt prompt;
  Game game(prompt, EnglishText());
  game.Start(folder.root.path().string());
  ContinueUnsolvedLastGame(game);
  ListGames(game);
  const bool replay = std::string_view(c.file) == "replay/round.vxr";
  if (replay) {
    prompt.answers = {true};  // leave the continued game
    prompt.files = {path.string()};
    LoadReplay(game);
  }
  if (!ReadOnlyFault(c.fault)) {
    game.NewGame(0);
    EXPECT_TRUE(PartsOf(game).boardEnabled);
    game.ClickCell(1, 1, MouseButton::Left);
    SaveCurrentBoard(game, "another", 0);
    // A 4 GiB replay is a file the player may agree to replace.
    if (replay && c.fault != FileFault::HugeSparseFile) {
      prompt.files = {path.string()};
      prompt.answers = {true};
      SaveReplay(game);
    }
  }

  const std::string told =
      std::accumulate(prompt.messages.begin(), prompt.messages.end(), std::string(),
                      [](std::string all, const auto& one) { return all + one + "\n"; });
  EXPECT_NE(told.find(path.filename().string()), std::string::npos) << told;
  EXPECT_NE(told.find(FaultReason(c.fault)), std::string::npos) << told;
  EXPECT_TRUE(StillThere(path, before)) << told;
}

INSTANTIATE_TEST_SUITE_P(EveryFileAndFault, FileFaultTest, ::testing::ValuesIn(EveryFaultCase()),
                         [](const ::testing::TestParamInfo<FaultCase>& info) {
                           std::string name =
                               std::string(info.param.file) + "_" + FaultName(info.param.fault);
                           for (char& ch : name) {
                             if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
                           }
                           return name;
                         });

}  // namespace
}  // namespace vexlo::testing
