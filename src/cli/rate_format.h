#pragma once
// "rate --format": the output line of each puzzle made of named fields, as "{score}\t{puzzle}".
// In the format, "{name}" is a field, "{{" and "}}" are braces, and "\t", "\n" and "\\" are
// a TAB, a line break and a backslash; every other character stands for itself.

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "hints/batch_rating.h"

namespace vexlo::cli {

struct RateField {
  std::string_view name;
  std::string_view meaning;  // for the help text
  std::string (*value)(const hints::PuzzleRating& rating);
};

// Every field but the counts of single finding kinds ("count_N"), in the order of the help.
std::span<const RateField> RateFields();

class RateFormat {
 public:
  // The format, or what is wrong with it (an unknown field, a brace left open).
  static std::variant<RateFormat, std::string> Read(std::string_view format);

  // The line of one rating, without its line end.
  std::string Apply(const hints::PuzzleRating& rating) const;

 private:
  // Literal text, a field of the table, or the count of finding kind `count`.
  struct Piece {
    std::string text;
    const RateField* field = nullptr;
    std::optional<int> count;
  };
  std::vector<Piece> pieces_;
};

}  // namespace vexlo::cli
