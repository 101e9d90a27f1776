/*
 * A finding changes the grid when it places a digit or removes a candidate.
 */
#include "hints/finding.h"

namespace vexlo::hints {

bool Finding::DoesSomething() const {
  if (placement) return true;
  for (const CellSet& cells : removals) {
    if (!cells.Empty()) return true;
  }
  return false;
}

}  // namespace vexlo::hints
