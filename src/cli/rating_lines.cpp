#include "cli/rating_lines.h"

#include <memory>
#include <sstream>
#include <vector>

#include "cli/puzzle_lines.h"
#include "settings/language_active.h"

namespace vexlo::cli {

void DeclareRatingOptions(CommandLine& line, RatingRun& run, bool withLanguage) {
  line.Jobs(run.jobs);
  line.Flag("--advanced", run.advanced);
  if (withLanguage) line.Language(run.language);
  line.File(run.file);
}

int ForEachRatedPuzzle(const RatingRun& run, const RatingPrinter& print) {
  const Language language = *LanguageFromCode(run.language);
  // An engine's grid is its working state: each worker thread rates with its own.
  std::vector<std::unique_ptr<hints::HintEngine>> engines(run.jobs);
  return ForEachPuzzleLine(run.file, run.jobs, [&](std::string puzzle, unsigned worker) {
    for (char& ch : puzzle) {
      if (ch < '1' || ch > '9') ch = '0';
    }
    if (!engines[worker]) {
      engines[worker] = std::make_unique<hints::HintEngine>();
      engines[worker]->SetLanguage(language);
      engines[worker]->SetAdvanced(run.advanced);
    }
    std::ostringstream out;
    print(hints::RatePuzzle(*engines[worker], puzzle), out);
    return std::move(out).str();
  });
}

}  // namespace vexlo::cli
