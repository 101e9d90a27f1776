#pragma once
// The input loop shared by "rate" and "hints": every line a puzzle, rated from its givens to
// an end state, on as many threads as --jobs asks for.

#include <functional>
#include <ostream>
#include <span>

#include "cli/cli_args.h"
#include "cli/commands.h"
#include "hints/batch_rating.h"

namespace vexlo::cli {

// Writes the output of one rated puzzle. Runs on the worker threads: it must only write to
// `out`.
using RatingPrinter = std::function<void(const hints::PuzzleRating& rating, std::ostream& out)>;

// Parses [FILE] and the command's options (which include --jobs N), rates each puzzle line
// (characters other than "1".."9" read as "0") and hands the rating to `print`; the outputs
// go to standard output in input order. "--lang en|zh|ja" sets the language of the hint
// texts (Chinese without it), "--advanced" turns on the advanced stage. Returns the exit
// status.
int ForEachRatedPuzzle(CommandArgs args, std::span<const OptionSpec> options,
                       const RatingPrinter& print);

}  // namespace vexlo::cli
