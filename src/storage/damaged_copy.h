#pragma once
// A file of the player's that the game cannot use is kept aside under a name that says so
// before anything could replace it: "<name>.damaged-<YYYYMMDD-HHMMSS>" beside it, with "-2",
// "-3", ... added when that name is taken.

#include <ctime>
#include <filesystem>
#include <string>
#include <string_view>

#include "storage/file_result.h"

namespace vexlo {

// "20261213-064512": the local date and time of `when`, for the names below.
std::string DamagedStamp(std::time_t when);

// A free name for the damaged `file` with `stamp` (see DamagedStamp).
std::filesystem::path DamagedCopyPath(const std::filesystem::path& file, const std::string& stamp);

// Renames a regular `file` to its damaged name; `kept` receives the new path. Nothing else is
// moved (a folder, a pipe or a device stays where it is) and the result says why.
FileResult MoveAside(const std::filesystem::path& file, const std::string& stamp,
                     std::filesystem::path& kept);

// Writes `bytes` (a file's content as read) to the damaged name of `file`, whole or not at all.
FileResult CopyAside(const std::filesystem::path& file, std::string_view bytes,
                     const std::string& stamp, std::filesystem::path& kept);

}  // namespace vexlo
