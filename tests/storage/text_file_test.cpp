/*
 * Checks text decoding and line handling. DecodeTextBytes turns raw file bytes into UTF-8
 * according to byte-order marks, and SplitLines and JoinLinesCrLf convert between text and lines.
 * The Utf8 helpers count and convert characters. WriteTextFile and ReadTextFile move lines to and
 * from disk, replacing the old file only when the write succeeds and reporting failures without
 * touching the caller's lines.
 */
#include "storage/text_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "storage/file_folder_fixture.h"
#include "storage/utf8.h"

namespace vexlo {
namespace {

namespace fs = std::filesystem;

// Builds a string from integer byte values, so NUL bytes and bytes above 0x7F can be written
// inline.
std::string Bytes(std::initializer_list<int> values) {
  std::string bytes;
  for (int value : values) bytes.push_back(static_cast<char>(value));
  return bytes;
}

TEST(TextFileTest, DecodesByteOrderMarks) {
  struct Case {
    const char* what;
    std::string bytes;
    std::string text;
  };
  const Case cases[] = {
      {"no mark", "Name=a\r\n", "Name=a\r\n"},
      {"UTF-8 mark",
       "\xEF\xBB\xBF"
       "15,3",
       "15,3"},
      {"UTF-16 LE", Bytes({0xFF, 0xFE, 'N', 0, 0x70, 0x65, '\r', 0, '\n', 0}), "N\xE6\x95\xB0\r\n"},
      {"UTF-16 BE", Bytes({0xFE, 0xFF, 0, '1', 0xD8, 0x3D, 0xDE, 0x00}), "1\xF0\x9F\x98\x80"},
      {"UTF-16 unpaired surrogate and odd byte", Bytes({0xFF, 0xFE, 0x00, 0xD8, 'a', 0, 'b'}),
       "\xEF\xBF\xBD"
       "a\xEF\xBF\xBD"},
      {"empty", "", ""},
      // A UTF-8 mark put before a UTF-16 file, and marks repeated inside it.
      {"UTF-8 mark, then UTF-16 LE", Bytes({0xEF, 0xBB, 0xBF, 0xFF, 0xFE, 'N', 0, '\n', 0}), "N\n"},
      {"two UTF-8 marks",
       "\xEF\xBB\xBF\xEF\xBB\xBF"
       "1",
       "1"},
      {"UTF-16 BE with a second mark", Bytes({0xFE, 0xFF, 0xFE, 0xFF, 0, '2'}), "2"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(DecodeTextBytes(c.bytes), c.text);
  }
}

TEST(TextFileTest, SplitsOnEveryKindOfLineEndAndWritesCrLf) {
  EXPECT_EQ(SplitLines("a\r\nb\nc\rd"), (std::vector<std::string>{"a", "b", "c", "d"}));
  // A final line end does not create an extra empty line, so two CRLFs give "a" and one empty
  // line.
  EXPECT_EQ(SplitLines("a\r\n\r\n"), (std::vector<std::string>{"a", ""}));
  EXPECT_TRUE(SplitLines("").empty());
  // JoinLinesCrLf ends every line with CRLF, including the last one.
  EXPECT_EQ(JoinLinesCrLf({"a", "", "b"}), "a\r\n\r\nb\r\n");
  EXPECT_EQ(JoinLinesCrLf({}), "");
}

TEST(TextFileTest, Utf8CountsCharactersAndReplacesBadBytes) {
  EXPECT_EQ(Utf8ToUtf32("a\xEF\xBC\x9F"), U"a\uFF1F");
  EXPECT_EQ(Utf8Length("\xEF\xBC\x9F\xEF\xBC\x9F"), 2u);
  // A lone continuation byte, a cut sequence and an overlong form: one U+FFFD per bad byte.
  EXPECT_EQ(Utf8ToUtf32("\x80"
                        "1\xE6\x95"
                        "2\xC0\xAF"),
            U"\uFFFD1\uFFFD\uFFFD2\uFFFD\uFFFD");
  EXPECT_EQ(Utf32ToUtf8(U"\uFF1F1"),
            "\xEF\xBC\x9F"
            "1");
}

using TextFileOnDiskTest = testing::FileFolderTest;

TEST_F(TextFileOnDiskTest, WritesCrLfAndReadsBack) {
  const fs::path path = dir_ / "games.dat";
  // The final empty line is written as its own CRLF.
  ASSERT_TRUE(WriteTextFile(path, {"Name=x", "0 ", ""}));
  std::ifstream in(path, std::ios::binary);
  const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_EQ(bytes, "Name=x\r\n0 \r\n\r\n");

  // A second write replaces the whole file rather than appending to it.
  ASSERT_TRUE(WriteTextFile(path, {"replaced"}));
  std::vector<std::string> lines;
  ASSERT_TRUE(ReadTextFile(path, lines));
  EXPECT_EQ(lines, std::vector<std::string>{"replaced"});
  // No temporary file is left beside it.
  EXPECT_EQ(std::distance(fs::directory_iterator(dir_), fs::directory_iterator()), 1);
}

TEST_F(TextFileOnDiskTest, FailuresReportAndLeaveTheOldFile) {
  std::vector<std::string> lines{"kept"};
  const FileResult missing = ReadTextFile(dir_ / "nothing.dat", lines);
  EXPECT_FALSE(missing);
  EXPECT_FALSE(missing.error.empty());
  // On failure the caller's lines keep their old contents.
  EXPECT_EQ(lines, std::vector<std::string>{"kept"});

  // A folder where the file should be opens but fails at read(2).
  const FileResult folder = ReadTextFile(dir_, lines);
  EXPECT_FALSE(folder);
  EXPECT_NE(folder.error.find(dir_.string()), std::string::npos);
  EXPECT_EQ(lines, std::vector<std::string>{"kept"});

  // Writing into a folder that does not exist fails instead of creating the folder.
  EXPECT_FALSE(WriteTextFile(dir_ / "no folder" / "games.dat", {"x"}));

  // A folder in the way of the rename: the write fails and the folder is left as it was.
  fs::create_directories(dir_ / "busy" / "inside");
  EXPECT_FALSE(WriteTextFile(dir_ / "busy", {"x"}));
  EXPECT_TRUE(fs::is_directory(dir_ / "busy" / "inside"));
  // The only entry left in the test folder is "busy", so no temporary file is left behind after
  // the failed rename either.
  EXPECT_EQ(std::distance(fs::directory_iterator(dir_), fs::directory_iterator()), 1);
}

}  // namespace
}  // namespace vexlo
