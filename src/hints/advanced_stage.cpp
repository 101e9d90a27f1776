// The advanced stage: the techniques that go beyond the classic ones, simplest first. It runs
// where the classic stages end stuck and stops at its first finding, so the next step starts
// again with the singles.

#include "hints/advanced_techniques.h"
#include "hints/hint_engine.h"
#include "hints/techniques.h"

namespace vexlo::hints {

void AdvancedStage(HintEngine& engine) {
  using Technique = bool (*)(HintEngine&);
  static constexpr Technique kOrder[] = {
      [](HintEngine& e) { return BasicFish(e, 2); },
      Skyscraper,
      TwoStringKite,
      XYWing,
      [](HintEngine& e) { return BasicFish(e, 3); },
      TurbotFish,
      EmptyRectangle,
      XYZWing,
      WWing,
      RectangleType2,
      RectangleType4,
      RectangleType3,
      HiddenRectangle,
      BugPlusOne,
      [](HintEngine& e) { return BasicFish(e, 4); },
      [](HintEngine& e) { return FinnedFish(e, 2); },
      [](HintEngine& e) { return FinnedFish(e, 3); },
      [](HintEngine& e) { return FinnedFish(e, 4); },
      AlternatingChain,
      GroupedAlternatingChain,
      SueDeCoq,
      AlmostLockedSetChains,
      ForcingChain,
      ForcingNet,
      NestedForcingNet,
  };
  for (Technique technique : kOrder) {
    if (technique(engine)) return;
  }
}

}  // namespace vexlo::hints
