/*
 * Checks ReadRegularFile and CheckReadable against the special objects from
 * special_files_fixture.h and against ordinary files. Every fault must be refused with a reason
 * and must leave the output string and the object itself unchanged. Reads follow symbolic links
 * and stop at a byte limit. SizeText formats those limits for the error messages.
 */
#include "storage/regular_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "storage/file_folder_fixture.h"
#include "storage/special_files_fixture.h"
#include "storage/text_file.h"

namespace vexlo {
namespace {

namespace fs = std::filesystem;
using testing::FileFault;

using RegularFileTest = testing::FileFolderTest;

// Every fault is refused at once with its reason, before a byte is read, and is left as it
// was: a pipe without a writer does not block and /dev/zero is not read for ever.
TEST_F(RegularFileTest, RefusesEveryFaultWithoutBlockingOrReading) {
  for (FileFault fault : testing::kEveryFileFault) {
    SCOPED_TRACE(testing::FaultName(fault));
    // The same path is reused for every fault; PutFault first removes whatever the previous fault
    // left there.
    const fs::path path = dir_ / "lastgame.extra";
    ASSERT_TRUE(testing::PutFault(path, fault));
    // The object's identity is taken before the read so that any write, resize or replacement
    // shows up after it.
    const testing::FileIdentity before = testing::IdentityOf(path);
    // A read that blocks on the pipe or reads the endless device forever would trip the 20-second
    // alarm instead of hanging the run.
    const testing::HangGuard guard(20);

    // The output starts non-empty so a failed read that clears or overwrites it is caught.
    std::string bytes = "kept";
    const FileResult read = ReadRegularFile(path, kMaxTextFileBytes, bytes);
    EXPECT_FALSE(read);
    // A folder fails with the system's directory error text and the sparse file with the size
    // limit. Pipe, socket and the link to /dev/zero share the "not a regular file" reason.
    EXPECT_NE(read.error.find(fault == FileFault::Folder           ? "Is a directory"
                              : fault == FileFault::HugeSparseFile ? "larger than 32 MiB"
                                                                   : "not a regular file"),
              std::string::npos)
        << read.error;
    EXPECT_EQ(bytes, "kept");
    // CheckReadable must classify each fault the same way as the real read, without reading any
    // data.
    EXPECT_EQ(CheckReadable(path, kMaxTextFileBytes).problem, read.problem);
    EXPECT_EQ(testing::IdentityOf(path), before);
  }
}

TEST_F(RegularFileTest, ReadsAFileUpToItsLimitAndFollowsLinks) {
  std::ofstream(dir_ / "games.dat", std::ios::binary) << "0123456789";
  fs::create_symlink("games.dat", dir_ / "link");
  std::string bytes;
  // The limit is inclusive: a 10-byte file reads whole with a limit of 10, while a limit of 9
  // below refuses it.
  ASSERT_TRUE(ReadRegularFile(dir_ / "link", 10, bytes));
  EXPECT_EQ(bytes, "0123456789");
  const FileResult tooLarge = ReadRegularFile(dir_ / "games.dat", 9, bytes);
  EXPECT_EQ(tooLarge.problem, FileProblem::TooLarge);
  EXPECT_EQ(tooLarge.error, "Cannot read \"" + (dir_ / "games.dat").string() +
                                "\": the file is larger than 9 bytes.");

  // A missing file is not treated as a fault by the checks, since it can still be created. Only
  // the actual read fails, and it reports errno ENOENT in systemError.
  EXPECT_TRUE(CheckReadable(dir_ / "missing", 1));
  EXPECT_TRUE(CheckReplaceable(dir_ / "missing"));
  EXPECT_EQ(ReadRegularFile(dir_ / "missing", 1, bytes).systemError, ENOENT);
}

TEST(SizeTextTest, StatesLimitsInTheirUnit) {
  EXPECT_EQ(SizeText(32ull << 20), "32 MiB");
  EXPECT_EQ(SizeText(1 << 20), "1 MiB");
  EXPECT_EQ(SizeText(3072), "3 KiB");
  // SizeText uses MiB or KiB only when the size is a whole multiple of the unit; 1536 is 1.5 KiB,
  // so it stays in bytes.
  EXPECT_EQ(SizeText(1536), "1536 bytes");
}

}  // namespace
}  // namespace vexlo
