#pragma once
// Work on many independent items spread over several threads, with the results taken in item
// order, so that a command's output does not depend on how many threads computed it.

#include <cstddef>
#include <functional>

namespace vexlo::cli {

// Computes item `index` on thread `worker` (0 .. jobs-1); a worker handles one item at a
// time, so per-worker state indexed by `worker` needs no lock.
using MapWork = std::function<void(std::size_t index, unsigned worker)>;
// Takes the result of item `index` on the calling thread.
using MapEmit = std::function<void(std::size_t index)>;

// Runs `work` for the items 0 .. count-1 on up to `jobs` threads and `emit` for each item on
// the calling thread, in index order, as soon as that item and all before it are done.
// Workers run at most a bounded number of items ahead of `emit`, so results waiting for a
// slow item do not pile up. With one job everything runs on the calling thread, work then
// emit, item after item.
void ParallelMapInOrder(std::size_t count, unsigned jobs, const MapWork& work, const MapEmit& emit);

}  // namespace vexlo::cli
