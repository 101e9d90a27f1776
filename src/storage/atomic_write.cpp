#include "storage/atomic_write.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <string>
#include <system_error>

namespace vexlo {

namespace fs = std::filesystem;

namespace {

// Symbolic links are followed to the file they name (a link into a synced folder must stay a
// link). A dangling link names the file to create. Loops end at the usual limit.
fs::path ResolveLinks(fs::path path) {
  for (int hop = 0; hop < 40; ++hop) {
    std::error_code error;
    if (!fs::is_symlink(fs::symlink_status(path, error))) return path;
    const fs::path target = fs::read_symlink(path, error);
    if (error) return path;
    path = target.is_absolute() ? target : path.parent_path() / target;
  }
  return path;
}

// The temporary file is created exclusively, so a stale file, folder or another writer's
// temporary of the same name is never reused: the next number is tried instead.
int CreateTemporary(const fs::path& target, fs::path& temp, int& lastError) {
  static std::atomic<unsigned> counter{0};
  const std::string prefix = target.string() + ".tmp" + std::to_string(::getpid()) + "-";
  for (int attempt = 0; attempt < 100; ++attempt) {
    temp = prefix + std::to_string(++counter);
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd >= 0) return fd;
    lastError = errno;
    if (lastError != EEXIST && lastError != EISDIR) return -1;
  }
  return -1;
}

bool WriteAll(int fd, std::string_view content) {
  while (!content.empty()) {
    const ssize_t written = ::write(fd, content.data(), content.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    content.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

// After the rename the new name is in the folder's entries: sync those too, so that a power
// loss cannot bring the old file back. Failing here changes nothing already done.
void SyncFolder(const fs::path& folder) {
  const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

}  // namespace

FileResult WriteFileAtomic(const fs::path& path, std::string_view content) {
  const fs::path target = ResolveLinks(path);
  struct stat old {};
  const bool replacing = ::stat(target.c_str(), &old) == 0 && S_ISREG(old.st_mode);
  if (replacing && (old.st_mode & S_IWUSR) == 0) {
    return FileResult::Failure(FileProblem::ReadOnly, path.string());
  }

  fs::path temp;
  int error = 0;
  const int fd = CreateTemporary(target, temp, error);
  if (fd < 0) return FileResult::Failure(FileProblem::CannotWrite, path.string(), error);
  bool done = WriteAll(fd, content);
  if (done && replacing) done = ::fchmod(fd, old.st_mode & 07777) == 0;
  if (done) done = ::fsync(fd) == 0;
  if (!done) error = errno;
  // close reports what a network or quota file system could not store.
  if (::close(fd) != 0 && done) {
    error = errno;
    done = false;
  }
  if (done && ::rename(temp.c_str(), target.c_str()) != 0) {
    error = errno;
    done = false;
  }
  if (!done) {
    ::unlink(temp.c_str());
    return FileResult::Failure(FileProblem::CannotWrite, path.string(), error);
  }
  SyncFolder(target.parent_path());
  return {};
}

bool IsTemporaryName(std::string_view fileName) {
  const std::size_t mark = fileName.rfind(".tmp");
  if (mark == std::string_view::npos || mark == 0) return false;
  std::string_view rest = fileName.substr(mark + 4);
  const auto digits = [&rest] {
    std::size_t count = 0;
    while (count < rest.size() && rest[count] >= '0' && rest[count] <= '9') ++count;
    rest.remove_prefix(count);
    return count > 0;
  };
  if (!digits()) return false;
  if (rest.empty()) return true;
  if (rest.front() != '-') return false;
  rest.remove_prefix(1);
  return digits() && rest.empty();
}

int RemoveStaleTemporaries(const fs::path& folder, fs::file_time_type::duration minimumAge) {
  int removed = 0;
  std::error_code error;
  const auto now = fs::file_time_type::clock::now();
  for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
    const fs::directory_entry& entry = *it;
    std::error_code ignored;
    if (!entry.is_regular_file(ignored) || entry.is_symlink(ignored)) continue;
    if (!IsTemporaryName(entry.path().filename().string())) continue;
    const auto changed = entry.last_write_time(ignored);
    if (ignored || now - changed < minimumAge) continue;
    if (fs::remove(entry.path(), ignored)) ++removed;
  }
  return removed;
}

}  // namespace vexlo
