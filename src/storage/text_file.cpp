/*
 * Turns the bytes of the game's text files into lines and lines back into bytes. ReadTextFile
 * reads a size-limited regular file, DecodeTextBytes strips byte-order marks and converts UTF-16
 * to UTF-8, and ForEachTextLine cuts the text at any kind of line end. WriteTextFile goes the
 * other way: JoinLinesCrLf puts CR LF after each line and the result goes through WriteFileAtomic.
 */
#include "storage/text_file.h"

#include <array>
#include <istream>

#include "storage/regular_file.h"
#include "storage/utf8.h"

namespace vexlo {

namespace {

constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";

// Reads two-byte units in the given order and pairs surrogates into one code point, e.g. D83D DE00
// gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600.
std::string DecodeUtf16(std::string_view bytes, bool bigEndian) {
  auto unitAt = [&](std::size_t pos) -> char32_t {
    const auto a = static_cast<unsigned char>(bytes[pos]);
    const auto b = static_cast<unsigned char>(bytes[pos + 1]);
    return bigEndian ? (char32_t{a} << 8 | b) : (char32_t{b} << 8 | a);
  };
  std::u32string text;
  std::size_t pos = 0;
  while (pos + 1 < bytes.size()) {
    char32_t unit = unitAt(pos);
    pos += 2;
    // A high surrogate with no whole unit after it is not paired and falls through to the
    // replacement below.
    if (unit >= 0xD800 && unit <= 0xDBFF && pos + 1 < bytes.size()) {
      const char32_t low = unitAt(pos);
      if (low >= 0xDC00 && low <= 0xDFFF) {
        text.push_back(0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00));
        pos += 2;
        continue;
      }
    }
    text.push_back(unit >= 0xD800 && unit <= 0xDFFF ? char32_t{0xFFFD} : unit);
  }
  // An odd byte left over at the end becomes one U+FFFD.
  if (pos < bytes.size()) text.push_back(0xFFFD);
  return Utf32ToUtf8(text);
}

}  // namespace

std::string DecodeTextBytes(std::string_view bytes) {
  // Marks are taken off as long as they come: a UTF-8 mark put before a UTF-16 file by
  // another program must not leave the UTF-16 text to be read byte by byte.
  while (bytes.starts_with(kUtf8Mark)) bytes.remove_prefix(kUtf8Mark.size());
  std::string text;
  if (bytes.starts_with("\xFF\xFE")) {
    text = DecodeUtf16(bytes.substr(2), false);
  } else if (bytes.starts_with("\xFE\xFF")) {
    text = DecodeUtf16(bytes.substr(2), true);
  } else {
    return std::string(bytes);
  }
  // Marks encoded inside the UTF-16 text come out as UTF-8 marks and are removed here too.
  std::size_t marks = 0;
  while (std::string_view(text).substr(marks).starts_with(kUtf8Mark)) marks += kUtf8Mark.size();
  return text.erase(0, marks);
}

void ForEachTextLine(std::string_view text, const std::function<void(std::string_view)>& visit) {
  std::size_t start = 0;
  for (std::size_t pos = 0; pos < text.size(); ++pos) {
    if (text[pos] != '\r' && text[pos] != '\n') continue;
    visit(text.substr(start, pos - start));
    // CR LF is one line end, so the LF is skipped rather than ending an empty line.
    if (text[pos] == '\r' && pos + 1 < text.size() && text[pos + 1] == '\n') ++pos;
    start = pos + 1;
  }
  // A text ending in a line end leaves start at its size, so no empty last line is added.
  if (start < text.size()) visit(text.substr(start));
}

std::vector<std::string> SplitLines(std::string_view text) {
  std::vector<std::string> lines;
  ForEachTextLine(text, [&lines](std::string_view line) { lines.emplace_back(line); });
  return lines;
}

std::string JoinLinesCrLf(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) {
    text += line;
    text += "\r\n";
  }
  return text;
}

std::optional<std::string> ReadAllBytes(std::istream& in) {
  // istream::read turns an exception from the buffer into badbit (none are enabled here).
  std::string bytes;
  std::array<char, 1 << 16> buffer{};
  do {
    in.read(buffer.data(), static_cast<std::streamsize>(buffer.size()));
    // The last, partial block sets eofbit and failbit but its bytes still count, so they are
    // appended before the loop test.
    bytes.append(buffer.data(), static_cast<std::size_t>(in.gcount()));
  } while (in);
  // End of file also stops the loop, so only badbit means failure.
  if (in.bad()) return std::nullopt;
  return bytes;
}

FileResult ReadTextFile(const std::filesystem::path& path, std::vector<std::string>& lines) {
  std::string bytes;
  // On failure `lines` is returned untouched.
  if (FileResult read = ReadRegularFile(path, kMaxTextFileBytes, bytes); !read) return read;
  lines = SplitLines(DecodeTextBytes(bytes));
  return {};
}

FileResult WriteTextFile(const std::filesystem::path& path, const std::vector<std::string>& lines) {
  return WriteFileAtomic(path, JoinLinesCrLf(lines));
}

}  // namespace vexlo
