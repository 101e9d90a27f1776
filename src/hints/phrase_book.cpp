#include "hints/phrase_book.h"

#include <array>
#include <string>
#include <vector>

#include "core/embedded_files.h"
#include "settings/language_table.h"

namespace vexlo::hints {
namespace {

constexpr std::string_view kKeys[] = {"", "", "",  // Literal, BoxName, Joined
#define VEXLO_PHRASE_KEY(name) #name,
                                      VEXLO_HINT_PHRASES(VEXLO_PHRASE_KEY)
#undef VEXLO_PHRASE_KEY
};
static_assert(std::size(kKeys) == static_cast<std::size_t>(Phrase::Count));

constexpr std::array kLanguages = {Language::English, Language::Chinese, Language::Japanese};

// The book of one language as read from its file: the patterns by phrase, the box names and
// the list separator. A line break is written "\n" in the file and is CR LF in a hint.
struct Book {
  std::vector<std::string> patterns;
  std::array<std::string, 9> boxNames;
  std::string listSeparator;
};

std::string Unescape(std::string text) {
  for (std::size_t at = 0; (at = text.find("\\n", at)) != std::string::npos; at += 2) {
    text.replace(at, 2, "\r\n");
  }
  return text;
}

Book ReadBook(Language language) {
  const LanguageTable table = LanguageTable::FromText(
      EmbeddedFile("lang/hints_" + std::string(LanguageCode(language)) + ".txt"));
  Book book;
  for (std::string_view key : kKeys) {
    book.patterns.push_back(key.empty() ? std::string("%1") : Unescape(table.LangText(key)));
  }
  for (int box = 0; box < 9; ++box)
    book.boxNames[box] = table.LangText("Box" + std::to_string(box));
  book.listSeparator = table.LangText("ListSeparator");
  return book;
}

const Book& BookOf(Language language) {
  static const std::array<Book, kLanguages.size()> kBooks = [] {
    std::array<Book, kLanguages.size()> books;
    for (Language l : kLanguages) books[static_cast<int>(l)] = ReadBook(l);
    return books;
  }();
  return kBooks[static_cast<int>(language)];
}

}  // namespace

std::string_view PhraseKey(Phrase phrase) { return kKeys[static_cast<int>(phrase)]; }

std::string_view PhrasePattern(Phrase phrase, Language language) {
  return BookOf(language).patterns[static_cast<int>(phrase)];
}

std::string_view BoxNameText(int box, Language language) { return BookOf(language).boxNames[box]; }

std::string_view ListSeparator(Language language) { return BookOf(language).listSeparator; }

}  // namespace vexlo::hints
