#pragma once
// The outcome of reading or writing one of the game's files, with enough detail for a
// message in the player's language: what failed, on which file, and the system's reason.

#include <cstdint>
#include <string>

namespace vexlo {

enum class FileProblem {
  None,
  CannotOpen,   // the file could not be opened for reading (missing, no permission)
  CannotRead,   // opened, but reading failed (a folder, an I/O error) or the text is unusable
  CannotWrite,  // creating, writing, syncing or renaming the new file failed
  ReadOnly,     // the player made the file read-only: it is not replaced
  Damaged,      // read, but its content cannot be used (`detail` says why)
  NotRegular,   // a pipe, a device or a socket: never read (it could block or never end) nor
                // replaced (a device would become a file)
  TooLarge,     // larger than the reader takes (`sizeLimit`): no file of the game is that big
};

struct FileResult {
  bool ok = true;
  std::string error;  // the whole message in English (vexlo-cli, tests)
  FileProblem problem = FileProblem::None;
  std::string path;             // the file concerned
  int systemError = 0;          // errno of the failing call, 0 when there is none
  std::string detail;           // for Damaged: what is wrong with the content
  std::uint64_t sizeLimit = 0;  // for TooLarge: the most the reader takes, in bytes
  explicit operator bool() const { return ok; }

  // A failure with its English message built from the parts; the path is shown escaped.
  static FileResult Failure(FileProblem problem, std::string path, int systemError = 0,
                            std::string detail = {});
  static FileResult TooLargeFailure(std::string path, std::uint64_t sizeLimit);
};

// "32 MiB", "512 KiB", "100 bytes": a size as the messages state it.
std::string SizeText(std::uint64_t bytes);

}  // namespace vexlo
