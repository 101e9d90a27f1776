// StreamMapInOrder: every item computed once, results taken in read order even when later
// items finish first, reading never more than the window ahead of emitting, and one job
// keeping everything on the calling thread.
#include "cli/parallel_map.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

namespace vexlo::cli {
namespace {

TEST(ParallelMap, EmitsInReadOrderWhileLaterItemsFinishFirst) {
  constexpr std::size_t kCount = 200;
  constexpr unsigned kJobs = 4;
  const std::size_t window = MapWindow(kJobs);
  std::vector<std::size_t> itemIn(window);  // the item each slot holds
  std::size_t read = 0;
  std::size_t emittedCount = 0;  // read by the reader: guarded by the map's own ordering
  std::atomic<std::size_t> published{0};
  std::size_t mostAhead = 0;
  std::vector<std::atomic<int>> computed(kCount);
  std::vector<unsigned> workerOf(kCount, kJobs);
  std::atomic<int> doneCount{0};
  std::vector<std::size_t> emitted;
  int laterItemsDoneBeforeFirst = 0;
  StreamMapInOrder(
      kJobs,
      [&](std::size_t slot) {
        if (read == kCount) return false;
        mostAhead = std::max(mostAhead, read - published.load());
        itemIn[slot] = read++;
        return true;
      },
      [&](std::size_t slot, unsigned worker) {
        const std::size_t i = itemIn[slot];
        if (i == 0) {
          // Hold the first item until other workers have finished a few later ones.
          const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
          while (doneCount < 5 && std::chrono::steady_clock::now() < deadline) {
            std::this_thread::yield();
          }
          laterItemsDoneBeforeFirst = doneCount;
        }
        ++computed[i];
        workerOf[i] = worker;
        ++doneCount;
      },
      [&](std::size_t slot) {
        const std::size_t i = itemIn[slot];
        EXPECT_EQ(computed[i], 1) << "item " << i << " taken before it was computed";
        emitted.push_back(i);
        published = ++emittedCount;
      });
  EXPECT_GE(laterItemsDoneBeforeFirst, 5);
  EXPECT_LT(mostAhead, window) << "read further ahead than the window";
  ASSERT_EQ(emitted.size(), kCount);
  for (std::size_t i = 0; i < kCount; ++i) {
    EXPECT_EQ(emitted[i], i);
    EXPECT_EQ(computed[i], 1) << "item " << i;
    EXPECT_LT(workerOf[i], kJobs) << "item " << i;
  }
}

TEST(ParallelMap, OneJobAlternatesOnTheCallingThread) {
  const auto caller = std::this_thread::get_id();
  std::string trace;
  int left = 3;
  StreamMapInOrder(
      1,
      [&](std::size_t slot) {
        EXPECT_EQ(std::this_thread::get_id(), caller);
        trace += "r" + std::to_string(slot) + " ";
        return left-- > 0;
      },
      [&](std::size_t, unsigned worker) {
        EXPECT_EQ(std::this_thread::get_id(), caller);
        trace += "w" + std::to_string(worker) + " ";
      },
      [&](std::size_t) { trace += "e "; }, [&] { trace += "i "; });
  EXPECT_EQ(trace, "i r0 w0 e i r0 w0 e i r0 w0 e i r0 ");
}

TEST(ParallelMap, NoItemsNoCalls) {
  int calls = 0;
  StreamMapInOrder(
      8, [](std::size_t) { return false; }, [&](std::size_t, unsigned) { ++calls; },
      [&](std::size_t) { ++calls; });
  EXPECT_EQ(calls, 0);
}

}  // namespace
}  // namespace vexlo::cli
