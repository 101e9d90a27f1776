#pragma once
// The finders of the technique catalogue, one family per file. Each reads the context's
// candidate grid, offers every finding it makes to the context and stops when the context is
// done.

#include "hints/finder_context.h"

namespace vexlo::hints {

// Singles (singles.cpp), locked candidates, subsets (subsets.cpp).
void FindHiddenSingles(FinderContext& context);
void FindNakedSingles(FinderContext& context);
void FindLockedCandidates(FinderContext& context);
void FindPairs(FinderContext& context);  // naked and hidden, unit by unit
void FindTriples(FinderContext& context);
void FindQuads(FinderContext& context);

// The classic unique rectangles (one corner, roof in one box, roof across two boxes).
void FindClassicRectangles(FinderContext& context);
// The classic chains that list cells: single-digit and bivalue chains together, then general
// chains.
void FindShortChains(FinderContext& context);
void FindGeneralChains(FinderContext& context);

// Fish (fish.cpp).
void FindXWings(FinderContext& context);
void FindSwordfish(FinderContext& context);
void FindJellyfish(FinderContext& context);
void FindFinnedXWings(FinderContext& context);
void FindFinnedSwordfish(FinderContext& context);
void FindFinnedJellyfish(FinderContext& context);

// Single-digit patterns (single_digit_patterns.cpp) and wings (wings.cpp).
void FindSkyscrapers(FinderContext& context);
void FindTwoStringKites(FinderContext& context);
void FindTurbotFish(FinderContext& context);
void FindEmptyRectangles(FinderContext& context);
void FindXYWings(FinderContext& context);
void FindXYZWings(FinderContext& context);
void FindWWings(FinderContext& context);

// Unique rectangle types and BUG+1.
void FindRectangleType2(FinderContext& context);
void FindRectangleType3(FinderContext& context);
void FindRectangleType4(FinderContext& context);
void FindHiddenRectangles(FinderContext& context);
void FindBugPlusOne(FinderContext& context);

// Alternating inference chains (aic.cpp), plain and through groups of cells.
void FindAlternatingChains(FinderContext& context);
void FindGroupedAlternatingChains(FinderContext& context);

// Almost locked sets: ALS-XZ first, then ALS-XY-Wing on the same sets; Sue de Coq.
void FindAlsChains(FinderContext& context);
void FindSueDeCoq(FinderContext& context);

// Forcing chains, nets and nets inside nets.
void FindForcingChains(FinderContext& context);
void FindForcingNets(FinderContext& context);
void FindNestedForcingNets(FinderContext& context);

}  // namespace vexlo::hints
