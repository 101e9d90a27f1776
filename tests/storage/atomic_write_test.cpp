#include "storage/atomic_write.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "storage/file_folder_fixture.h"

namespace vexlo {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

class AtomicWriteTest : public testing::FileFolderTest {
 protected:
  static std::string Content(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  static void Put(const fs::path& path, const std::string& content) {
    std::ofstream(path, std::ios::binary) << content;
  }
  std::size_t EntryCount() const {
    return static_cast<std::size_t>(
        std::distance(fs::directory_iterator(dir_), fs::directory_iterator()));
  }
};

TEST_F(AtomicWriteTest, WritesThroughALinkAndKeepsTheFileMode) {
  fs::create_directories(dir_ / "synced");
  Put(dir_ / "synced" / "games.dat", "old");
  fs::permissions(dir_ / "synced" / "games.dat", fs::perms(0640));
  fs::create_symlink(fs::path("synced") / "games.dat", dir_ / "games.dat");

  ASSERT_TRUE(WriteFileAtomic(dir_ / "games.dat", "new"));
  EXPECT_TRUE(fs::is_symlink(dir_ / "games.dat"));
  EXPECT_EQ(Content(dir_ / "synced" / "games.dat"), "new");
  EXPECT_EQ(fs::status(dir_ / "synced" / "games.dat").permissions(), fs::perms(0640));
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
  EXPECT_EQ(EntryCount(), 1u);
}

TEST_F(AtomicWriteTest, AStaleTemporaryFolderDoesNotStopSaving) {
  fs::create_directories(dir_ / "games.dat.tmp1");
  Put(dir_ / "games.dat.tmp2", "left by a killed write");
  ASSERT_TRUE(WriteFileAtomic(dir_ / "games.dat", "saved"));
  ASSERT_TRUE(WriteFileAtomic(dir_ / "games.dat", "saved again"));
  EXPECT_EQ(Content(dir_ / "games.dat"), "saved again");
  EXPECT_EQ(EntryCount(), 3u);
}

TEST_F(AtomicWriteTest, FailuresGiveTheSystemsReason) {
  const FileResult noFolder = WriteFileAtomic(dir_ / "missing" / "games.dat", "x");
  EXPECT_EQ(noFolder.problem, FileProblem::CannotWrite);
  EXPECT_EQ(noFolder.systemError, ENOENT);
  EXPECT_NE(noFolder.error.find("No such file or directory"), std::string::npos);
}

TEST_F(AtomicWriteTest, RemovesOnlyOurOwnStaleTemporaries) {
  const auto old = fs::file_time_type::clock::now() - 1h;
  for (const char* name : {"games.dat.tmp3", "lastgame.dat.tmp812-4", "games.dat.tmp9"}) {
    Put(dir_ / name, "x");
    if (std::string_view(name) != "games.dat.tmp9") fs::last_write_time(dir_ / name, old);
  }
  // A write in progress (fresh), a folder, a link and the player's own files are kept.
  for (const char* name : {"games.dat", "notes.tmp", "games.dat.tmp", "games.dat.tmp1x"}) {
    Put(dir_ / name, "x");
    fs::last_write_time(dir_ / name, old);
  }
  fs::create_directories(dir_ / "games.dat.tmp1");
  fs::create_symlink("games.dat", dir_ / "games.dat.tmp77");

  EXPECT_EQ(RemoveStaleTemporaries(dir_, 1min), 2);
  EXPECT_FALSE(fs::exists(dir_ / "games.dat.tmp3"));
  EXPECT_FALSE(fs::exists(dir_ / "lastgame.dat.tmp812-4"));
  EXPECT_EQ(EntryCount(), 7u);
  EXPECT_EQ(RemoveStaleTemporaries(dir_ / "missing", 1min), 0);
}

TEST(TemporaryNameTest, RecognisesOnlyOurPatterns) {
  for (const char* name : {"games.dat.tmp1", "x.tmp12-3", "lastgame.dat.tmp4000000-99"}) {
    EXPECT_TRUE(IsTemporaryName(name)) << name;
  }
  for (const char* name : {".tmp1", "a.tmp", "a.tmp-1", "a.tmp1-", "a.tmp1-2-3", "a.tmp1.bak"}) {
    EXPECT_FALSE(IsTemporaryName(name)) << name;
  }
}

}  // namespace
}  // namespace vexlo
