#pragma once
// A status line for long runs of the command-line programs ("rated 700/1465"), redrawn in
// place on standard error. It shows only when standard error is a terminal, so pipes, files
// and logs never see it, and it is erased before other text reaches the terminal and when
// the object goes away.

#include <chrono>
#include <string_view>

namespace vexlo::cli {

class ProgressLine {
 public:
  ProgressLine();
  ~ProgressLine();
  ProgressLine(const ProgressLine&) = delete;
  ProgressLine& operator=(const ProgressLine&) = delete;

  // Shows `text` in place of the previous one: at once after an erase, else at most ten
  // times a second. Keep it shorter than a terminal line.
  void Show(std::string_view text);
  // Erases the line; call before writing to standard error.
  void Erase();
  // Erases the line when standard output is a terminal as well; call before writing there.
  void MakeRoomForOutput();

 private:
  bool enabled_ = false;
  bool outputOnTerminal_ = false;
  bool drawn_ = false;
  std::chrono::steady_clock::time_point lastDraw_;
};

}  // namespace vexlo::cli
