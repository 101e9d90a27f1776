#include "cli/progress_line.h"

#include <cstdio>
#include <iostream>

#ifdef _WIN32
#include <io.h>
#define VEXLO_ISATTY _isatty
#else
#include <unistd.h>
#define VEXLO_ISATTY isatty
#endif

namespace vexlo::cli {
namespace {

constexpr auto kRedrawInterval = std::chrono::milliseconds(100);
// Carriage return, then erase to the end of the line.
constexpr std::string_view kEraseLine = "\r\033[K";

}  // namespace

ProgressLine::ProgressLine()
    : enabled_(VEXLO_ISATTY(2) != 0), outputOnTerminal_(VEXLO_ISATTY(1) != 0) {}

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
