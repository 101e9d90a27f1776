#pragma once
// One finding of the advanced stage being put together: the cells it rests on, the cells it is
// about, and the candidates it removes or the digit it places. Report shows it the way the
// classic findings are shown: the cells coloured, the text with what the finding does as its
// last part, the points counted, the removals made in the grid at once and a placement left
// for "Do It For Me".

#include <array>
#include <vector>

#include "hints/hint_engine.h"
#include "hints/hint_message.h"

namespace vexlo::hints {

class AdvancedFinding {
 public:
  explicit AdvancedFinding(const HintEngine& engine) : candidates_(engine.candidates) {}

  void Base(int k) { base_.Add(k); }  // aqua: the pattern the finding rests on
  void Base(CellSet cells) { base_ |= cells; }
  void Key(int k) { key_.Add(k); }  // fuchsia: the cells the finding turns on
  void Key(CellSet cells) { key_ |= cells; }

  // Removes d from those of the cells that hold it.
  void Remove(CellSet cells, int d);
  void Remove(int k, int d) { Remove(CellSet::Of(k), d); }
  void Place(int k, int d);
  bool Empty() const;

  // Shows the finding: `phrase` with `parts`, and what the finding does as one more part.
  // Nothing happens for a finding without result; returns whether it was shown.
  bool Report(HintEngine& engine, FindingKind kind, Phrase phrase, std::vector<HintMessage> parts);

 private:
  const std::array<Mask, kCells>& candidates_;
  CellSet base_;
  CellSet key_;
  std::array<CellSet, 9> removals_{};  // [d - 1]
  int placedCell_ = -1;
  int placedDigit_ = 0;
};

// The cell names of a set in board order: "A1, A3, D2".
std::string CellNames(CellSet cells);

}  // namespace vexlo::hints
