#pragma once
// The game reads and replaces only regular files. A pipe in place of a file would stop the
// game until some other program writes to it, a device such as /dev/zero never ends, and
// renaming a new file over a device turns the device into a file. Each of these is refused
// with FileProblem::NotRegular before a byte is read or written; a folder keeps the message
// it always had (EISDIR).

#include <cstdint>
#include <filesystem>
#include <string>

#include "storage/file_result.h"

namespace vexlo {

// Reads the whole file at `path` (links followed) into `bytes`. The file is opened without
// blocking and checked before a byte is read: a folder fails as CannotRead with EISDIR, a
// pipe, device or socket as NotRegular, a file above `sizeLimit` bytes as TooLarge. `bytes`
// is changed only on success.
FileResult ReadRegularFile(const std::filesystem::path& path, std::uint64_t sizeLimit,
                           std::string& bytes);

// For a file that another library reads (the settings file): ok when `path` (links
// followed) is missing or a regular file of at most `sizeLimit` bytes; otherwise the failure
// ReadRegularFile would give.
FileResult CheckReadable(const std::filesystem::path& path, std::uint64_t sizeLimit);

// For a writer about to rename a new file over `path` (links already followed): ok when
// nothing or a regular file is there; a folder fails as CannotWrite with EISDIR, anything
// else as NotRegular.
FileResult CheckReplaceable(const std::filesystem::path& path);

}  // namespace vexlo
