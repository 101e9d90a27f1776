#include "storage/atomic_write.h"

#include "storage/regular_file.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <optional>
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

constexpr std::string_view kTemporaryPrefix = ".vexlo-save-";
constexpr std::string_view kTemporarySuffix = ".tmp";

// The temporary file is created exclusively, so a stale file, folder or another writer's
// temporary of the same name is never reused: the next number is tried instead.
int CreateTemporary(const fs::path& target, fs::path& temp, int& lastError) {
  static std::atomic<unsigned> counter{0};
  const fs::path folder = target.parent_path();
  for (int attempt = 0; attempt < 100; ++attempt) {
    temp = folder / TemporaryFileName(::getpid(), ++counter);
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd >= 0) return fd;
    lastError = errno;
    if (lastError != EEXIST && lastError != EISDIR) return -1;
  }
  return -1;
}

// Reads a run of decimal digits without a leading zero; nothing when there is none or it
// does not fit.
std::optional<long> TakeNumber(std::string_view& rest) {
  std::size_t count = 0;
  while (count < rest.size() && rest[count] >= '0' && rest[count] <= '9') ++count;
  if (count == 0 || count > 9 || (count > 1 && rest[0] == '0')) return std::nullopt;
  long value = 0;
  for (std::size_t i = 0; i < count; ++i) value = value * 10 + (rest[i] - '0');
  rest.remove_prefix(count);
  return value;
}

// kill(pid, 0) sends nothing; ESRCH says no process has that id. A process of another user
// (EPERM) or one that took over the id keeps the file: only a sure answer removes it.
bool WriterIsGone(long pid) { return ::kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH; }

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

// The refusal named by the path the caller gave, not the target of its link.
FileResult Refused(const fs::path& path, const FileResult& kind) {
  return FileResult::Failure(kind.problem, path.string(), kind.systemError);
}

}  // namespace

FileResult WriteFileAtomic(const fs::path& path, std::string_view content) {
  const fs::path target = ResolveLinks(path);
  // A pipe or a device (also behind a link) is never renamed over: it would become a file.
  if (FileResult kind = CheckReplaceable(target); !kind) return Refused(path, kind);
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
  // Checked again just before the rename: something else may have been put there meanwhile.
  if (FileResult kind = CheckReplaceable(target); done && !kind) {
    ::unlink(temp.c_str());
    return Refused(path, kind);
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

std::string TemporaryFileName(long pid, unsigned number) {
  return std::string(kTemporaryPrefix) + std::to_string(pid) + "-" + std::to_string(number) +
         std::string(kTemporarySuffix);
}

std::optional<long> TemporaryFileWriter(std::string_view fileName) {
  if (!fileName.starts_with(kTemporaryPrefix) || !fileName.ends_with(kTemporarySuffix)) {
    return std::nullopt;
  }
  std::string_view rest = fileName.substr(kTemporaryPrefix.size());
  rest.remove_suffix(kTemporarySuffix.size());
  const std::optional<long> pid = TakeNumber(rest);
  if (!pid || *pid <= 0 || !rest.starts_with('-')) return std::nullopt;
  rest.remove_prefix(1);
  if (!TakeNumber(rest) || !rest.empty()) return std::nullopt;
  return pid;
}

int RemoveStaleTemporaries(const fs::path& folder, fs::file_time_type::duration minimumAge) {
  int removed = 0;
  std::error_code error;
  const auto now = fs::file_time_type::clock::now();
  for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
    const fs::path& path = it->path();
    const std::optional<long> writer = TemporaryFileWriter(path.filename().string());
    if (!writer || *writer == ::getpid() || !WriterIsGone(*writer)) continue;
    // A plain file of this user only: never a link, a folder or someone else's file.
    struct stat info {};
    if (::lstat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode) || info.st_uid != ::geteuid()) {
      continue;
    }
    std::error_code ignored;
    const auto changed = fs::last_write_time(path, ignored);
    if (ignored || now - changed < minimumAge) continue;
    if (fs::remove(path, ignored)) ++removed;
  }
  return removed;
}

}  // namespace vexlo
