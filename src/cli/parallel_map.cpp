#include "cli/parallel_map.h"

#include <algorithm>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

namespace vexlo::cli {
namespace {

// How many items per worker may be read but not yet emitted.
constexpr std::size_t kAheadPerWorker = 16;

// The items between reading and emitting. Item k is in slot k % window.
class Pipeline {
 public:
  explicit Pipeline(std::size_t window) : window_(window), done_(window, 0) {}

  // The reader: reads until `read` says the input has ended.
  void ReadAll(const MapRead& read) {
    for (std::size_t item = 0;; ++item) {
      {
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [&] { return item < emitted_ + window_; });
      }
      const std::size_t slot = item % window_;
      const bool more = read(slot);
      const std::lock_guard lock(mutex_);
      if (more) {
        done_[slot] = 0;
        read_ = item + 1;
      } else {
        ended_ = true;
      }
      changed_.notify_all();
      if (!more) return;
    }
  }

  void Work(const MapWork& work, unsigned worker) {
    std::unique_lock lock(mutex_);
    for (;;) {
      changed_.wait(lock, [&] { return claimed_ < read_ || ended_; });
      if (claimed_ >= read_) return;  // ended, and every item taken
      const std::size_t slot = claimed_++ % window_;
      lock.unlock();
      work(slot, worker);
      lock.lock();
      done_[slot] = 1;
      changed_.notify_all();
    }
  }

  void EmitAll(const MapEmit& emit, const MapIdle& idle) {
    for (std::size_t item = 0;; ++item) {
      const std::size_t slot = item % window_;
      {
        std::unique_lock lock(mutex_);
        auto ready = [&] { return (item < read_ && done_[slot]) || (ended_ && item >= read_); };
        if (!ready()) {
          lock.unlock();
          idle();
          lock.lock();
          changed_.wait(lock, ready);
        }
        if (item >= read_) return;
      }
      emit(slot);
      const std::lock_guard lock(mutex_);
      emitted_ = item + 1;
      changed_.notify_all();
    }
  }

 private:
  const std::size_t window_;
  std::mutex mutex_;
  std::condition_variable changed_;
  // Guarded by mutex_: items read, handed to a worker and emitted; which slots are done.
  std::size_t read_ = 0;
  std::size_t claimed_ = 0;
  std::size_t emitted_ = 0;
  bool ended_ = false;
  std::vector<char> done_;
};

}  // namespace

std::size_t MapWindow(unsigned jobs) { return jobs <= 1 ? 1 : kAheadPerWorker * jobs; }

void StreamMapInOrder(unsigned jobs, const MapRead& read, const MapWork& work, const MapEmit& emit,
                      const MapIdle& idle) {
  if (jobs <= 1) {
    for (idle(); read(0); idle()) {
      work(0, 0);
      emit(0);
    }
    return;
  }
  Pipeline pipeline(MapWindow(jobs));
  std::vector<std::jthread> threads;
  threads.reserve(jobs + 1);
  // A thread of its own for reading: waiting for the next line must not hold back the
  // answers to the lines before it.
  threads.emplace_back([&] { pipeline.ReadAll(read); });
  for (unsigned w = 0; w < jobs; ++w) threads.emplace_back([&, w] { pipeline.Work(work, w); });
  pipeline.EmitAll(emit, idle);
}

}  // namespace vexlo::cli
