#include "game/damaged_files.h"

#include <cerrno>
#include <ctime>
#include <string>
#include <system_error>

#include "core/escaped_text.h"
#include "game/file_message.h"
#include "storage/damaged_copy.h"
#include "storage/regular_file.h"
#include "storage/saved_games.h"
#include "storage/text_file.h"

namespace vexlo {

namespace fs = std::filesystem;

namespace {

std::string KeptText(const Game& game, const fs::path& kept) {
  return WithValue(game.LangText("msg_file_kept_aside"),
                   EscapeForMessage(kept.filename().string()));
}

// A file with damaged records keeps them as they are when it is written back, so one copy
// of it is enough; an earlier copy in the folder is that copy.
bool HasDamagedCopy(const fs::path& path) {
  const std::string prefix = path.filename().string() + ".damaged-";
  std::error_code error;
  for (fs::directory_iterator it(path.parent_path(), error), end; !error && it != end;
       it.increment(error)) {
    if (it->path().filename().string().starts_with(prefix)) return true;
  }
  return false;
}

}  // namespace

bool IsMissingFile(const FileResult& problem) {
  return problem.problem == FileProblem::CannotOpen && problem.systemError == ENOENT;
}

void KeepDamagedFilesAside(Game& game, const FileResult& problem, const char* lead,
                           const std::vector<fs::path>& files) {
  std::string message = lead != nullptr ? game.LangText(lead) + "\n" : std::string();
  message += FileMessage(game, problem);
  const std::string stamp = DamagedStamp(std::time(nullptr));
  // What belongs to the damaged file goes with it, and stays when the file itself stays.
  for (std::size_t index = 0; index < files.size(); ++index) {
    std::error_code error;
    fs::path kept;
    if (!fs::is_regular_file(fs::symlink_status(files[index], error)) ||
        !MoveAside(files[index], stamp, kept)) {
      if (index == 0) break;
      continue;
    }
    if (index == 0) message += "\n" + KeptText(game, kept);
  }
  game.prompt().Tell(message);
}

bool KeepCopyOfDamagedGamesFile(Game& game, const fs::path& path) {
  std::string bytes;
  const FileResult read = ReadRegularFile(path, kMaxTextFileBytes, bytes);
  if (IsMissingFile(read)) return true;
  if (!read) {
    game.prompt().Tell(FileMessage(game, read));
    return false;
  }
  const GamesFileDamage damage = GamesFileDamageOf(bytes);
  if (damage == GamesFileDamage::None ||
      (damage == GamesFileDamage::KeptAsIs && HasDamagedCopy(path))) {
    return true;
  }
  fs::path kept;
  if (FileResult copied = CopyAside(path, bytes, DamagedStamp(std::time(nullptr)), kept); !copied) {
    game.prompt().Tell(FileMessage(game, copied));
    return false;
  }
  game.prompt().Tell(game.LangText("msg_games_file_damaged") + "\n" + KeptText(game, kept));
  return true;
}

}  // namespace vexlo
