#pragma once
// The lines of a file or of standard input, each handed out as soon as it has arrived, so
// that a command answers a pipe line by line. Lines are read as the game reads its files:
// UTF-8 byte-order marks at the start are dropped, CR LF, LF and a lone CR each end a line.
// Text that starts with a UTF-16 byte-order mark is read whole and decoded first.

#include <optional>
#include <string>
#include <string_view>

namespace vexlo::cli {

class LineReader {
 public:
  // Opens FILE, or standard input for "-".
  explicit LineReader(const std::string& file);
  ~LineReader();
  LineReader(const LineReader&) = delete;
  LineReader& operator=(const LineReader&) = delete;

  // The next line without its line end; nullopt at the end of the input or when reading
  // fails (Failed() then says so). Waits for the line to arrive.
  std::optional<std::string> Next();
  // True when FILE could not be opened or a read failed.
  bool Failed() const { return failed_; }

 private:
  // Appends what the next read(2) gives to buffer_; false at the end or on an error.
  bool ReadMore();
  // Takes the byte-order marks off the start, reading as far as is needed to see them.
  void SkipMarks();

  int fd_ = -1;
  bool ownsFd_ = false;
  bool failed_ = false;
  bool ended_ = false;
  bool started_ = false;
  std::string buffer_;
  std::size_t pos_ = 0;        // the first byte of buffer_ not yet handed out
  bool skipLineFeed_ = false;  // the last line ended with CR: a LF next belongs to it
};

}  // namespace vexlo::cli
