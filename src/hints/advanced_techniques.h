#pragma once
// The techniques of the advanced stage. Each looks for one finding on the engine's grid and,
// when it finds one that removes or places something, shows it and returns true.

namespace vexlo::hints {

class HintEngine;

bool BasicFish(HintEngine& engine, int size);   // X-Wing, Swordfish, Jellyfish (size 2..4)
bool FinnedFish(HintEngine& engine, int size);  // finned and sashimi fish
bool XYWing(HintEngine& engine);
bool XYZWing(HintEngine& engine);
bool WWing(HintEngine& engine);
bool Skyscraper(HintEngine& engine);
bool TwoStringKite(HintEngine& engine);
bool TurbotFish(HintEngine& engine);
bool EmptyRectangle(HintEngine& engine);
bool RectangleType2(HintEngine& engine);
bool RectangleType3(HintEngine& engine);
bool RectangleType4(HintEngine& engine);
bool HiddenRectangle(HintEngine& engine);
bool BugPlusOne(HintEngine& engine);
bool AlternatingChain(HintEngine& engine);         // X-, XY-Chains, AICs and nice loops
bool GroupedAlternatingChain(HintEngine& engine);  // the same through groups of cells
bool SueDeCoq(HintEngine& engine);
bool AlsXz(HintEngine& engine);
bool AlsXYWing(HintEngine& engine);
bool AlmostLockedSetChains(HintEngine& engine);  // both on one set of sets: ALS-XZ first
bool ForcingChain(HintEngine& engine);           // contradiction, cell and unit forcing chains
bool ForcingNet(HintEngine& engine);             // the same as nets
bool NestedForcingNet(HintEngine& engine);

}  // namespace vexlo::hints
