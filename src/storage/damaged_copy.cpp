/*
 * Keeps a damaged file under a free, timestamped name beside it. MoveAside renames the file
 * itself, and CopyAside writes the bytes already read through WriteFileAtomic. Both take the name
 * from DamagedCopyPath and set `kept` only on success.
 */
#include "storage/damaged_copy.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <system_error>

#include "storage/atomic_write.h"

namespace vexlo {

namespace fs = std::filesystem;

std::string DamagedStamp(std::time_t when) {
  std::tm local{};
  localtime_r(&when, &local);
  char text[32];
  std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
  return text;
}

fs::path DamagedCopyPath(const fs::path& file, const std::string& stamp) {
  const fs::path first = file.string() + ".damaged-" + stamp;
  fs::path candidate = first;
  std::error_code ignored;
  // symlink_status counts even a dangling link as taken, so the result is a name nothing occupies.
  // For example, when "x.damaged-20261213-064512" exists the next try is "...-064512-2", then
  // "-3".
  for (int number = 2; fs::exists(fs::symlink_status(candidate, ignored)); ++number) {
    candidate = first.string() + "-" + std::to_string(number);
  }
  return candidate;
}

FileResult MoveAside(const fs::path& file, const std::string& stamp, fs::path& kept) {
  struct stat info {};
  if (::lstat(file.c_str(), &info) != 0) {
    return FileResult::Failure(FileProblem::CannotWrite, file.string(), errno);
  }
  // lstat looks at the entry itself, so a symbolic link is refused as not regular rather than
  // followed.
  if (!S_ISREG(info.st_mode)) return FileResult::Failure(FileProblem::NotRegular, file.string());
  const fs::path target = DamagedCopyPath(file, stamp);
  if (std::rename(file.c_str(), target.c_str()) != 0) {
    // The failure names the damaged name, not the original file.
    return FileResult::Failure(FileProblem::CannotWrite, target.string(), errno);
  }
  kept = target;
  return {};
}

FileResult CopyAside(const fs::path& file, std::string_view bytes, const std::string& stamp,
                     fs::path& kept) {
  const fs::path target = DamagedCopyPath(file, stamp);
  if (FileResult written = WriteFileAtomic(target, bytes); !written) return written;
  kept = target;
  return {};
}

}  // namespace vexlo
