/*
 * Lists the technique catalogue in learning order, one line per technique with TAB-separated
 * fields: the id, the name in the chosen language, the family id, the points and the level id.
 */
#include <iostream>
#include <string_view>

#include "cli/commands.h"
#include "hints/technique_catalogue.h"

namespace vexlo::cli {
namespace {

std::string_view FamilyId(hints::TechniqueFamily family) {
  using F = hints::TechniqueFamily;
  switch (family) {
    case F::Singles:
      return "singles";
    case F::Intersections:
      return "intersections";
    case F::Subsets:
      return "subsets";
    case F::Fish:
      return "fish";
    case F::SingleDigitPatterns:
      return "single-digit-patterns";
    case F::Wings:
      return "wings";
    case F::UniqueRectangles:
      return "uniqueness";
    case F::Chains:
      return "chains";
    case F::AlmostLockedSets:
      return "almost-locked-sets";
    case F::Forcing:
      return "forcing";
  }
  // Reached only for a family value outside the listed enumerators; the field is then empty.
  return "";
}

std::string_view LevelId(hints::Level level) {
  constexpr std::string_view kIds[] = {"very-easy", "gentle", "moderate", "tough", "diabolical"};
  // Indexes by the level's underlying value, so Level must run 0 to 4 in this order; the index is
  // not checked.
  return kIds[static_cast<int>(level)];
}

}  // namespace

int RunTechniques(CommandLine& line) {
  std::string code;
  line.Language(code);
  if (const auto exit = line.Parse()) return *exit;
  const Language language = *LanguageFromCode(code);
  for (const hints::Technique* t : hints::InOrder(hints::TechniqueOrder::Learning)) {
    std::cout << t->id << '\t' << hints::NameOf(*t, language) << '\t' << FamilyId(t->family) << '\t'
              << t->points << '\t' << LevelId(t->band) << '\n';
  }
  // Returns 0 whatever the writes did; main's final flush turns a failed write into kExitBadInput.
  return 0;
}

}  // namespace vexlo::cli
