/*
 * Works out what follows from placements by singles alone. The constructor records, per unit, the
 * digits still needed and the digits allowed to become hidden singles. Assume and Settle both hand
 * their starting placements to Run. Run copies the base grid into the output, drains a ring queue
 * of placements that strikes each digit from its peers and queues naked singles, then rescans the
 * changed units for hidden singles and for needed digits with no place. It repeats until the queue
 * stays empty or a contradiction is found. base_ is held by reference, so the grid must outlive
 * the Propagator.
 */
#include "hints/propagation.h"

#include <bit>

#include "hints/unit_tables.h"

namespace vexlo::hints {

Propagator::Propagator(const std::array<Mask, kCells>& candidates, bool chainsOnly)
    : base_(candidates), chainsOnly_(chainsOnly) {
  for (int u = 0; u < kUnitCount; ++u) {
    // once, twice and more collect the digits seen in at least one, two and three cells of the
    // unit.
    Mask once = 0, twice = 0, more = 0;
    for (int k : Unit(u).cells) {
      more |= twice & candidates[k];
      twice |= once & candidates[k];
      once |= candidates[k];
    }
    needed_[u] = once;
    // With chainsOnly, only digits with exactly two places may become hidden singles: a digit in
    // two cells is in twice but not in more.
    hiddenSingles_[u] = chainsOnly ? static_cast<Mask>(twice & ~more) : once;
  }
}

void Propagator::Assume(int k, int d, Propagation& out) const {
  const int first[1][2] = {{k, d}};
  Run(first, 1, out);
}

void Propagator::Settle(Propagation& out) const {
  // Every cell with one candidate in the base grid becomes a starting placement.
  int singles[kCells][2];
  int count = 0;
  for (int k = 0; k < kCells; ++k) {
    if (BitCount(base_[k]) == 1) {
      singles[count][0] = k;
      singles[count][1] = LowestDigit(base_[k]);
      ++count;
    }
  }
  Run(singles, count, out);
}

void Propagator::Run(const int (*first)[2], int count, Propagation& out) const {
  out.candidates = base_;
  out.placed.fill(0);
  out.placements = 0;
  out.contradiction = false;
  out.emptyCell = out.emptyUnit = -1;
  out.missingDigit = 0;
  // A local copy, so that Run leaves the shared per-unit masks untouched.
  std::array<Mask, kUnitCount> needed = needed_;
  auto& cand = out.candidates;
  // Placements waiting to be made.
  // Between two scans of the units the queue takes at most one entry per unit and digit
  // plus those of the naked singles, well under its size.
  constexpr int kQueue = 1024;
  std::array<std::uint8_t, kQueue> queuedCell{};
  std::array<std::uint8_t, kQueue> queuedDigit{};
  int head = 0, tail = 0;
  const auto push = [&](int k, int d) {
    queuedCell[tail] = static_cast<std::uint8_t>(k);
    queuedDigit[tail] = static_cast<std::uint8_t>(d);
    tail = (tail + 1) % kQueue;
  };
  const auto fail = [&](int cell) {
    out.contradiction = true;
    out.emptyCell = cell;
  };
  // Units whose candidates changed since they were last scanned for hidden singles: the grid
  // itself has none before the first change, except for Settle, which looks at every unit.
  std::uint32_t dirty = count == 1 ? 0 : (1u << kUnitCount) - 1;
  const auto touch = [&](int k) {
    for (int kind = 0; kind < 3; ++kind) dirty |= 1u << kUnitTables.ofCell[k][kind];
  };
  for (int i = 0; i < count; ++i) push(first[i][0], first[i][1]);
  while (!out.contradiction) {
    while (head != tail && !out.contradiction) {
      const int k = queuedCell[head];
      const int d = queuedDigit[head];
      head = (head + 1) % kQueue;
      // The same placement can be queued twice, for example as a naked and as a hidden single; the
      // repeat is skipped.
      if (out.placed[k] == d) continue;
      // Another digit is already placed here, or d has already left the cell.
      if (out.placed[k] != 0 || !Holds(cand[k], d)) {
        fail(k);
        break;
      }
      out.placed[k] = static_cast<std::uint8_t>(d);
      cand[k] = DigitBit(d);
      ++out.placements;
      touch(k);
      for (int kind = 0; kind < 3; ++kind)
        needed[kUnitTables.ofCell[k][kind]] &= static_cast<Mask>(~DigitBit(d));
      for (int q : kPeers.list[k]) {
        if (!Holds(cand[q], d)) continue;
        // A placed cell holds only its own digit, so holding d here means a peer already has d.
        if (out.placed[q] != 0) {
          fail(q);
          break;
        }
        cand[q] &= static_cast<Mask>(~DigitBit(d));
        touch(q);
        if (cand[q] == 0) {
          fail(q);
          break;
        }
        // With chainsOnly, a cell left with one candidate is queued only if it had two candidates
        // in the base grid.
        if (BitCount(cand[q]) == 1 && (!chainsOnly_ || BitCount(base_[q]) == 2)) {
          push(q, LowestDigit(cand[q]));
        }
      }
    }
    if (out.contradiction) break;
    // Hidden singles, and digits a unit needs but has no place for.
    for (; dirty != 0 && !out.contradiction; dirty &= dirty - 1) {
      const int u = std::countr_zero(dirty);
      if (needed[u] == 0) continue;
      Mask once = 0, twice = 0;
      for (int k : Unit(u).cells) {
        // Only unplaced cells count as places, so once is the set of digits that still have
        // somewhere to go.
        if (out.placed[k] != 0) continue;
        twice |= once & cand[k];
        once |= cand[k];
      }
      const Mask missing = static_cast<Mask>(needed[u] & ~once);
      if (missing != 0) {
        out.contradiction = true;
        out.emptyUnit = u;
        out.missingDigit = LowestDigit(missing);
        break;
      }
      // Needed digits with exactly one unplaced place that are allowed as hidden singles; the loop
      // below queues that one cell.
      for (Mask single = static_cast<Mask>(needed[u] & once & ~twice & hiddenSingles_[u]);
           single != 0; single &= static_cast<Mask>(single - 1)) {
        const int d = LowestDigit(single);
        for (int k : Unit(u).cells) {
          if (out.placed[k] == 0 && Holds(cand[k], d)) push(k, d);
        }
      }
    }
    // When the scan queued nothing, nothing more follows.
    if (head == tail) break;
  }
}

}  // namespace vexlo::hints
