#pragma once
// The links between the statements "this candidate is true" of a grid, for chains and forcing
// chains. A node is one candidate (digit d in one cell) or, with groups, the candidates of d
// in two or three cells where a box meets a row or column ("d is in one of these cells").
//   weak link n - m: n and m are not both true (the same digit and every cell of one sees
//       every cell of the other, or two digits of one cell);
//   strong link n = m: n and m are not both false (the only two places of a digit in a unit,
//       or the two digits of a two-candidate cell).
// So ON(n) gives OFF(m) over a weak link and OFF(n) gives ON(m) over a strong link.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "hints/engine_grid.h"

namespace vexlo::hints {

struct ChainNode {
  int digit = 0;
  CellSet cells;
  int cell = -1;  // the cell of a single candidate, -1 for a group
};

class ChainGraph {
 public:
  ChainGraph(const std::array<Mask, kCells>& candidates, bool grouped);

  int Size() const { return static_cast<int>(nodes_.size()); }
  const ChainNode& Node(int n) const { return nodes_[n]; }
  // The node of digit d in cell k, -1 when the cell does not hold it.
  int CandidateNode(int k, int d) const { return single_[k][d - 1]; }
  const std::vector<std::uint16_t>& Weak(int n) const { return weak_[n]; }
  const std::vector<std::uint16_t>& Strong(int n) const { return strong_[n]; }
  // Whether candidate (k, d) and node n cannot both be true.
  bool WeakTo(int n, int k, int d) const;
  // The same-digit candidates that see every cell of node n (its weak partners' cells).
  CellSet SeenSameDigit(int n) const { return seen_[n]; }
  // "A1", or a group as "A12" (one row) or "AB1" (one column).
  std::string NodeCells(int n) const;

 private:
  int AddNode(int digit, CellSet cells, int cell);
  int FindNode(int digit, CellSet cells) const;
  void LinkStrong(int a, int b);

  std::vector<ChainNode> nodes_;
  std::array<std::array<int, 9>, kCells> single_{};
  std::vector<std::vector<std::uint16_t>> weak_;
  std::vector<std::vector<std::uint16_t>> strong_;
  std::vector<CellSet> seen_;
  std::array<std::vector<int>, 9> groupsOf_;  // group nodes by digit - 1
};

}  // namespace vexlo::hints
