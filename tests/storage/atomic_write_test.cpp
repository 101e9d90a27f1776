/*
 * Tests the atomic file writer and the cleanup of its temporary files, each test in a fresh folder
 * from FileFolderTest. WriteFileAtomic is checked to write through a link while keeping the
 * target's mode, to refuse read-only files and anything but a regular file without touching them,
 * to get past temporary names that are already taken, and to report the system's errno and
 * message. TemporaryFileName and TemporaryFileWriter are checked as a pair: a writer's process id
 * is read back only from names the game makes. RemoveStaleTemporaries is checked to delete only
 * old regular files of that form whose writer has ended. EntryCount is how each test sees that no
 * temporary was left behind.
 */
#include "storage/atomic_write.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "storage/file_folder_fixture.h"
#include "storage/special_files_fixture.h"

namespace vexlo {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

class AtomicWriteTest : public testing::FileFolderTest {
 protected:
  // Reads the whole file byte for byte; binary mode keeps line ends as written.
  static std::string Content(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  static void Put(const fs::path& path, const std::string& content) {
    std::ofstream(path, std::ios::binary) << content;
  }
  // Counts only the entries directly in dir_, so one temporary left beside a saved file shows up
  // as one entry more.
  std::size_t EntryCount() const {
    return static_cast<std::size_t>(
        std::distance(fs::directory_iterator(dir_), fs::directory_iterator()));
  }
};

TEST_F(AtomicWriteTest, WritesThroughALinkAndKeepsTheFileMode) {
  fs::create_directories(dir_ / "synced");
  Put(dir_ / "synced" / "games.dat", "old");
  fs::permissions(dir_ / "synced" / "games.dat", fs::perms(0640));
  // The link target is relative, "synced/games.dat", so it resolves from dir_ and the write has to
  // follow it.
  fs::create_symlink(fs::path("synced") / "games.dat", dir_ / "games.dat");

  ASSERT_TRUE(WriteFileAtomic(dir_ / "games.dat", "new"));
  // The link must survive, so the new content went into its target and not into a file put in
  // place of the link itself.
  EXPECT_TRUE(fs::is_symlink(dir_ / "games.dat"));
  EXPECT_EQ(Content(dir_ / "synced" / "games.dat"), "new");
  // The replaced target keeps its 0640 mode rather than taking a new file's default.
  EXPECT_EQ(fs::status(dir_ / "synced" / "games.dat").permissions(), fs::perms(0640));
  // Two entries, the folder and the link; the second check confirms that "synced" holds only
  // games.dat, with no temporary left there.
  EXPECT_EQ(EntryCount(), 2u);
  EXPECT_EQ(std::distance(fs::directory_iterator(dir_ / "synced"), fs::directory_iterator()), 1);
}

TEST_F(AtomicWriteTest, RefusesAReadOnlyFileAndLeavesIt) {
  Put(dir_ / "games.dat", "mine");
  fs::permissions(dir_ / "games.dat", fs::perms(0444));
  const FileResult result = WriteFileAtomic(dir_ / "games.dat", "other");
  EXPECT_FALSE(result);
  EXPECT_EQ(result.problem, FileProblem::ReadOnly);
  EXPECT_NE(result.error.find("read-only"), std::string::npos);
  EXPECT_EQ(Content(dir_ / "games.dat"), "mine");
  // One entry: the refused write left no temporary beside the file.
  EXPECT_EQ(EntryCount(), 1u);
}

TEST_F(AtomicWriteTest, AStaleTemporaryFolderDoesNotStopSaving) {
  // The names this process takes next, whatever numbers it has used so far.
  for (unsigned n = 1; n <= 64; ++n)
    fs::create_directories(dir_ / TemporaryFileName(::getpid(), n));
  // Both writes must succeed even though the names for counters 1 to 64 are taken by folders.
  ASSERT_TRUE(WriteFileAtomic(dir_ / "games.dat", "saved"));
  ASSERT_TRUE(WriteFileAtomic(dir_ / "games.dat", "saved again"));
  EXPECT_EQ(Content(dir_ / "games.dat"), "saved again");
  // 65 entries are the 64 folders plus games.dat, so neither write left a temporary and none of
  // the folders was removed.
  EXPECT_EQ(EntryCount(), 65u);
}

TEST_F(AtomicWriteTest, FailuresGiveTheSystemsReason) {
  const FileResult noFolder = WriteFileAtomic(dir_ / "missing" / "games.dat", "x");
  EXPECT_EQ(noFolder.problem, FileProblem::CannotWrite);
  // The missing parent folder gives CannotWrite, with ENOENT kept as systemError and its system
  // text in the message.
  EXPECT_EQ(noFolder.systemError, ENOENT);
  EXPECT_NE(noFolder.error.find("No such file or directory"), std::string::npos);
}

// The id of a process that has ended (ids are reused only after the whole range went round).
long GoneProcessId() {
  // The child ends at once with _exit, so nothing of the test runs again in it.
  const pid_t child = ::fork();
  if (child == 0) ::_exit(0);
  ::waitpid(child, nullptr, 0);
  // The child has been reaped by waitpid, so no process with this id exists when it is returned.
  return child;
}

// A replay the player called "round.tmp1" is theirs, as is any name the game does not make.
TEST_F(AtomicWriteTest, KeepsThePlayersFilesWhateverTheirName) {
  // Backdated by an hour so that these files would count as old enough; they must be kept because
  // of their names alone.
  const auto old = fs::file_time_type::clock::now() - 1h;
  const char* names[] = {"round.tmp1", "lastgame.dat.tmp812-4", "games.dat.tmp9",
                         "notes.tmp",  ".vexlo-save-1.tmp",     "games.dat"};
  for (const char* name : names) {
    Put(dir_ / name, "the player's");
    fs::last_write_time(dir_ / name, old);
  }
  // None removed: only names in TemporaryFileName's form count, and the look-alikes here differ in
  // prefix, suffix or layout.
  EXPECT_EQ(RemoveStaleTemporaries(dir_, 1min), 0);
  for (const char* name : names) EXPECT_TRUE(fs::exists(dir_ / name)) << name;
}

TEST_F(AtomicWriteTest, RemovesOnlyTheGamesTemporariesWhoseWriterIsGone) {
  const auto old = fs::file_time_type::clock::now() - 1h;
  // The parent of the test process is still running and this process is the test itself, so only
  // "gone" has an ended writer.
  const std::string gone = TemporaryFileName(GoneProcessId(), 3);
  const std::string running = TemporaryFileName(::getppid(), 4);
  const std::string mine = TemporaryFileName(::getpid(), 5);
  for (const std::string& name : {gone, running, mine}) {
    Put(dir_ / name, "x");
    fs::last_write_time(dir_ / name, old);
  }
  // An ended writer but a modification time of now, younger than the one-minute limit, so it is
  // kept.
  const std::string fresh = TemporaryFileName(GoneProcessId(), 6);
  Put(dir_ / fresh, "a writer on another machine may still be busy");
  const std::string folder = TemporaryFileName(GoneProcessId(), 7);
  const std::string link = TemporaryFileName(GoneProcessId(), 8);
  // A folder and a link with gone writers' names are kept, since only regular files are removed;
  // the link points to a games.dat that does not exist.
  fs::create_directories(dir_ / folder);
  fs::create_symlink("games.dat", dir_ / link);

  // Exactly one removal, the old file of the ended writer.
  EXPECT_EQ(RemoveStaleTemporaries(dir_, 1min), 1);
  EXPECT_FALSE(fs::exists(dir_ / gone));
  for (const std::string& kept : {running, mine, fresh, folder, link}) {
    // symlink_status is needed because the link dangles, and exists on it through status would be
    // false.
    EXPECT_TRUE(fs::exists(fs::symlink_status(dir_ / kept))) << kept;
  }
  // A missing folder yields 0 removals rather than a failure.
  EXPECT_EQ(RemoveStaleTemporaries(dir_ / "missing", 1min), 0);
}

// The name takes the form ".vexlo-save-<pid>-<counter>.tmp"; the rejected names lack the counter
// or the pid, have a pid of 0, a leading zero, extra text before or after, a non-digit, or a pid
// too long.
TEST(TemporaryNameTest, OnlyTheGamesOwnNamesNameAWriter) {
  EXPECT_EQ(TemporaryFileName(812, 4), ".vexlo-save-812-4.tmp");
  EXPECT_EQ(TemporaryFileWriter(".vexlo-save-812-4.tmp"), 812);
  EXPECT_EQ(TemporaryFileWriter(TemporaryFileName(4194304, 99999)), 4194304);
  for (const char* name :
       {"games.dat.tmp1", "x.tmp12-3", ".vexlo-save-812.tmp", ".vexlo-save--4.tmp",
        ".vexlo-save-0-4.tmp", ".vexlo-save-0812-4.tmp", ".vexlo-save-812-4.tmp.vxr",
        "round.vexlo-save-812-4.tmp", ".vexlo-save-812-4x.tmp", ".vexlo-save-99999999999-1.tmp"}) {
    EXPECT_FALSE(TemporaryFileWriter(name)) << name;
  }
}

// Only a file is replaced: a pipe, a socket or a folder, named directly or behind a link,
// stays what it is, and no temporary file is left beside it.
TEST_F(AtomicWriteTest, NeverReplacesAnythingButARegularFile) {
  using testing::FileFault;
  for (FileFault fault : {FileFault::Pipe, FileFault::Socket, FileFault::Folder}) {
    for (bool behindLink : {false, true}) {
      SCOPED_TRACE(std::string(testing::FaultName(fault)) + (behindLink ? " behind a link" : ""));
      // The folder is rebuilt on each round, so EntryCount sees only this round's files.
      fs::remove_all(dir_);
      fs::create_directories(dir_);
      const fs::path special = dir_ / "special";
      ASSERT_TRUE(testing::PutFault(special, fault));
      fs::path written = special;
      if (behindLink) {
        written = dir_ / "games.dat";
        fs::create_symlink("special", written);
      }
      // Taken before the write and compared after it, to show the special file is the same object
      // and not something put in its place.
      const testing::FileIdentity before = testing::IdentityOf(special);

      const FileResult result = WriteFileAtomic(written, "new");
      EXPECT_FALSE(result);
      EXPECT_NE(
          result.error.find(fault == FileFault::Folder ? "Is a directory" : "not a regular file"),
          std::string::npos)
          << result.error;
      EXPECT_EQ(testing::IdentityOf(special), before);
      // The special file, plus the link when there is one; no temporary is left.
      EXPECT_EQ(EntryCount(), behindLink ? 2u : 1u);
    }
  }
}

}  // namespace
}  // namespace vexlo
