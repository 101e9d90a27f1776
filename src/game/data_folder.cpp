/*
 * Builds the game's data folder path from the application-data root and prepares that folder: it
 * creates the folder with its replay folder, sweeps leftover temporaries from both, and makes it
 * the current directory. Strings and paths are converted by copying UTF-8 bytes in both
 * directions.
 */
#include "game/data_folder.h"

#include <chrono>
#include <filesystem>
#include <system_error>

#include "core/escaped_text.h"
#include "storage/atomic_write.h"

namespace vexlo {

namespace fs = std::filesystem;

namespace {

// Engine strings are UTF-8; paths are built from them without the system code page.
fs::path FromUtf8(const std::string& text) {
  return fs::path(std::u8string(text.begin(), text.end()));
}

std::string ToUtf8(const fs::path& path) {
  const std::u8string text = path.u8string();
  return std::string(text.begin(), text.end());
}

}  // namespace

std::string DataFolderIn(const std::string& appDataRoot) {
  const fs::path folder = FromUtf8(appDataRoot) / "vexlo";
  // For example, root "/data" on a system whose separator is '/' gives "/data/vexlo/".
  return ToUtf8(folder) + static_cast<char>(fs::path::preferred_separator);
}

void CreateDataFolders(const std::string& dataFolder) {
  std::error_code ignored;
  // create_directories makes the vexlo folder on its way to replay, so one call creates both.
  fs::create_directories(FromUtf8(dataFolder) / "replay", ignored);
}

void RemoveStaleWrites(const std::string& dataFolder) {
  using namespace std::chrono_literals;
  RemoveStaleTemporaries(FromUtf8(dataFolder), 1min);
  RemoveStaleTemporaries(FromUtf8(dataFolder) / "replay", 1min);
}

bool EnterDataFolder(const std::string& dataFolder, std::string& error) {
  std::error_code ec;
  fs::current_path(FromUtf8(dataFolder), ec);
  if (!ec) return true;
  error = "I/O error: " + EscapeForMessage(dataFolder) + ": " + ec.message();
  return false;
}

}  // namespace vexlo
