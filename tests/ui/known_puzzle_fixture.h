#pragma once
// The puzzles the tests share, and an active language table that starts in English.

#include "settings/language_active.h"
#include "shared/known_puzzles_fixture.h"

namespace vexlo::testing {

struct EnglishLanguage : ActiveLanguage {
  EnglishLanguage() { SelectLanguage(Language::English); }
};

}  // namespace vexlo::testing
