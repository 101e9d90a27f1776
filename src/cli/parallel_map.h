#pragma once
// Work on a stream of independent items spread over several threads, with the results taken
// in item order, so that a command's output does not depend on how many threads computed it,
// and each result goes out as soon as it and all before it are done: a command can sit in a
// pipeline and answer each line as it comes.

#include <cstddef>
#include <functional>

namespace vexlo::cli {

// The caller keeps the items in a ring of MapWindow(jobs) slots: item k lives in slot
// k % MapWindow(jobs) from its read until its emit, and the slot is reused only after that.
// Reads the next item into `slot`; false at the end of the input (no item read).
using MapRead = std::function<bool(std::size_t slot)>;
// Computes the item in `slot` on thread `worker` (0 .. jobs-1); a worker handles one item at
// a time, so per-worker state indexed by `worker` needs no lock.
using MapWork = std::function<void(std::size_t slot, unsigned worker)>;
// Takes the result of the item in `slot` on the calling thread.
using MapEmit = std::function<void(std::size_t slot)>;
// Called on the calling thread whenever it is about to wait for an item (to flush the output
// written so far, so that a reader at the other end of a pipe gets it now).
using MapIdle = std::function<void()>;

// How many items may be read but not yet emitted: the number of slots.
std::size_t MapWindow(unsigned jobs);

// Reads items with `read` (one at a time, on one thread) until it returns false, runs `work`
// on each on up to `jobs` threads and `emit` for each on the calling thread, in read order.
// Reading stays at most MapWindow(jobs) items ahead of emitting, so a long input never piles up
// in memory. With one job everything runs on the calling thread: idle, read, work, emit, item
// after item.
void StreamMapInOrder(
    unsigned jobs, const MapRead& read, const MapWork& work, const MapEmit& emit,
    const MapIdle& idle = [] {});

}  // namespace vexlo::cli
