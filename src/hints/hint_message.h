#pragma once
// A hint text kept as what it says rather than as characters: a phrase of the phrase book
// with its parts (cell names, digits, unit names, nested phrases). The engine keeps the
// message of the shown finding, so the hint window can show it again in another language
// without searching again.

#include <string>
#include <vector>

#include "hints/phrase_book.h"
#include "settings/language_active.h"

namespace vexlo::hints {

struct HintMessage {
  Phrase phrase = Phrase::Literal;
  std::string literal;             // the text of a Literal, the box number of a BoxName
  std::vector<HintMessage> parts;  // %1, %2, ... of the phrase
};

// Text that reads the same in every language: cell names, digits, lists of them.
HintMessage Lit(std::string text);
// A phrase of the book with its parts.
HintMessage Say(Phrase phrase, std::vector<HintMessage> parts = {});
// The same parts, each rendered and joined by the language's list separator ("; " ...).
HintMessage Joined(std::vector<HintMessage> parts);

std::string Render(const HintMessage& message, Language language);

}  // namespace vexlo::hints
