// Hint texts in Chinese, English and Japanese: the phrase book, a finding of each classic kind
// said in each language, and switching the language of a shown hint.

#include <gtest/gtest.h>

#include <functional>
#include <set>

#include "hints/batch_rating.h"
#include "hints/phrase_book.h"
#include "hints_fixture.h"

namespace vexlo::hints {
namespace {

using testing::Cell;
using testing::LimitDigit;
using testing::LoadFullGrid;

// The order matches the zh, en, ja fields of Case, so ClassicFindingsInEachLanguage uses one index
// i for both the language and the expected text.
constexpr Language kLanguages[] = {Language::Chinese, Language::English, Language::Japanese};

// Collects the character after each '%': "%1 in %2, %1" gives {'1', '2'}. Repeats collapse, so
// only which parts appear is compared, not how often or in what order.
std::set<char> Placeholders(std::string_view pattern) {
  std::set<char> found;
  // Each search restarts one past the '%' just found.
  for (std::size_t at = pattern.find('%'); at != std::string_view::npos;
       at = pattern.find('%', at + 1)) {
    found.insert(pattern[at + 1]);
  }
  return found;
}

TEST(HintLanguage, EveryPhraseSaysTheSamePartsInEveryLanguage) {
  // Walks every phrase from InRow up to, but not including, Count; the Chinese pattern's parts are
  // the reference for the other languages.
  for (int i = static_cast<int>(Phrase::InRow); i < static_cast<int>(Phrase::Count); ++i) {
    const auto phrase = static_cast<Phrase>(i);
    const std::set<char> chinese = Placeholders(PhrasePattern(phrase, Language::Chinese));
    // The loop includes Chinese itself, so the non-empty check covers the Chinese pattern too.
    for (Language language : kLanguages) {
      EXPECT_FALSE(PhrasePattern(phrase, language).empty()) << i;
      EXPECT_EQ(Placeholders(PhrasePattern(phrase, language)), chinese) << i;
    }
  }
}

// One finding: `load` prepares a grid whose first step is that finding, and the three texts are
// what HintText must give in each language.
struct Case {
  const char* what;
  std::function<void(HintEngine&)> load;
  const char* zh;
  const char* en;
  const char* ja;
};

// Row C of the sketch ("......x..") keeps 4 only at board column 7, while every other row keeps it
// everywhere. Row C therefore has a hidden single at C7.
void OnlyFourInRowCAtC7(HintEngine& engine) {
  LoadFullGrid(engine);
  LimitDigit(engine, 4,
             {"xxxxxxxxx", "xxxxxxxxx", "......x..", "xxxxxxxxx", "xxxxxxxxx", "xxxxxxxxx",
              "xxxxxxxxx", "xxxxxxxxx", "xxxxxxxxx"});
}

// The last case loads a full grid, where no technique finds anything, so the expected texts are
// the stuck texts.
const Case kCases[] = {
    {"hidden single", OnlyFourInRowCAtC7, "在行C, C7 一定是 4", "In row C, C7 must be 4",
     "行Cでは、C7は4"},
    {"naked single",
     [](HintEngine& e) {
       LoadFullGrid(e);
       // A4 is reduced to the single candidate 3, a naked single.
       e.candidates[Cell("A4")] = DigitBit(3);
     },
     "A4只能是 3", "A4 can only be 3", "A4に入るのは3だけ"},
    {"locked candidates",
     [](HintEngine& e) {
       LoadFullGrid(e);
       LimitDigit(e, 5,
                  {"xx.xxxxxx", "...xxxxxx", "...xxxxxx", "xxxxxxxxx", "xxxxxxxxx", "xxxxxxxxx",
                   "xxxxxxxxx", "xxxxxxxxx", "xxxxxxxxx"});
     },
     "在左上九宫格, 单元格 A1, A2 中一定包含 5", "In the top-left box, 5 must be in A1, A2",
     "左上のブロックでは、5が入るのはA1, A2だけ"},
    {"naked pair",
     [](HintEngine& e) {
       LoadFullGrid(e);
       e.candidates[Cell("A4")] = DigitBit(3) | DigitBit(7);
       e.candidates[Cell("A2")] = DigitBit(3) | DigitBit(7);
     },
     "2 个格子内只能包含 2 个数字。\r\n在行A, 单元格 A4, A2\r\n一定包含且只包含 3, 7.",
     "2 cells hold only 2 digits.\r\nIn row A, cells A4, A2\r\nhold just 3, 7.",
     "2つのマスに2つの数字だけ。\r\n行Aでは、マスA4, A2\r\nには3, 7だけが入る。"},
    {"single-digit chain",
     [](HintEngine& e) {
       LoadFullGrid(e);
       LimitDigit(e, 5,
                  {"x.....x..", "xxxxxx...", ".xx.x...x", "xxxxxxxx.", "xxxxxxxxx", "xxxxxxxx.",
                   "xxxxxxxx.", "xxxxxxxx.", "xxxxxxxx."});
     },
     "在数字 5 的链 (A1, A7, C9, E9) 中,\r\n在 E9, A1 中必有一个是 5",
     "In the chain of 5s (A1, A7, C9, E9),\r\nE9 or A1 must be 5",
     "数字5のチェーン (A1, A7, C9, E9) より、\r\nE9かA1のどちらかが5"},
    {"stuck", LoadFullGrid, "难住我了，到Vexlo 玩家论坛求助吧!!!",
     "Stumped! Ask the Vexlo players' forum for help!!!",
     "お手上げです。Vexlo プレイヤーフォーラムで聞いてみてください!!!"},
};

TEST(HintLanguage, ClassicFindingsInEachLanguage) {
  for (const Case& c : kCases) {
    const char* expected[] = {c.zh, c.en, c.ja};
    // Each language gets a fresh engine with the language set before loading and stepping, so the
    // text comes straight from that step.
    for (int i = 0; i < 3; ++i) {
      HintEngine engine;
      engine.SetLanguage(kLanguages[i]);
      c.load(engine);
      // One step finds the first finding and sets the shown hint.
      engine.NextStep();
      EXPECT_EQ(engine.HintText(), expected[i]) << c.what;
    }
  }
}

// After one step, switching the language rewrites the same hint. Score 1 and a still-pending
// placement show that no second finding was searched for or counted.
TEST(HintLanguage, SwitchingSaysTheShownHintAgainWithoutASearch) {
  HintEngine engine;
  OnlyFourInRowCAtC7(engine);
  engine.NextStep();
  ASSERT_EQ(engine.HintText(), "在行C, C7 一定是 4");
  engine.SetLanguage(Language::Japanese);
  EXPECT_EQ(engine.HintText(), "行Cでは、C7は4");
  engine.SetLanguage(Language::English);
  EXPECT_EQ(engine.HintText(), "In row C, C7 must be 4");
  EXPECT_EQ(engine.score, 1);
  EXPECT_TRUE(engine.pendingPlacement);
  // A text that is not the engine's own (the window's "Thinking...") stays as it was given.
  engine.ShowHint(std::string("Thinking..."));
  // The engine's own text was replaced by ShowHint, so switching the language leaves the given
  // string unchanged.
  engine.SetLanguage(Language::Chinese);
  EXPECT_EQ(engine.HintText(), "Thinking...");
}

TEST(HintLanguage, EndTexts) {
  // Chinese end texts are the named constants and StuckText; the other languages are checked by
  // their literal wording.
  EXPECT_EQ(EndText(EngineEnd::Solved, Language::Chinese), kSolvedText);
  EXPECT_EQ(EndText(EngineEnd::NoSolution, Language::Chinese), kNoSolutionText);
  EXPECT_EQ(EndText(EngineEnd::Stuck, Language::Chinese), StuckText());
  EXPECT_EQ(EndText(EngineEnd::Solved, Language::English), "All solved!");
  EXPECT_EQ(EndText(EngineEnd::NoSolution, Language::Japanese), "解がありません!");
}

TEST(HintLanguage, TheLanguageChangesTheWordsOnly) {
  for (const std::string& puzzle : testing::ReadPuzzles("magictour_top1465.txt", 20, 73)) {
    HintEngine chinese;
    HintEngine english;
    english.SetLanguage(Language::English);
    const PuzzleRating a = RatePuzzle(chinese, puzzle);
    const PuzzleRating b = RatePuzzle(english, puzzle);
    // Equal report lines mean the same counts and score, whichever language the words are in.
    EXPECT_EQ(ReportLine(a), ReportLine(b));
    ASSERT_EQ(a.steps.size(), b.steps.size());
    // Every step's text differs between Chinese and English, so no step falls back to the other
    // language's words.
    for (std::size_t i = 0; i < a.steps.size(); ++i) EXPECT_NE(a.steps[i].text, b.steps[i].text);
  }
}

}  // namespace
}  // namespace vexlo::hints
