#pragma once
// The technique catalogue: one row per technique (or per variant where texts or points
// differ) with everything the engine, the rating and the command line need to know of it.
// The engine walks the rows in the active order and calls their finders; nothing else keeps
// a list of techniques.
//
// Several rows may share one finder when one search finds them together (naked and hidden
// pairs are looked for unit by unit in one pass): such rows share their place in an order
// and the finder is called once for them.

#include <span>
#include <string_view>

#include "hints/finder_context.h"

namespace vexlo::hints {

enum class TechniqueFamily {
  Singles,
  Intersections,
  Subsets,
  Fish,
  SingleDigitPatterns,
  Wings,
  UniqueRectangles,
  Chains,
  AlmostLockedSets,
  Forcing,
};

// The bank levels, easiest first.
enum class Level : int { VeryEasy = 0, Gentle = 1, Moderate = 2, Tough = 3, Diabolical = 4 };

// Looks for findings of its rows in the context's grid and offers them to the context.
using Finder = void (*)(FinderContext& context);

struct Technique {
  std::string_view id;  // short ASCII word for scripts: "x-wing", "2-string-kite"
  TechniqueFamily family;
  std::string_view nameZh;
  std::string_view nameEn;
  std::string_view nameJa;
  int points;         // added to the difficulty score for each finding
  Level band;         // the level a puzzle needing it at least belongs to
  int classicPlace;   // place in the classic order; 0: the classic engine never tries it
  int learningPlace;  // place in the order of the advanced stage
  int rateColumn;     // the count field of `vexlo-cli rate` that counts it
  Finder finder;
};

enum class TechniqueOrder { Classic, Learning };

// Every row, in the learning order.
std::span<const Technique> Catalogue();
// The row of an id; nullptr for an unknown id.
const Technique* TechniqueById(std::string_view id);
// The row's index in Catalogue(), for per-technique counts.
int IndexOf(const Technique& technique);
// The place of a row in an order (0: not in it).
int PlaceIn(const Technique& technique, TechniqueOrder order);
// The rows of an order, by place; rows of one place (one finder) next to each other.
std::span<const Technique* const> InOrder(TechniqueOrder order);
// The name in a language.
std::string_view NameOf(const Technique& technique, Language language);

// Fields of the rate report: the classic report counts up to and including the stuck field,
// the advanced report all of them.
inline constexpr int kStuckRateColumn = 11;
inline constexpr int kClassicRateFields = 12;
inline constexpr int kAdvancedRateFields = 36;

}  // namespace vexlo::hints
