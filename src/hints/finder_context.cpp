/*
 * Keeps an offered finding only if it changes the grid and, when a target is wanted, removes it.
 */
#include "hints/finder_context.h"

#include <utility>

namespace vexlo::hints {

bool FinderContext::Offer(Finding finding) {
  if (done_) return true;
  if (!finding.DoesSomething()) return false;
  if (wanted_ == FindingWanted::Removing && !finding.Removes(target_)) return false;
  findings_.push_back(std::move(finding));
  // Only All keeps collecting after a kept finding.
  done_ = wanted_ != FindingWanted::All;
  return done_;
}

}  // namespace vexlo::hints
