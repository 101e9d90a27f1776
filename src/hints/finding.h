#pragma once
// What a technique found, as a value: the technique, the cells it rests on, what it removes
// or places, the links of its chain in text order and its text. A finder builds it from a
// candidate grid without changing anything; the engine carries it out in its grid, colours
// its cells, shows its text and counts its points.

#include <array>
#include <optional>
#include <string_view>
#include <vector>

#include "hints/engine_grid.h"
#include "hints/hint_message.h"

namespace vexlo::hints {

// A candidate of the grid: digit d in engine cell k.
struct CandidateRef {
  int cell = 0;
  int digit = 0;
  friend bool operator==(const CandidateRef&, const CandidateRef&) = default;
};

// A link of a chain, from one candidate (or group of candidates of one digit) to the next:
// strong (one of the two is true) or weak (not both are true).
struct ChainLink {
  std::vector<CandidateRef> from;
  std::vector<CandidateRef> to;
  bool strong = false;
};

// What a cell is to a finding; the engine chooses the colours.
enum class CellRole {
  Area,  // the unit the finding speaks of
  Base,  // the pattern it rests on
  Key,   // the cells it turns on
};

struct MarkedCell {
  int cell = 0;
  CellRole role = CellRole::Base;
};

struct Finding {
  explicit Finding(std::string_view id) : technique(id) {}

  std::string_view technique;         // the catalogue id
  HintMessage text;                   // the whole hint text, its result included where it has one
  std::vector<MarkedCell> cells;      // in drawing order: a later mark of a cell wins
  std::array<CellSet, 9> removals{};  // [d - 1]: the cells that lose d
  std::optional<CandidateRef> placement;
  std::vector<ChainLink> chain;  // the chain's links in the order of the text
  int chainCells = 0;            // the cells a classic chain lists

  void Mark(int k, CellRole role) { cells.push_back({k, role}); }
  void Remove(int k, int d) { removals[d - 1].Add(k); }
  bool Removes(CandidateRef candidate) const {
    return removals[candidate.digit - 1].Contains(candidate.cell);
  }
  // Whether carrying it out changes the grid.
  bool DoesSomething() const;
};

}  // namespace vexlo::hints
