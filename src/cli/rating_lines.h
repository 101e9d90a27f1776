#pragma once
// The input loop shared by "rate" and "hints": every line a puzzle, rated from its givens to
// an end state, on as many threads as --jobs asks for.

#include <functional>
#include <ostream>
#include <string>
#include <string_view>

#include "cli/command_line.h"
#include "cli/puzzle_lines.h"
#include "hints/batch_rating.h"

namespace vexlo::cli {

// What the command line says about a rating run.
struct RatingRun {
  std::string file;
  unsigned jobs = 1;
  bool advanced = false;        // "--advanced": the advanced stage goes on where the classic stops
  std::string language = "zh";  // "--lang": the language of the hint texts
};

// A line of rate's or hints' input: a puzzle of 81 characters or a candidate grid of 729
// (each trimmed at both ends and read as PuzzleText reads it); a line that starts with "#"
// and is neither is a comment; otherwise, text after a TAB that follows a puzzle or a grid is
// ignored. Anything else is a problem.
LineItem RatingLineItem(std::string_view line);

// Declares [FILE], --jobs N, --advanced and, with `withLanguage`, --lang.
void DeclareRatingOptions(CommandLine& line, RatingRun& run, bool withLanguage);

// Writes the output of one rated puzzle. Runs on the worker threads: it must only write to
// `out`.
using RatingPrinter = std::function<void(const hints::PuzzleRating& rating, std::ostream& out)>;

// Rates each line of the run's FILE as RatingLineItem reads it: a puzzle from its givens
// (characters other than "1".."9" read as "0"), a candidate grid from its candidates as
// given (its rating shows the grid as read); hands the rating to `print`; the outputs go to
// standard output in input order. Returns the exit status.
int ForEachRatedPuzzle(const RatingRun& run, const RatingPrinter& print);

}  // namespace vexlo::cli
