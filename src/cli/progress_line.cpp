#include "cli/progress_line.h"

#include <iostream>

#ifdef _WIN32
#include <io.h>
#else
#include <unistd.h>
#endif

namespace vexlo::cli {
namespace {

constexpr auto kRedrawInterval = std::chrono::milliseconds(100);
// Carriage return, then erase to the end of the line.
constexpr std::string_view kEraseLine = "\r\033[K";

// The one question the standard library cannot answer: is this stream a terminal?
bool IsTerminal(int fd) {
#ifdef _WIN32
  return _isatty(fd) != 0;
#else
  return isatty(fd) != 0;
#endif
}

}  // namespace

ProgressLine::ProgressLine() : enabled_(IsTerminal(2)), outputOnTerminal_(IsTerminal(1)) {}

ProgressLine::~ProgressLine() { Erase(); }

void ProgressLine::Show(std::string_view text) {
  if (!enabled_) return;
  const auto now = std::chrono::steady_clock::now();
  if (drawn_ && now - lastDraw_ < kRedrawInterval) return;
  std::cerr << kEraseLine << text << std::flush;
  drawn_ = true;
  lastDraw_ = now;
}

void ProgressLine::Erase() {
  if (!drawn_) return;
  std::cerr << kEraseLine << std::flush;
  drawn_ = false;
}

void ProgressLine::MakeRoomForOutput() {
  if (outputOnTerminal_) Erase();
}

}  // namespace vexlo::cli
