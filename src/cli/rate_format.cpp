/*
 * Parses a --format string into pieces and fills them in for each rating. Read walks the format
 * once. It gathers literal characters, with escapes and doubled braces resolved, into text pieces,
 * and turns each {name} into a count_N index or a pointer into the static kFields table. Apply
 * then joins the pieces for one rating in order.
 */
#include "cli/rate_format.h"

#include <charconv>

namespace vexlo::cli {
namespace {

constexpr std::string_view kCountPrefix = "count_";

std::string Counts(const hints::PuzzleRating& rating) {
  // The counts of the default line: the classic kinds, all kinds after an advanced rating.
  const int kinds = rating.advanced ? hints::kAdvancedRateFields : hints::kClassicRateFields;
  const auto counts = hints::RateCounts(rating);
  std::string text;
  // Example: with three kinds and counts 4, 0, 2 the text is "4\t0\t2", with no trailing TAB.
  for (int i = 0; i < kinds; ++i) text += (i == 0 ? "" : "\t") + std::to_string(counts[i]);
  return text;
}

std::string EndName(const hints::PuzzleRating& rating) {
  switch (rating.end) {
    case hints::EngineEnd::Solved:
      return "solved";
    case hints::EngineEnd::Stuck:
      return "stuck";
    case hints::EngineEnd::NoSolution:
      return "no_solution";
    case hints::EngineEnd::Running:
      break;
  }
  // Reached for Running and for any value outside the listed enumerators.
  return "running";
}

// The fields that need the technique catalogue (the hardest technique's id and name, the
// level's name) join this table once the catalogue can name a rating's hardest step.
constexpr RateField kFields[] = {
    {"puzzle", "the puzzle as the default line shows it, or the candidate grid as read",
     [](const hints::PuzzleRating& r) { return r.puzzle; }},
    {"score", "the difficulty score",
     [](const hints::PuzzleRating& r) { return std::to_string(r.score); }},
    {"counts", "the finding counts of the default line, separated by TAB", Counts},
    {"end", "how the run ended: solved, stuck or no_solution", EndName},
    {"steps", "the number of steps",
     [](const hints::PuzzleRating& r) { return std::to_string(r.steps.size()); }},
};

// Only "count_" followed by decimal digits and nothing else: "count_3" gives 3, while "count_",
// "count_3x", "count_-1" and any index at or past kAdvancedRateFields give nullopt.
std::optional<int> CountIndex(std::string_view name) {
  if (!name.starts_with(kCountPrefix)) return std::nullopt;
  name.remove_prefix(kCountPrefix.size());
  int index = -1;
  const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), index);
  if (error != std::errc() || end != name.data() + name.size() || index < 0 ||
      index >= hints::kAdvancedRateFields) {
    return std::nullopt;
  }
  return index;
}

}  // namespace

std::span<const RateField> RateFields() { return kFields; }

std::variant<RateFormat, std::string> RateFormat::Read(std::string_view format) {
  RateFormat result;
  std::string text;
  // Moves the pending literal into a text piece; clear() leaves the moved-from string empty for
  // reuse.
  auto flushText = [&] {
    if (!text.empty()) result.pieces_.push_back({std::move(text), nullptr, std::nullopt});
    text.clear();
  };
  for (std::size_t i = 0; i < format.size(); ++i) {
    const char ch = format[i];
    const char next = i + 1 < format.size() ? format[i + 1] : '\0';
    if (ch == '\\' && (next == 't' || next == 'n' || next == '\\')) {
      text += next == 't' ? '\t' : next == 'n' ? '\n' : '\\';
      ++i;
    } else if ((ch == '{' && next == '{') || (ch == '}' && next == '}')) {
      text += ch;
      ++i;
    } else if (ch == '{') {
      // The name runs to the first '}' after the '{', so "{a{b}" names "a{b" and "{}" names "",
      // and neither matches a field.
      const std::size_t close = format.find('}', i);
      if (close == std::string_view::npos) return std::string("'{' without '}'");
      const std::string_view name = format.substr(i + 1, close - i - 1);
      flushText();
      if (const auto count = CountIndex(name)) {
        result.pieces_.push_back({{}, nullptr, count});
      } else {
        const RateField* field = nullptr;
        for (const RateField& candidate : kFields) {
          if (candidate.name == name) field = &candidate;
        }
        if (!field) return "unknown field '" + std::string(name) + "'";
        result.pieces_.push_back({{}, field, std::nullopt});
      }
      // The loop's ++i then steps past the '}'.
      i = close;
    } else if (ch == '}') {
      // A single '}' is an error; "}}" was already taken above as a literal brace.
      return std::string("'}' without '{'");
    } else {
      text += ch;
    }
  }
  flushText();
  return result;
}

std::string RateFormat::Apply(const hints::PuzzleRating& rating) const {
  std::string line;
  for (const Piece& piece : pieces_) {
    if (piece.field) {
      line += piece.field->value(rating);
    } else if (piece.count) {
      // RateCounts is computed again for each count piece.
      line += std::to_string(hints::RateCounts(rating)[*piece.count]);
    } else {
      line += piece.text;
    }
  }
  return line;
}

}  // namespace vexlo::cli
