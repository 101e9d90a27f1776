#include "storage/regular_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <limits>
#include <utility>

namespace vexlo {

namespace {

constexpr std::uint64_t kAnySize = std::numeric_limits<std::uint64_t>::max();

// The verdict on a file's type and size, shared by the checks before and after opening.
FileResult Verdict(const struct stat& info, const std::string& path, std::uint64_t sizeLimit,
                   FileProblem folderProblem) {
  if (S_ISDIR(info.st_mode)) return FileResult::Failure(folderProblem, path, EISDIR);
  if (!S_ISREG(info.st_mode)) return FileResult::Failure(FileProblem::NotRegular, path);
  if (static_cast<std::uint64_t>(info.st_size) > sizeLimit) {
    return FileResult::TooLargeFailure(path, sizeLimit);
  }
  return {};
}

class FileDescriptor {
 public:
  explicit FileDescriptor(int fd) : fd_(fd) {}
  ~FileDescriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;
  int get() const { return fd_; }

 private:
  int fd_;
};

}  // namespace

FileResult CheckReadable(const std::filesystem::path& path, std::uint64_t sizeLimit) {
  struct stat info {};
  if (::stat(path.c_str(), &info) != 0) {
    if (errno == ENOENT) return {};
    return FileResult::Failure(FileProblem::CannotOpen, path.string(), errno);
  }
  return Verdict(info, path.string(), sizeLimit, FileProblem::CannotRead);
}

FileResult CheckReplaceable(const std::filesystem::path& path) {
  struct stat info {};
  if (::stat(path.c_str(), &info) != 0) return {};
  return Verdict(info, path.string(), kAnySize, FileProblem::CannotWrite);
}

FileResult ReadRegularFile(const std::filesystem::path& path, std::uint64_t sizeLimit,
                           std::string& bytes) {
  // O_NONBLOCK: opening a pipe without a writer would wait for one. Regular files ignore it.
  const FileDescriptor file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
  if (file.get() < 0) {
    const int error = errno;
    // A socket cannot be opened at all (ENXIO): say what it is instead.
    if (FileResult kind = CheckReadable(path, kAnySize); !kind) return kind;
    return FileResult::Failure(FileProblem::CannotOpen, path.string(), error);
  }
  struct stat info {};
  if (::fstat(file.get(), &info) != 0) {
    return FileResult::Failure(FileProblem::CannotRead, path.string(), errno);
  }
  if (FileResult kind = Verdict(info, path.string(), sizeLimit, FileProblem::CannotRead); !kind) {
    return kind;
  }
  std::string content;
  content.reserve(static_cast<std::size_t>(info.st_size));
  std::array<char, 1 << 16> buffer{};
  for (;;) {
    const ssize_t got = ::read(file.get(), buffer.data(), buffer.size());
    if (got == 0) break;
    if (got < 0) {
      if (errno == EINTR) continue;
      return FileResult::Failure(FileProblem::CannotRead, path.string(), errno);
    }
    content.append(buffer.data(), static_cast<std::size_t>(got));
    // A file that grows while it is read is held to the same limit.
    if (content.size() > sizeLimit) return FileResult::TooLargeFailure(path.string(), sizeLimit);
  }
  bytes = std::move(content);
  return {};
}

}  // namespace vexlo
