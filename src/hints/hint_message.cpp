/*
 * Builds hint messages and renders them recursively in a language. A Literal is returned as it
 * stands, and a BoxName is looked up by its number. A Joined message renders its parts and puts
 * the separator between them. Every other phrase fills the %1 to %9 markers of its pattern with
 * its rendered parts.
 */
#include "hints/hint_message.h"

#include <utility>

namespace vexlo::hints {

HintMessage Lit(std::string text) { return {Phrase::Literal, std::move(text), {}}; }

HintMessage Say(Phrase phrase, std::vector<HintMessage> parts) {
  return {phrase, {}, std::move(parts)};
}

HintMessage Joined(std::vector<HintMessage> parts) { return Say(Phrase::Joined, std::move(parts)); }

std::string Render(const HintMessage& message, Language language) {
  switch (message.phrase) {
    case Phrase::Literal:
      return message.literal;
    case Phrase::BoxName:
      // The literal holds the box number as decimal text.
      return std::string(BoxNameText(std::stoi(message.literal), language));
    case Phrase::Joined: {
      std::string text;
      for (const HintMessage& part : message.parts) {
        // The separator goes in only once the text is non-empty, so empty leading parts add none.
        if (!text.empty()) text += ListSeparator(language);
        text += Render(part, language);
      }
      return text;
    }
    default:
      break;
  }
  const std::string_view pattern = PhrasePattern(message.phrase, language);
  std::string text;
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    const char ch = pattern[i];
    // Only %1 to %9 are markers; "%" followed by anything else is copied as it is. The pattern "%2
    // in %1" with parts A1 and 5 gives "5 in A1".
    if (ch == '%' && i + 1 < pattern.size() && pattern[i + 1] >= '1' && pattern[i + 1] <= '9') {
      const std::size_t part = static_cast<std::size_t>(pattern[++i] - '1');
      // A marker past the last part renders nothing: %3 with two parts is dropped.
      if (part < message.parts.size()) text += Render(message.parts[part], language);
    } else {
      text += ch;
    }
  }
  return text;
}

}  // namespace vexlo::hints
