#pragma once
// Text files of the game (saved games, replays, the last game, the printable page): one
// place that decodes what was read and writes lines with CR LF after every line.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "storage/atomic_write.h"
#include "storage/file_result.h"

namespace vexlo {

// File bytes to UTF-8 text. UTF-8 byte-order marks are dropped; a UTF-16 one (either byte
// order) after them converts the rest to UTF-8, with U+FFFD for unpaired surrogates and an
// odd last byte, and drops marks at its start. Without a mark the bytes are taken as they
// are (UTF-8 is this system's code page). The text never starts with a mark, so lines read
// from it and written back with JoinLinesCrLf read back the same.
std::string DecodeTextBytes(std::string_view bytes);

// Lines of a text; CR LF, LF and a lone CR each end a line. A final line end does not start
// another line, so "a\r\nb\r\n" gives two lines and "" gives none.
std::vector<std::string> SplitLines(std::string_view text);

// The lines SplitLines gives, one at a time and without copying them.
void ForEachTextLine(std::string_view text, const std::function<void(std::string_view)>& visit);

// Every line followed by CR LF, the last one too.
std::string JoinLinesCrLf(const std::vector<std::string>& lines);

// Every byte left in `in`, or nullopt when reading fails (a folder given as the file, an I/O
// error). Unlike building a string from stream iterators, a failing read(2) is reported
// here instead of escaping as an exception.
std::optional<std::string> ReadAllBytes(std::istream& in);

// No text file of the game comes near this size: the longest replay of a real game is a few
// hundred kilobytes. A larger file is refused before it is read.
inline constexpr std::uint64_t kMaxTextFileBytes = 32ull << 20;

// Reads and decodes a whole file into lines. Only a regular file of at most
// kMaxTextFileBytes is read (see ReadRegularFile); `lines` is changed only on success.
FileResult ReadTextFile(const std::filesystem::path& path, std::vector<std::string>& lines);

// WriteFileAtomic of JoinLinesCrLf(lines).
FileResult WriteTextFile(const std::filesystem::path& path, const std::vector<std::string>& lines);

}  // namespace vexlo
