// ParallelMapInOrder: every item computed once, results taken in item order even when later
// items finish first, and one job keeps everything on the calling thread.
#include "cli/parallel_map.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

namespace vexlo::cli {
namespace {

TEST(ParallelMap, EmitsInItemOrderWhileLaterItemsFinishFirst) {
  constexpr std::size_t kCount = 200;
  constexpr unsigned kJobs = 4;
  std::vector<std::atomic<int>> computed(kCount);
  std::vector<unsigned> workerOf(kCount, kJobs);
  std::atomic<int> doneCount{0};
  std::vector<std::size_t> emitted;
  int laterItemsDoneBeforeFirst = 0;
  ParallelMapInOrder(
      kCount, kJobs,
      [&](std::size_t i, unsigned worker) {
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
      [&](std::size_t i) {
        EXPECT_EQ(computed[i], 1) << "item " << i << " taken before it was computed";
        emitted.push_back(i);
      });
  EXPECT_GE(laterItemsDoneBeforeFirst, 5);
  ASSERT_EQ(emitted.size(), kCount);
  for (std::size_t i = 0; i < kCount; ++i) {
    EXPECT_EQ(emitted[i], i);
    EXPECT_EQ(computed[i], 1) << "item " << i;
    EXPECT_LT(workerOf[i], kJobs) << "item " << i;
  }
}

TEST(ParallelMap, OneJobAlternatesWorkAndEmitOnTheCallingThread) {
  const auto caller = std::this_thread::get_id();
  std::string trace;
  ParallelMapInOrder(
      3, 1,
      [&](std::size_t i, unsigned worker) {
        EXPECT_EQ(std::this_thread::get_id(), caller);
        trace += "w" + std::to_string(i) + std::to_string(worker) + " ";
      },
      [&](std::size_t i) { trace += "e" + std::to_string(i) + " "; });
  EXPECT_EQ(trace, "w00 e0 w10 e1 w20 e2 ");
}

TEST(ParallelMap, NoItemsNoCalls) {
  int calls = 0;
  ParallelMapInOrder(
      0, 8, [&](std::size_t, unsigned) { ++calls; }, [&](std::size_t) { ++calls; });
  EXPECT_EQ(calls, 0);
}

}  // namespace
}  // namespace vexlo::cli
