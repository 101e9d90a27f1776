// The hint texts as data: every language file holds every phrase key, nothing else, and each
// pattern uses the same numbered parts as the Chinese one.

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "core/embedded_files.h"
#include "hints/phrase_book.h"
#include "settings/language_table.h"

namespace vexlo::hints {
namespace {

// Loads the embedded file "lang/hints_<code>.txt" for the language.
LanguageTable FileOf(Language language) {
  return LanguageTable::FromText(
      EmbeddedFile("lang/hints_" + std::string(LanguageCode(language)) + ".txt"));
}

// Every file must hold ListSeparator, Box0..Box8 and each phrase's key; phrases whose key is empty
// are not expected in the files.
std::set<std::string> Keys() {
  std::set<std::string> keys = {"ListSeparator"};
  for (int box = 0; box < 9; ++box) keys.insert("Box" + std::to_string(box));
  for (int p = 0; p < static_cast<int>(Phrase::Count); ++p) {
    const std::string_view key = PhraseKey(static_cast<Phrase>(p));
    if (!key.empty()) keys.insert(std::string(key));
  }
  return keys;
}

// The numbered parts a pattern uses: "%1 ... %3" gives {1, 3}.
std::set<int> Parts(const std::string& pattern) {
  std::set<int> parts;
  // Only '%' followed by 1..9 counts; "%%", "%a" or a '%' at the end add nothing.
  for (std::size_t i = 0; i + 1 < pattern.size(); ++i) {
    if (pattern[i] == '%' && pattern[i + 1] >= '1' && pattern[i + 1] <= '9') {
      parts.insert(pattern[i + 1] - '0');
    }
  }
  return parts;
}

// Checks both directions: every expected key is present, non-empty and has the Chinese parts, and
// no file holds a key outside the expected set.
TEST(PhraseFiles, EveryLanguageHoldsEveryKeyWithTheSameParts) {
  const std::set<std::string> keys = Keys();
  const LanguageTable chinese = FileOf(Language::Chinese);
  for (Language language : {Language::Chinese, Language::English, Language::Japanese}) {
    const LanguageTable table = FileOf(language);
    const std::string code(LanguageCode(language));
    for (const std::string& key : keys) {
      ASSERT_TRUE(table.HasKey(key)) << code << " lacks " << key;
      EXPECT_FALSE(table.LangText(key).empty()) << code << " " << key;
      EXPECT_EQ(Parts(table.LangText(key)), Parts(chinese.LangText(key))) << code << " " << key;
    }
    for (const auto& [key, text] : table.Entries()) {
      EXPECT_EQ(keys.count(std::string(key)), 1u) << code << " holds the unknown key " << key;
    }
  }
}

TEST(PhraseFiles, LineBreaksOfTheFilesAreCrLfInTheHints) {
  const std::string_view pattern = PhrasePattern(Phrase::NakedSubset, Language::Chinese);
  // The file's line breaks come through as "\r\n", and %1 stands twice for the same count.
  EXPECT_EQ(pattern, "%1 个格子内只能包含 %1 个数字。\r\n%2, 单元格 %3\r\n一定包含且只包含 %4.");
  EXPECT_EQ(BoxNameText(4, Language::English), "centre");
  EXPECT_EQ(ListSeparator(Language::English), "; ");
}

}  // namespace
}  // namespace vexlo::hints
