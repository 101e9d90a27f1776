// Messages for files that cannot be read or written: the active language's text, the file,
// and the system's reason.
#include "game/file_message.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

#include "file_prompt_fixture.h"
#include "game/game_parts.h"
#include "game/saved_game_commands.h"
#include "settings/language_active.h"

namespace vexlo::testing {
namespace {

namespace fs = std::filesystem;

TextLookup TableText(Language language) {
  // The init-capture holds the table inside the lambda, so the returned lookup still works after
  // this function returns.
  return [table = BuiltInTable(language)](std::string_view key) { return table.LangText(key); };
}

// One prompt serves all three games; each message depends only on the game's text lookup, the
// problem kind, the file name, and either an errno or a detail string.
TEST(FileMessage, NamesTheFileAndTheReasonInTheActiveLanguage) {
  ScriptedPrompt prompt;
  const Game chinese(prompt, TableText(Language::Chinese));
  const Game japanese(prompt, TableText(Language::Japanese));
  const Game english(prompt, EnglishText());
  struct Case {
    const Game& game;
    FileResult result;
    std::string message;
  };
  // The errno of 0 with a detail string makes the detail the reason, and ReadOnly takes no errno
  // at all; both cases show a message built without any system reason text.
  const Case cases[] = {
      {chinese, FileResult::Failure(FileProblem::CannotWrite, "d/games.dat", ENOSPC),
       "无法写入“d/games.dat”。 原因：磁盘已满。"},
      {japanese, FileResult::Failure(FileProblem::CannotRead, "lastgame.dat", EIO),
       "「lastgame.dat」を読み込めません。 原因: デバイスが入出力エラーを報告しました。"},
      {english, FileResult::Failure(FileProblem::CannotOpen, "r.txt", EACCES),
       "Cannot open \"r.txt\" for reading. Reason: permission denied."},
      {english, FileResult::Failure(FileProblem::ReadOnly, "games.dat"),
       "\"games.dat\" is read-only, so it was not replaced. Allow writing to it, or save under "
       "another name."},
      {english, FileResult::Failure(FileProblem::Damaged, "a.txt", 0, "Line 3: cut short."),
       "\"a.txt\" cannot be loaded. Line 3: cut short."},
      // A reason without a text of its own is the system's.
      {english, FileResult::Failure(FileProblem::CannotWrite, "x", EXDEV),
       "Cannot write \"x\". Reason: " + std::string(std::strerror(EXDEV)) + "."},
  };
  for (const Case& c : cases) {
    // The whole string is compared, so the quotation marks, spacing and punctuation of each
    // language all count.
    EXPECT_EQ(FileMessage(c.game, c.result), c.message);
  }
}

TEST(FileMessage, AReadOnlyGamesFileIsKeptAndTheSaveRefused) {
  FileGameFixture f;
  f.game.NewGame(1);
  SaveCurrentBoard(f.game, "mine", 1);
  const fs::path games = fs::path(PartsOf(f.game).dataFolder) / kGamesFile;
  // Mode 0444 makes games.dat read-only for the second save; 0644 is put back before the first
  // ASSERT, which could otherwise end the test early and leave it read-only.
  fs::permissions(games, fs::perms(0444));
  SaveCurrentBoard(f.game, "another", 1);
  fs::permissions(games, fs::perms(0644));
  EXPECT_EQ(f.prompt.messages.back(),
            "\"" + games.string() +
                "\" is read-only, so it was not replaced. Allow writing to it, or save under "
                "another name.");
  // ListGames reads the file again, and finding only "mine" shows the refused save left the
  // earlier record as it was.
  ASSERT_EQ(ListGames(f.game).size(), 1u);
  EXPECT_EQ(ListGames(f.game).front().name, "mine");
}

}  // namespace
}  // namespace vexlo::testing
