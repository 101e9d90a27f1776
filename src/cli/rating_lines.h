#pragma once
// The input loop shared by "rate" and "hints": every line a puzzle, rated from its givens to
// an end state, on as many threads as --jobs asks for.

#include <functional>
#include <ostream>

#include "cli/commands.h"
#include "hints/batch_rating.h"

namespace vexlo::cli {

// Writes the output of one rated puzzle. Runs on the worker threads: it must only write to
// `out`.
using RatingPrinter = std::function<void(const hints::PuzzleRating& rating, std::ostream& out)>;

// Parses [--jobs N] [FILE], rates each puzzle line (characters other than "1".."9" read as
// "0") and hands the rating to `print`; the outputs go to standard output in input order.
// Returns the exit status.
int ForEachRatedPuzzle(CommandArgs args, const RatingPrinter& print);

}  // namespace vexlo::cli
