#include "cli/rating_lines.h"

#include <memory>
#include <sstream>
#include <vector>

#include "cli/puzzle_lines.h"
#include "settings/language_active.h"

namespace vexlo::cli {

int ForEachRatedPuzzle(CommandArgs args, std::span<const OptionSpec> options,
                       const RatingPrinter& print) {
  const auto parsed = ParseArgs(args, options, 1);
  if (!parsed) return Usage();
  const auto jobs = JobCount(*parsed);
  if (!jobs) return Usage();
  const auto language = LanguageFromCode(parsed->Value("--lang", "zh"));
  if (!language) return Usage();
  const bool advanced = parsed->Has("--advanced");
  // An engine's grid is its working state: each worker thread rates with its own.
  std::vector<std::unique_ptr<hints::HintEngine>> engines(*jobs);
  return ForEachPuzzleLine(parsed->File(), *jobs, [&](std::string puzzle, unsigned worker) {
    for (char& ch : puzzle) {
      if (ch < '1' || ch > '9') ch = '0';
    }
    if (!engines[worker]) {
      engines[worker] = std::make_unique<hints::HintEngine>();
      engines[worker]->SetLanguage(*language);
      engines[worker]->SetAdvanced(advanced);
    }
    std::ostringstream out;
    print(hints::RatePuzzle(*engines[worker], puzzle), out);
    return std::move(out).str();
  });
}

}  // namespace vexlo::cli
