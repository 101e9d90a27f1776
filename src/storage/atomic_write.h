#pragma once
// Replacing a file so that the player never loses it: the new content goes to a temporary
// file beside the old one, reaches the disk, and only then takes the old file's place.

#include <filesystem>
#include <string_view>

#include "storage/file_result.h"

namespace vexlo {

// Writes `content` to a temporary file of a name of its own beside `path`, syncs it and
// renames it over `path`; then syncs the folder. A failed write (full disk, read-only
// folder, a killed process) leaves any earlier file untouched. A symbolic link is written
// through: its target is replaced and the link stays. The replaced file keeps its mode, and
// a file without write permission for its owner is refused (FileProblem::ReadOnly).
FileResult WriteFileAtomic(const std::filesystem::path& path, std::string_view content);

// True for the names of the temporary files WriteFileAtomic creates (and older releases
// created): "<name>.tmp<digits>" or "<name>.tmp<digits>-<digits>".
bool IsTemporaryName(std::string_view fileName);

// Removes the temporary files a killed write left in `folder`: plain files of a temporary
// name whose last change is older than `minimumAge`, so that a write in progress in another
// running copy of the program is left alone. Folders and links of such names are left too.
// Returns how many files were removed.
int RemoveStaleTemporaries(const std::filesystem::path& folder,
                           std::filesystem::file_time_type::duration minimumAge);

}  // namespace vexlo
