#include "games/Workers.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <mutex>
#include <new>
#include <utility>

#include "save/Platform.h"

#ifndef TOLVANE_NO_THREADS
#include <system_error>
#include <thread>
#endif

namespace tolvane {

namespace {

// The thread starts still allowed while a ThreadStartLimit lives; negative:
// no limit.
std::atomic<int> startsLeft{-1};

#ifdef TOLVANE_NO_THREADS

// A build without threads: every start fails, the calling thread does it all.
class StartedThreads {
 public:
  template <class Body>
  bool Start(Body&&) {
    return false;
  }
  size_t Started() const { return 0; }
  void JoinAll() {}
};

#else

// Whether one more thread may start under a ThreadStartLimit.
bool MayStart() {
  int left = startsLeft.load();
  while (left >= 0) {
    if (left == 0) return false;
    if (startsLeft.compare_exchange_weak(left, left - 1)) return true;
  }
  return true;
}

// Threads started for some work, each joined before the object goes.
class StartedThreads {
 public:
  StartedThreads() = default;
  ~StartedThreads() { JoinAll(); }
  StartedThreads(const StartedThreads&) = delete;
  StartedThreads& operator=(const StartedThreads&) = delete;

  // Starts `body` on a thread of its own; false when no thread can start.
  template <class Body>
  bool Start(Body&& body) {
    if (!MayStart()) return false;
    try {
      threads_.emplace_back(std::forward<Body>(body));
      return true;
    } catch (const std::system_error&) {
      return false;
    }
  }
  size_t Started() const { return threads_.size(); }
  void JoinAll() {
    for (std::thread& t : threads_)
      if (t.joinable()) t.join();
  }

 private:
  std::vector<std::thread> threads_;
};

#endif

// Takes the next item not yet begun and runs it, until none is left or a
// stop is requested; what an item throws goes into `failures`.
void RunWorker(std::atomic<size_t>& next, size_t n, const std::stop_token& stop, const ItemWork& work,
               ItemFailures& failures, unsigned worker) {
  while (!stop.stop_requested()) {
    const size_t item = next++;
    if (item >= n) return;
    try {
      work(item, worker);
    } catch (...) {
      failures[item] = std::current_exception();  // only this thread writes this item's place
    }
  }
}

}  // namespace

unsigned WorkerThreads(unsigned asked) {
  if (asked > 0) return asked;
#ifdef TOLVANE_NO_THREADS
  return 1;
#else
  return std::max(1u, std::thread::hardware_concurrency());
#endif
}

bool BuildStartsThreads() {
#ifdef TOLVANE_NO_THREADS
  return false;
#else
  return true;
#endif
}

ItemFailures ForEachItem(size_t n, unsigned threads, std::stop_token stop, const ItemWork& work) {
  ItemFailures failures(n);
  const size_t wanted = std::min<size_t>(WorkerThreads(threads), n);
  std::atomic<size_t> next{0};
  StartedThreads helpers;
  for (unsigned worker = 1; worker < wanted; ++worker)
    if (!helpers.Start([&, worker] { RunWorker(next, n, stop, work, failures, worker); })) break;
  RunWorker(next, n, stop, work, failures, 0);
  helpers.JoinAll();
  return failures;
}

// What the threads of a background run share.
struct BackgroundItems::Run {
  size_t n = 0;
  ItemWork work;
  Finished finished;
  bool lowPriority = false;
  std::stop_source stop;
  std::atomic<size_t> next{0};
  ItemFailures failures;
  unsigned threads = 0;

  std::mutex mutex;
  std::condition_variable ended;
  // The workers, and the constructor while it starts them, that have not
  // ended yet; the one that brings it to 0 runs Finished (guarded by mutex).
  size_t running = 1;
  bool over = false;  // Finished has run (guarded by mutex)

  void Worker(unsigned worker) {
    if (lowPriority) platform::LowerThisThreadsPriority();
    RunWorker(next, n, stop.get_token(), work, failures, worker);
    Leave();
  }
  void Leave() {
    {
      const std::lock_guard<std::mutex> lock(mutex);
      if (--running > 0) return;
    }
    if (finished) {
      try {
        finished();
      } catch (...) {
        // Nothing leaves a worker: a Finished that throws has still run.
      }
    }
    const std::lock_guard<std::mutex> lock(mutex);
    over = true;
    ended.notify_all();
  }

  StartedThreads started;
};

BackgroundItems::BackgroundItems(size_t n, const Options& options, ItemWork work, Finished finished)
    : run_(std::make_unique<Run>()) {
  Run& run = *run_;
  run.n = n;
  run.work = std::move(work);
  run.finished = std::move(finished);
  run.lowPriority = options.lowPriority;
  run.failures.resize(n);
  const size_t wanted = std::min<size_t>(WorkerThreads(options.threads), n);
  for (unsigned worker = 0; worker < wanted; ++worker) {
    {
      const std::lock_guard<std::mutex> lock(run.mutex);
      ++run.running;
    }
    if (!run.started.Start([&run, worker] { run.Worker(worker); })) {
      const std::lock_guard<std::mutex> lock(run.mutex);
      --run.running;
      break;
    }
  }
  run.threads = unsigned(run.started.Started());
  // Not one thread: the items run here.
  if (run.threads == 0) RunWorker(run.next, n, run.stop.get_token(), run.work, run.failures, 0);
  run.Leave();
}

BackgroundItems::~BackgroundItems() {
  RequestStop();
  run_->started.JoinAll();
}

void BackgroundItems::RequestStop() { run_->stop.request_stop(); }

std::stop_token BackgroundItems::StopToken() const { return run_->stop.get_token(); }

void BackgroundItems::Wait() const {
  std::unique_lock<std::mutex> lock(run_->mutex);
  run_->ended.wait(lock, [this] { return run_->over; });
}

unsigned BackgroundItems::Threads() const { return run_->threads; }

const ItemFailures& BackgroundItems::Failures() const { return run_->failures; }

std::string FailureText(const std::exception_ptr& failure) {
  if (!failure) return {};
  try {
    std::rethrow_exception(failure);
  } catch (const std::bad_alloc&) {
    return "There is not enough memory.";
  } catch (const std::exception& e) {
    return e.what();
  } catch (...) {
    return "An unexpected error occurred.";
  }
}

ThreadStartLimit::ThreadStartLimit(int starts) : before_(startsLeft.exchange(starts)) {}

ThreadStartLimit::~ThreadStartLimit() { startsLeft = before_; }

}  // namespace tolvane
