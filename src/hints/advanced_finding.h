#pragma once
// One finding of the advanced techniques being put together: the cells it rests on, the cells
// it is about, the candidates it removes or the digit it places, and its chain. Report offers
// it to the finder's context as a finding value, with what it does as the last part of its
// text.

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "hints/finder_context.h"
#include "hints/hint_message.h"

namespace vexlo::hints {

class AdvancedFinding {
 public:
  explicit AdvancedFinding(const FinderContext& context) : candidates_(context.candidates) {}

  void Base(int k) { base_.Add(k); }  // the pattern the finding rests on
  void Base(CellSet cells) { base_ |= cells; }
  void Key(int k) { key_.Add(k); }  // the cells the finding turns on
  void Key(CellSet cells) { key_ |= cells; }

  // Removes d from those of the cells that hold it.
  void Remove(CellSet cells, int d);
  void Remove(int k, int d) { Remove(CellSet::Of(k), d); }
  void Place(int k, int d);
  void Chain(std::vector<ChainLink> links) { chain_ = std::move(links); }
  bool Empty() const;

  // Offers the finding of `technique`: `phrase` with `parts`, and what the finding does as one
  // more part. A finding without result is not offered. True when the search may stop.
  bool Report(FinderContext& context, std::string_view technique, Phrase phrase,
              std::vector<HintMessage> parts);

 private:
  const CandidateGrid& candidates_;
  CellSet base_;
  CellSet key_;
  std::array<CellSet, 9> removals_{};  // [d - 1]
  int placedCell_ = -1;
  int placedDigit_ = 0;
  std::vector<ChainLink> chain_;
};

// The cell names of a set in board order: "A1, A3, D2".
std::string CellNames(CellSet cells);

}  // namespace vexlo::hints
