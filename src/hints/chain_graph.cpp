/*
 * Builds the chain graph once from a candidate grid: single-candidate nodes first, then, when
 * grouped, box-line groups of two or more cells, then weak and strong link lists per node. Nodes
 * are numbered in order of creation, so every single-candidate node has a lower number than every
 * group. After the constructor the tables are only read.
 */
#include "hints/chain_graph.h"

#include <algorithm>

#include "hints/hint_text.h"
#include "hints/unit_tables.h"

namespace vexlo::hints {
namespace {

// The cells where box `box` meets its three rows (i = 0..2) and three columns (i = 3..5).
CellSet Segment(int box, int i) {
  const CellSet boxCells = Unit(18 + box).set;
  if (i < 3) return boxCells & Unit(3 * (box / 3) + i).set;
  // Column positions whose p % 3 equals the box column are box % 3, +3 and +6; e.g. box 5 with i =
  // 4 gives position 5, which is board column 8.
  return boxCells & Unit(9 + box % 3 + 3 * (i - 3)).set;
}

}  // namespace

ChainGraph::ChainGraph(const std::array<Mask, kCells>& candidates, bool grouped) {
  // -1 marks a cell that lacks the digit; CandidateNode and FindNode hand it back as "no node".
  for (auto& row : single_) row.fill(-1);
  const DigitMap map(candidates);
  for (int k = 0; k < kCells; ++k) {
    for (int d = 1; d <= 9; ++d) {
      if (Holds(candidates[k], d)) single_[k][d - 1] = AddNode(d, CellSet::Of(k), k);
    }
  }
  if (grouped) {
    for (int d = 1; d <= 9; ++d) {
      for (int box = 0; box < 9; ++box) {
        for (int i = 0; i < 6; ++i) {
          const CellSet cells = Segment(box, i) & map.Of(d);
          // A one-cell segment is already a single node, so skipping it keeps FindNode's one-cell
          // lookup the only match for that set.
          if (cells.Count() >= 2) groupsOf_[d - 1].push_back(AddNode(d, cells, -1));
        }
      }
    }
  }
  weak_.resize(nodes_.size());
  strong_.resize(nodes_.size());
  seen_.resize(nodes_.size());
  // Weak links: the same digit seen from every cell, or another digit of the same cell.
  for (int n = 0; n < Size(); ++n) {
    const ChainNode& node = nodes_[n];
    // Every cell here holds the digit, so each has a single node to link to.
    const CellSet seen = SeenByAll(node.cells) & map.Of(node.digit);
    seen_[n] = seen;
    seen.ForEach(
        [&](int k) { weak_[n].push_back(static_cast<std::uint16_t>(single_[k][node.digit - 1])); });
    for (int g : groupsOf_[node.digit - 1]) {
      if (g != n && seen.Includes(nodes_[g].cells))
        weak_[n].push_back(static_cast<std::uint16_t>(g));
    }
    if (node.cell >= 0) {
      for (int d = 1; d <= 9; ++d) {
        const int other = single_[node.cell][d - 1];
        if (other >= 0 && d != node.digit) weak_[n].push_back(static_cast<std::uint16_t>(other));
      }
    }
  }
  // Strong links: a two-candidate cell, and a unit whose places of a digit split into two nodes.
  for (int k = 0; k < kCells; ++k) {
    if (BitCount(candidates[k]) != 2) continue;
    const int low = LowestDigit(candidates[k]);
    const int high = LowestDigit(static_cast<Mask>(candidates[k] & ~DigitBit(low)));
    LinkStrong(single_[k][low - 1], single_[k][high - 1]);
  }
  for (int u = 0; u < kUnitCount; ++u) {
    for (int d = 1; d <= 9; ++d) {
      const CellSet places = map.InUnit(d, u);
      if (places.Count() < 2) continue;
      // Every node inside the unit whose complement there is one node too.
      std::vector<int> inside;
      places.ForEach([&](int k) { inside.push_back(single_[k][d - 1]); });
      for (int g : groupsOf_[d - 1]) {
        if (places.Includes(nodes_[g].cells)) inside.push_back(g);
      }
      for (int a : inside) {
        // b is the node covering exactly the other places, or -1 when none does or the complement
        // is empty, since no group is empty. Each of a and b finds the other, so b > a links the
        // pair once per unit.
        const int b = FindNode(d, places - nodes_[a].cells);
        if (b > a) LinkStrong(a, b);
      }
    }
  }
  // A pair can be linked from two units, e.g. two cells that are a digit's only places in both a
  // row and a box; sort and unique drop the repeat.
  for (auto& list : strong_) {
    std::sort(list.begin(), list.end());
    list.erase(std::unique(list.begin(), list.end()), list.end());
  }
}

int ChainGraph::AddNode(int digit, CellSet cells, int cell) {
  nodes_.push_back({digit, cells, cell});
  return Size() - 1;
}

int ChainGraph::FindNode(int digit, CellSet cells) const {
  if (cells.Count() == 1) return single_[cells.First()][digit - 1];
  for (int g : groupsOf_[digit - 1]) {
    if (nodes_[g].cells == cells) return g;
  }
  return -1;
}

void ChainGraph::LinkStrong(int a, int b) {
  strong_[a].push_back(static_cast<std::uint16_t>(b));
  strong_[b].push_back(static_cast<std::uint16_t>(a));
}

bool ChainGraph::WeakTo(int n, int k, int d) const {
  const ChainNode& node = nodes_[n];
  // A group has cell -1, so it is never weak to a candidate of another digit.
  if (d == node.digit) return seen_[n].Contains(k);
  return node.cell == k;
}

std::string ChainGraph::NodeCells(int n) const {
  const ChainNode& node = nodes_[n];
  if (node.cell >= 0) return CellName(node.cell);
  std::string rows;
  std::string columns;
  for (int row = 1; row <= 9; ++row) {
    for (int col = 1; col <= 9; ++col) {
      // Letters and digits are each collected once, in board order; e.g. a group at B1 and B2
      // gives "B12".
      if (!node.cells.Contains(IndexOfBoardCell(row, col))) continue;
      if (rows.find(static_cast<char>('A' + row - 1)) == std::string::npos)
        rows += static_cast<char>('A' + row - 1);
      if (columns.find(static_cast<char>('0' + col)) == std::string::npos)
        columns += static_cast<char>('0' + col);
    }
  }
  return rows + columns;  // a group lies in one row or one column
}

}  // namespace vexlo::hints
