#pragma once
// The input loop shared by "rate" and "hints": every line a puzzle, rated from its givens to
// an end state, on as many threads as --jobs asks for.

#include <functional>
#include <ostream>
#include <string>

#include "cli/command_line.h"
#include "hints/batch_rating.h"

namespace vexlo::cli {

// What the command line says about a rating run.
struct RatingRun {
  std::string file;
  unsigned jobs = 1;
  bool advanced = false;        // "--advanced": the advanced stage goes on where the classic stops
  std::string language = "zh";  // "--lang": the language of the hint texts
};

// Declares [FILE], --jobs N, --advanced and, with `withLanguage`, --lang.
void DeclareRatingOptions(CommandLine& line, RatingRun& run, bool withLanguage);

// Writes the output of one rated puzzle. Runs on the worker threads: it must only write to
// `out`.
using RatingPrinter = std::function<void(const hints::PuzzleRating& rating, std::ostream& out)>;

// Rates each puzzle line of the run's FILE (characters other than "1".."9" read as "0") and
// hands the rating to `print`; the outputs go to standard output in input order. Returns the
// exit status.
int ForEachRatedPuzzle(const RatingRun& run, const RatingPrinter& print);

}  // namespace vexlo::cli
