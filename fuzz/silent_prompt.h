#pragma once
// A prompt for fuzz targets that put input on a game: every question is answered No and
// nothing is shown.

#include <string>

#include "game/prompt.h"

namespace vexlo::fuzz {

class SilentPrompt : public Prompt {
 public:
  bool AskYesNo(const std::string&) override { return false; }
  void Tell(const std::string&) override {}
};

}  // namespace vexlo::fuzz
