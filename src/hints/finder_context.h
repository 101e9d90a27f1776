#pragma once
// What a finder works with: the candidate grid it reads (never writes), scratch memory for the
// searches that need much of it, and the question asked: the first finding, every finding, or
// one that removes a given candidate. A finder offers each finding it makes; the context keeps
// those that answer the question and says when the search may stop.

#include <array>
#include <optional>
#include <vector>

#include "hints/engine_grid.h"
#include "hints/finding.h"

namespace vexlo::hints {

class ChainSearch;

using CandidateGrid = std::array<Mask, kCells>;

enum class FindingWanted {
  First,     // the first finding
  All,       // every finding the finder lists
  Removing,  // the first finding that removes the target candidate
};

class FinderContext {
 public:
  FinderContext(const CandidateGrid& grid, ChainSearch& chains,
                FindingWanted wanted = FindingWanted::First, CandidateRef target = {})
      : candidates(grid), chains_(chains), wanted_(wanted), target_(target) {}

  const CandidateGrid& candidates;
  ChainSearch& chains() { return chains_; }

  // Keeps the finding when it answers the question; true when the search may stop.
  bool Offer(Finding finding);
  // Nothing more is wanted.
  bool Done() const { return done_; }

  std::vector<Finding>& findings() { return findings_; }

 private:
  ChainSearch& chains_;
  FindingWanted wanted_;
  CandidateRef target_;
  bool done_ = false;
  std::vector<Finding> findings_;
};

}  // namespace vexlo::hints
