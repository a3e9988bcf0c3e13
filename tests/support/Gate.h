// A gate for tests that hold work on other threads: workers arrive and wait
// until the test opens it; the test waits until enough have arrived.
//
// A mutex and a condition variable rather than std::latch and
// std::atomic::wait: MinGW's libstdc++ 12 implements those without a futex
// and can miss a wake-up, so a test would hang now and then under Wine.
#pragma once

#include <condition_variable>
#include <mutex>

namespace tolvane::testing {

class Gate {
 public:
  // A worker's part: counts itself in, then waits until the gate opens.
  void ArriveAndWait() {
    std::unique_lock<std::mutex> lock(mutex_);
    ++arrived_;
    changed_.notify_all();
    changed_.wait(lock, [this] { return open_; });
  }
  // The test's part: waits until `count` workers have arrived.
  void WaitForArrivals(int count) {
    std::unique_lock<std::mutex> lock(mutex_);
    changed_.wait(lock, [&] { return arrived_ >= count; });
  }
  void Open() {
    const std::lock_guard<std::mutex> lock(mutex_);
    open_ = true;
    changed_.notify_all();
  }
  int Arrived() {
    const std::lock_guard<std::mutex> lock(mutex_);
    return arrived_;
  }

 private:
  std::mutex mutex_;
  std::condition_variable changed_;
  int arrived_ = 0;
  bool open_ = false;
};

}  // namespace tolvane::testing
