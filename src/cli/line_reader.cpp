/*
 * Hands out the lines of a file descriptor as they arrive. ReadMore appends what one read(2)
 * gives, first dropping what was already handed out. On the first call, Next runs SkipMarks; after
 * that it scans from pos_ for CR or LF. skipLineFeed_ carries a CR across calls, so a CR LF split
 * between two reads still ends only one line.
 */
#include "cli/line_reader.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

#include "storage/text_file.h"

namespace vexlo::cli {
namespace {

constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";
// Size of the stack buffer each ReadMore call reads into.
constexpr std::size_t kChunk = 64 * 1024;

bool IsUtf16Mark(std::string_view bytes) {
  return bytes.starts_with("\xFF\xFE") || bytes.starts_with("\xFE\xFF");
}

// True while `bytes` could still grow into a byte-order mark.
bool CouldBeMark(std::string_view bytes) {
  // An empty `bytes` counts as a prefix of every mark, so an empty buffer makes SkipMarks read
  // before deciding.
  for (std::string_view mark :
       {kUtf8Mark, std::string_view("\xFF\xFE"), std::string_view("\xFE\xFF")}) {
    if (bytes.size() < mark.size() && mark.starts_with(bytes)) return true;
  }
  return false;
}

}  // namespace

LineReader::LineReader(const std::string& file) {
  if (file == "-") {
    fd_ = STDIN_FILENO;
  } else {
    fd_ = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    // Standard input is not owned, so the destructor leaves it open.
    ownsFd_ = fd_ >= 0;
    // A failed open makes ReadMore refuse at once, so Next returns nullopt with Failed() true.
    failed_ = fd_ < 0;
  }
}

LineReader::~LineReader() {
  if (ownsFd_) ::close(fd_);
}

bool LineReader::ReadMore() {
  if (ended_ || failed_) return false;
  if (pos_ > 0) {  // what was handed out is not needed any more
    buffer_.erase(0, pos_);
    pos_ = 0;
  }
  char chunk[kChunk];
  for (;;) {
    // It returns after the first read that gives any bytes, so a short read from a pipe is handed
    // on without waiting for more.
    const ssize_t got = ::read(fd_, chunk, sizeof chunk);
    if (got > 0) {
      buffer_.append(chunk, static_cast<std::size_t>(got));
      return true;
    }
    if (got < 0 && errno == EINTR) continue;
    (got == 0 ? ended_ : failed_) = true;
    return false;
  }
}

void LineReader::SkipMarks() {
  started_ = true;
  // The loop drops repeated UTF-8 marks and reads on while the bytes could still be the start of
  // one.
  for (;;) {
    const std::string_view rest = std::string_view(buffer_).substr(pos_);
    if (rest.starts_with(kUtf8Mark)) {
      pos_ += kUtf8Mark.size();
    } else if (!CouldBeMark(rest) || !ReadMore()) {
      break;
    }
  }
  if (!IsUtf16Mark(std::string_view(buffer_).substr(pos_))) return;
  // UTF-16 comes from editors, not from pipes: it is read whole, then decoded.
  while (ReadMore()) {
  }
  buffer_ = DecodeTextBytes(std::string_view(buffer_).substr(pos_));
  pos_ = 0;
}

std::optional<std::string> LineReader::Next() {
  if (!started_) SkipMarks();
  std::size_t scan = pos_;
  for (;;) {
    for (; scan < buffer_.size(); ++scan) {
      const char ch = buffer_[scan];
      // The check applies only at the first byte of a new line; it covers a CR that ended one
      // buffer and an LF at the start of the next.
      if (skipLineFeed_ && scan == pos_) {
        skipLineFeed_ = false;
        if (ch == '\n') {
          ++pos_;
          continue;
        }
      }
      if (ch != '\r' && ch != '\n') continue;
      std::string line = buffer_.substr(pos_, scan - pos_);
      skipLineFeed_ = ch == '\r';
      pos_ = scan + 1;
      return line;
    }
    // Kept relative to pos_, because ReadMore moves the unread bytes to the front of the buffer.
    const std::size_t scanned = scan - pos_;
    if (!ReadMore()) break;
    scan = pos_ + scanned;  // ReadMore moved the unread bytes to the front
  }
  // Bytes left at the end without a line end form the last line; after a read failure nothing more
  // is handed out.
  if (failed_ || pos_ >= buffer_.size()) return std::nullopt;
  std::string last = buffer_.substr(pos_);
  pos_ = buffer_.size();
  return last;
}

}  // namespace vexlo::cli
