#pragma once
// What a shown hint lays over the board without changing it: coloured cells, the candidates
// the finding removes or the digit it places, and the links of a chain. The board keeps its
// own shading, marks and candidates underneath; dropping the overlay shows them unchanged.

#include <array>
#include <vector>

#include "board/color.h"

namespace vexlo {

// A candidate on the board: digit 1..9 in the cell at row and column 1..9.
struct BoardCandidate {
  int row = 0;
  int col = 0;
  int digit = 0;
  friend bool operator==(const BoardCandidate&, const BoardCandidate&) = default;
};

// A link of a chain between two candidates, or groups of candidates of one digit: strong
// (one of the two is true) or weak (not both are true).
struct OverlayLink {
  std::vector<BoardCandidate> from;
  std::vector<BoardCandidate> to;
  bool strong = false;
};

struct HintOverlay {
  std::array<Color, 81> cellColors{};  // [9 * (row - 1) + col - 1]; white is no colour
  std::vector<BoardCandidate> removed;
  std::vector<BoardCandidate> placed;
  std::vector<OverlayLink> chain;

  HintOverlay() { cellColors.fill(colors::kWhite); }
  Color CellColor(int row, int col) const { return cellColors[9 * (row - 1) + col - 1]; }
  bool Empty() const {
    for (Color c : cellColors) {
      if (c != colors::kWhite) return false;
    }
    return removed.empty() && placed.empty() && chain.empty();
  }
};

}  // namespace vexlo
