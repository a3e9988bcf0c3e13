// The worker helper: every item runs once on as many threads as can start
// (the calling thread alone when none can), what an item throws stays with
// that item, and a stop request lets no further item begin.
#include <gtest/gtest.h>

#include <atomic>
#include <new>
#include <set>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "Gate.h"
#include "games/Workers.h"

namespace tolvane::form::testing {
namespace {

// Items that count their runs and note the workers that ran them.
struct Tally {
  explicit Tally(size_t n) : runs(n) {}
  std::vector<std::atomic<int>> runs;
  std::atomic<unsigned> highestWorker{0};
  std::atomic<bool> twoAtOnce{false};  // one worker number on two items at once
  std::vector<std::atomic<int>> busy = std::vector<std::atomic<int>>(64);

  ItemWork Work() {
    return [this](size_t item, unsigned worker) {
      if (busy[worker]++ > 0) twoAtOnce = true;
      ++runs[item];
      unsigned seen = highestWorker;
      while (worker > seen && !highestWorker.compare_exchange_weak(seen, worker)) {
      }
      --busy[worker];
    };
  }
  bool EachOnce() const {
    for (const auto& r : runs)
      if (r != 1) return false;
    return true;
  }
};

TEST(Workers, EveryItemRunsOnceOnTheThreadsThatCanStart) {
  const struct {
    size_t items;
    unsigned threads;
    int threadStarts;  // -1: no limit
    unsigned mostWorkers;
  } kCases[] = {
      {0, 4, -1, 0},    // nothing to do
      {1, 4, -1, 1},    // never more workers than items
      {100, 1, -1, 1},  // the calling thread alone
      {100, 3, -1, 3},  // three workers
      {100, 4, 0, 1},   // no thread starts: the calling thread does it all
      {100, 4, 1, 2},   // one does: two workers
      {2, 0, -1, 2},    // one per core, never more than there are items
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(std::to_string(c.items) + " items, " + std::to_string(c.threads) + " threads, " +
                 std::to_string(c.threadStarts) + " starts");
    const ThreadStartLimit limit(c.threadStarts);
    Tally tally(c.items);
    const ItemFailures failures = ForEachItem(c.items, c.threads, {}, tally.Work());
    EXPECT_EQ(failures.size(), c.items);
    EXPECT_TRUE(tally.EachOnce());
    EXPECT_FALSE(tally.twoAtOnce);
    if (c.items > 0) {
      EXPECT_LT(tally.highestWorker, std::min(c.mostWorkers, WorkerThreads(c.threads)));
    }
  }
}

TEST(Workers, InTheBackgroundWithoutAnyThreadTheConstructorRunsTheItems) {
  for (const int starts : {0, 1, -1}) {
    SCOPED_TRACE(starts);
    const ThreadStartLimit limit(starts);
    Tally tally(50);
    std::atomic<int> finished{0};
    std::thread::id finishedOn;
    {
      BackgroundItems items(50, {.threads = 3}, tally.Work(), [&] {
        finishedOn = std::this_thread::get_id();
        ++finished;
      });
      EXPECT_LE(items.Threads(), starts < 0 ? 3u : unsigned(starts));
      if (items.Threads() == 0) {
        // Done before the constructor returned, Finished too.
        EXPECT_TRUE(tally.EachOnce());
        EXPECT_EQ(finished, 1);
        EXPECT_EQ(finishedOn, std::this_thread::get_id());
      }
      items.Wait();
      EXPECT_TRUE(tally.EachOnce());
      EXPECT_EQ(finished, 1);
    }
    EXPECT_EQ(finished, 1);
  }
  // Nothing to do: Finished at once.
  bool finished = false;
  const BackgroundItems none(
      0, {}, [](size_t, unsigned) {}, [&] { finished = true; });
  EXPECT_TRUE(finished);
  none.Wait();
}

TEST(Workers, WhatAnItemThrowsStaysWithThatItem) {
  const auto work = [](size_t item, unsigned) {
    if (item == 3) throw std::runtime_error("item 3 failed");
    if (item == 5) throw 5;  // not even a standard exception
    if (item == 8) throw std::bad_alloc();
  };
  const auto check = [](const ItemFailures& failures) {
    ASSERT_EQ(failures.size(), 10u);
    for (size_t i = 0; i < failures.size(); ++i)
      if (i != 3 && i != 5 && i != 8) {
        EXPECT_FALSE(failures[i]) << i;
      }
    EXPECT_EQ(FailureText(failures[3]), "item 3 failed");
    EXPECT_EQ(FailureText(failures[5]), "An unexpected error occurred.");
    EXPECT_EQ(FailureText(failures[8]), "There is not enough memory.");
  };
  for (const unsigned threads : {1u, 3u}) {
    SCOPED_TRACE(threads);
    check(ForEachItem(10, threads, {}, work));
    const BackgroundItems items(10, {.threads = threads}, work, [] { throw std::logic_error("Finished threw"); });
    items.Wait();
    check(items.Failures());
  }
}

TEST(Workers, NoItemBeginsOnceAStopIsRequested) {
  // On one thread the item that asks for the stop is the last.
  std::stop_source stop;
  std::atomic<size_t> ran{0};
  ForEachItem(100, 1, stop.get_token(), [&](size_t item, unsigned) {
    ++ran;
    if (item == 4) stop.request_stop();
  });
  EXPECT_EQ(ran, 5u);

  // In the background: two items under way while the stop is requested end,
  // no other begins. (Without threads the constructor would wait on itself.)
  if (!BuildStartsThreads()) GTEST_SKIP() << "this build starts no thread";
  tolvane::testing::Gate gate;
  std::atomic<bool> finished{false};
  BackgroundItems items(
      100, {.threads = 2}, [&](size_t, unsigned) { gate.ArriveAndWait(); }, [&] { finished = true; });
  gate.WaitForArrivals(2);
  items.RequestStop();
  EXPECT_TRUE(items.StopToken().stop_requested());
  gate.Open();
  items.Wait();
  EXPECT_TRUE(finished);
  EXPECT_EQ(gate.Arrived(), 2);
}

}  // namespace
}  // namespace tolvane::form::testing
