#pragma once
// What the shown finding does, for the player: said in a line under the hint text ("removes
// 5 from A1, A3" / "places 4 in I8") and marked on the board together with the finding's
// coloured cells and chain.

#include "board/hint_overlay.h"
#include "hints/hint_engine.h"
#include "hints/hint_message.h"

namespace vexlo::hints {

// The result of the finding that waits for "Do It For Me"; an empty literal when none does.
HintMessage FindingResult(const HintEngine& engine);

// The engine's colours, and for a waiting finding its removals, placement and chain.
HintOverlay FindingOverlay(const HintEngine& engine);

BoardCandidate BoardCandidateOf(const CandidateRef& candidate);

}  // namespace vexlo::hints
