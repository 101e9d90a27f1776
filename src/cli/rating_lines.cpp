/*
 * Reads the input lines of rate and hints and rates them. RatingLineItem sorts each line into a
 * puzzle, a candidate grid, a comment or a problem, and ForEachRatedPuzzle passes it to
 * ForEachPuzzleLine as the interpreter. The work function there rates the line's text on a
 * per-worker engine, built the first time that worker gets a line. It hands the rating to the
 * printer and returns what the printer wrote as a string.
 */
#include "cli/rating_lines.h"

#include <memory>
#include <optional>
#include <sstream>
#include <vector>

#include "cli/candidate_grid.h"
#include "cli/cli_io.h"
#include "cli/puzzle_lines.h"
#include "core/grid.h"
#include "settings/language_active.h"
#include "storage/utf8.h"

namespace vexlo::cli {

namespace {

// The item of a line that holds, trimmed, a puzzle or a candidate grid; nullopt else.
std::optional<LineItem> GridItem(std::string_view line) {
  // Length is counted in UTF-8 characters of the trimmed line, so a multi-byte character counts
  // once.
  const std::size_t length = Utf8Length(TrimText(line));
  if (length != static_cast<std::size_t>(kCellCount) && length != kCandidateGridLength) {
    return std::nullopt;
  }
  LineItem item;
  item.text = PuzzleText(line);
  if (length == kCandidateGridLength) {
    const auto grid = ReadCandidateGrid(item.text);
    if (const auto* problem = std::get_if<std::string>(&grid)) item.problem = *problem;
  }
  return item;
}

hints::PuzzleRating Rate(hints::HintEngine& engine, std::string text) {
  // The text's byte size picks the kind: a text of kCandidateGridLength is loaded into the engine
  // as a candidate grid, and any other text is rated as a puzzle.
  if (text.size() == kCandidateGridLength) {
    const CandidateGrid grid = std::get<CandidateGrid>(ReadCandidateGrid(text));
    return hints::RateGrid(engine, text,
                           [&grid](hints::HintEngine& loading) { loading.LoadCandidates(grid); });
  }
  for (char& ch : text) {
    // Example: "..3.5" becomes "00305"; every character outside '1'..'9' reads as an empty cell.
    if (ch < '1' || ch > '9') ch = '0';
  }
  return hints::RatePuzzle(engine, text);
}

}  // namespace

LineItem RatingLineItem(std::string_view line) {
  if (auto item = GridItem(line)) return *item;
  // A line is a comment only after GridItem has failed, so an 81-character line starting with '#'
  // is still a puzzle.
  if (TrimText(line).starts_with('#')) return {.text = {}, .problem = {}, .skip = true};
  if (const std::size_t tab = line.find('\t'); tab != std::string_view::npos) {
    // Only the part before the first TAB is tried; if it is not a puzzle or a grid, the whole line
    // goes to PuzzleLineItem.
    if (auto item = GridItem(line.substr(0, tab))) return *item;
  }
  return PuzzleLineItem(line);  // reports the length, as for every puzzle command
}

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
  const auto rate = [&](std::string text, unsigned worker) {
    if (!engines[worker]) {
      engines[worker] = std::make_unique<hints::HintEngine>();
      engines[worker]->SetLanguage(language);
      engines[worker]->SetAdvanced(run.advanced);
    }
    std::ostringstream out;
    print(Rate(*engines[worker], std::move(text)), out);
    return std::move(out).str();
  };
  return ForEachPuzzleLine(run.file, run.jobs, rate, RatingLineItem);
}

}  // namespace vexlo::cli
