#include "cli/rating_lines.h"

#include "cli/cli_io.h"
#include "settings/language_active.h"

namespace vexlo::cli {

int ForEachRatedPuzzle(CommandArgs args, std::span<const OptionSpec> options,
                       const std::function<void(const hints::PuzzleRating&)>& print) {
  const auto parsed = ParseArgs(args, options, 1);
  if (!parsed) return Usage();
  const auto language = LanguageFromCode(parsed->Value("--lang", "zh"));
  if (!language) return Usage();
  hints::HintEngine engine;
  engine.SetLanguage(*language);
  engine.SetAdvanced(parsed->Has("--advanced"));
  return ForEachLine(parsed->File(), [&](int number, std::string_view line) {
    auto puzzle = PuzzleFromLine(number, line);
    if (!puzzle) return false;
    for (char& ch : *puzzle) {
      if (ch < '1' || ch > '9') ch = '0';
    }
    print(hints::RatePuzzle(engine, *puzzle));
    return true;
  });
}

}  // namespace vexlo::cli
