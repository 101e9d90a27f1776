#pragma once
// Replacing a file so that the player never loses it: the new content goes to a temporary
// file beside the old one, reaches the disk, and only then takes the old file's place.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "storage/file_result.h"

namespace vexlo {

// Writes `content` to a temporary file of a name of its own beside `path`, syncs it and
// renames it over `path`; then syncs the folder. A failed write (full disk, read-only
// folder, a killed process) leaves any earlier file untouched. A symbolic link is written
// through: its target is replaced and the link stays. The replaced file keeps its mode, and
// a file without write permission for its owner is refused (FileProblem::ReadOnly). Only a
// regular file is replaced: a pipe, device or socket, also behind a link, is refused
// (FileProblem::NotRegular) and a folder fails with EISDIR.
FileResult WriteFileAtomic(const std::filesystem::path& path, std::string_view content);

// The name of a temporary file WriteFileAtomic creates: hidden, with the program's name, the
// writer's process id and a counter (".vexlo-save-<pid>-<n>.tmp"), so that no player would
// choose it and the clean-up can ask whether its writer still runs.
std::string TemporaryFileName(long pid, unsigned number);

// The writer's process id when `fileName` is such a name; nothing for any other name (the
// "<name>.tmp<pid>-<n>" of earlier releases included).
std::optional<long> TemporaryFileWriter(std::string_view fileName);

// Removes the temporary files a killed write left in `folder`: plain files of this user with
// a temporary name whose writer no longer runs and whose last change is older than
// `minimumAge` (a writer on another machine sharing the folder is not seen by this one).
// Folders, links and every other name are left. Returns how many files were removed.
int RemoveStaleTemporaries(const std::filesystem::path& folder,
                           std::filesystem::file_time_type::duration minimumAge);

}  // namespace vexlo
