#pragma once
// What a hostile or broken system can put where the game expects one of its files: a pipe, a
// socket, a folder, a huge sparse file, a link to an endless device. Every one of them is made
// inside a test's own folder; a link to a real device is made for reading cases only, since
// the tests run as root in CI and a wrong write must not turn a device into a file.

#include <signal.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

namespace vexlo::testing {

enum class FileFault { Pipe, Socket, Folder, HugeSparseFile, LinkToEndlessDevice };

inline constexpr FileFault kEveryFileFault[] = {FileFault::Pipe, FileFault::Socket,
                                                FileFault::Folder, FileFault::HugeSparseFile,
                                                FileFault::LinkToEndlessDevice};

inline const char* FaultName(FileFault fault) {
  switch (fault) {
    case FileFault::Pipe:
      return "pipe";
    case FileFault::Socket:
      return "socket";
    case FileFault::Folder:
      return "folder";
    case FileFault::HugeSparseFile:
      return "4 GiB sparse file";
    case FileFault::LinkToEndlessDevice:
      return "link to /dev/zero";
  }
  return "?";
}

// True when nothing of the fault may be written through (see the note at the top).
inline bool ReadOnlyFault(FileFault fault) { return fault == FileFault::LinkToEndlessDevice; }

// The English reason the game gives for the fault.
inline const char* FaultReason(FileFault fault) {
  switch (fault) {
    case FileFault::Folder:
      return "it is a folder";
    case FileFault::HugeSparseFile:
      return "larger than 32 MiB";
    default:
      return "not a regular file";
  }
}

// A socket path is limited to 108 bytes; a longer one is bound by its name from inside its
// folder.
inline bool MakeSocketFile(const std::filesystem::path& path) {
  const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
  if (fd < 0) return false;
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  const bool fits = path.string().size() < sizeof address.sun_path;
  const std::string name = fits ? path.string() : path.filename().string();
  std::strncpy(address.sun_path, name.c_str(), sizeof address.sun_path - 1);
  std::error_code ignored;
  const std::filesystem::path previous = std::filesystem::current_path(ignored);
  if (!fits) std::filesystem::current_path(path.parent_path(), ignored);
  const bool bound = ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
  if (!fits) std::filesystem::current_path(previous, ignored);
  ::close(fd);
  return bound;
}

// Replaces whatever is at `path` with the fault. False when the system does not allow it.
inline bool PutFault(const std::filesystem::path& path, FileFault fault) {
  namespace fs = std::filesystem;
  std::error_code ignored;
  fs::remove_all(path, ignored);
  switch (fault) {
    case FileFault::Pipe:
      return ::mkfifo(path.c_str(), 0644) == 0;
    case FileFault::Socket:
      return MakeSocketFile(path);
    case FileFault::Folder:
      return fs::create_directory(path, ignored);
    case FileFault::HugeSparseFile:
      std::ofstream(path, std::ios::binary).put('1');
      fs::resize_file(path, 4ull << 30, ignored);
      return !ignored;
    case FileFault::LinkToEndlessDevice:
      fs::create_symlink("/dev/zero", path, ignored);
      return !ignored;
  }
  return false;
}

// What identifies a file object whatever its name: a changed, replaced or refilled fault
// shows as another identity.
struct FileIdentity {
  dev_t device = 0;
  ino_t inode = 0;
  mode_t mode = 0;
  off_t size = 0;
  bool operator==(const FileIdentity&) const = default;
};

inline FileIdentity IdentityOf(const std::filesystem::path& path) {
  struct stat info {};
  if (::lstat(path.c_str(), &info) != 0) return {};
  return {info.st_dev, info.st_ino, info.st_mode, S_ISDIR(info.st_mode) ? 0 : info.st_size};
}

// A test that could block ends within `seconds` instead: SIGALRM ends the test program, and
// the test fails (ctest's TIMEOUT is the last resort).
class HangGuard {
 public:
  explicit HangGuard(unsigned seconds) { ::alarm(seconds); }
  ~HangGuard() { ::alarm(0); }
  HangGuard(const HangGuard&) = delete;
  HangGuard& operator=(const HangGuard&) = delete;
};

}  // namespace vexlo::testing
