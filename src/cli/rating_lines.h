#pragma once
// The input loop shared by "rate" and "hints": every line a puzzle, rated from its givens to
// an end state by one engine.

#include <functional>
#include <span>

#include "cli/cli_args.h"
#include "cli/commands.h"
#include "hints/batch_rating.h"

namespace vexlo::cli {

// Parses [FILE] and the command's options, rates each puzzle line (characters other than
// "1".."9" read as "0") and hands the rating to `print`. "--lang en|zh|ja" sets the language
// of the hint texts (Chinese without it), "--advanced" turns on the advanced stage. Returns
// the exit status.
int ForEachRatedPuzzle(CommandArgs args, std::span<const OptionSpec> options,
                       const std::function<void(const hints::PuzzleRating&)>& print);

}  // namespace vexlo::cli
