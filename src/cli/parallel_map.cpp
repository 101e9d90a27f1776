#include "cli/parallel_map.h"

#include <algorithm>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

namespace vexlo::cli {
namespace {

// How many items per worker may be finished but not yet emitted.
constexpr std::size_t kAheadPerWorker = 16;

}  // namespace

void ParallelMapInOrder(std::size_t count, unsigned jobs, const MapWork& work,
                        const MapEmit& emit) {
  const auto workers = static_cast<unsigned>(std::min<std::size_t>(std::max(jobs, 1u), count));
  if (workers <= 1) {
    for (std::size_t i = 0; i < count; ++i) {
      work(i, 0);
      emit(i);
    }
    return;
  }
  std::mutex mutex;
  std::condition_variable changed;
  // Guarded by `mutex`: which items are done, the next item to hand out, the items emitted.
  std::vector<char> done(count, 0);
  std::size_t next = 0;
  std::size_t emitted = 0;
  const std::size_t ahead = kAheadPerWorker * workers;

  auto runWorker = [&](unsigned worker) {
    std::unique_lock lock(mutex);
    for (;;) {
      changed.wait(lock, [&] { return next >= count || next < emitted + ahead; });
      if (next >= count) return;
      const std::size_t item = next++;
      lock.unlock();
      work(item, worker);
      lock.lock();
      done[item] = 1;
      changed.notify_all();
    }
  };
  std::vector<std::jthread> threads;
  threads.reserve(workers);
  for (unsigned w = 0; w < workers; ++w) threads.emplace_back(runWorker, w);

  for (std::size_t i = 0; i < count; ++i) {
    {
      std::unique_lock lock(mutex);
      changed.wait(lock, [&] { return done[i] != 0; });
    }
    emit(i);
    {
      const std::lock_guard lock(mutex);
      ++emitted;
    }
    changed.notify_all();
  }
}

}  // namespace vexlo::cli
