// Items of work spread over threads, without a toolkit: the table of many
// saves reads its rows on it, the timelapse draws and compresses its frames
// on it, and the window's jobs may run on it. What it promises:
//
// - A thread that cannot start means fewer threads, down to the calling
//   thread alone: a system out of threads, or a build without any
//   (TOLVANE_NO_THREADS), still does all the work, never waits for a thread
//   that is not there and never ends the program.
// - Nothing an item's work throws leaves its thread: the exception is kept
//   as that item's failure, and the other items go on.
// - A stop request is honoured between items: once it is made no item
//   begins; the items under way end (a long item may watch the stop token).
#pragma once

#include <cstddef>
#include <exception>
#include <functional>
#include <memory>
#include <stop_token>
#include <string>
#include <vector>

namespace tolvane {

// The work of one item. `worker` numbers the thread it runs on, from 0 to
// the number of threads - 1, so that each thread may keep its own state
// (buffers, painters) in a vector; one worker runs one item at a time.
using ItemWork = std::function<void(size_t item, unsigned worker)>;

// Per item, what its work threw, or null.
using ItemFailures = std::vector<std::exception_ptr>;

// The threads to use when `asked` for: `asked` itself, or one per core for 0.
unsigned WorkerThreads(unsigned asked);

// Whether this build starts threads at all (not with TOLVANE_NO_THREADS).
bool BuildStartsThreads();

// Runs work(item, worker) for every item in [0, n) on the calling thread
// (worker 0) and up to threads - 1 threads started for the call (threads: 0
// for WorkerThreads(0), never more than n), each taking the next item not
// yet begun. Returns once every item has ended or, after a stop request,
// has been passed over; the threads it started have ended by then.
ItemFailures ForEachItem(size_t n, unsigned threads, std::stop_token stop, const ItemWork& work);

// The same in the background: the items run on threads of their own while
// the caller goes on. When no thread can start at all, the constructor runs
// every item itself before it returns.
class BackgroundItems {
 public:
  struct Options {
    unsigned threads = 0;      // 0: WorkerThreads(0); never more than there are items
    bool lowPriority = false;  // the workers give way to the program's other threads
  };
  // Runs once, after the last item has ended or been passed over, on the
  // thread that ends last: a worker's, or the constructor's when the
  // workers ended before it returned (or none could start, or there is no
  // item at all). It must not wait for its own run or destroy it.
  using Finished = std::function<void()>;

  BackgroundItems(size_t n, const Options& options, ItemWork work, Finished finished = {});
  // Requests a stop and waits for the threads.
  ~BackgroundItems();
  BackgroundItems(const BackgroundItems&) = delete;
  BackgroundItems& operator=(const BackgroundItems&) = delete;

  // No item begins once this returns; the items under way end in the
  // background (Finished then runs).
  void RequestStop();
  std::stop_token StopToken() const;
  // Waits until every item has ended or been passed over and Finished has
  // run.
  void Wait() const;
  // The threads that run the items: 0 when the constructor ran them itself.
  unsigned Threads() const;
  // What the items threw; complete once Wait has returned.
  const ItemFailures& Failures() const;

 private:
  struct Run;
  std::unique_ptr<Run> run_;
};

// The text an exception gives a user: its own message for a standard
// exception, "not enough memory" for a failed allocation, and a general
// message for anything else; empty for no exception.
std::string FailureText(const std::exception_ptr& failure);

// For tests: while one lives, at most `starts` more threads start, and every
// start after them fails as when the system has no thread left.
class ThreadStartLimit {
 public:
  explicit ThreadStartLimit(int starts);
  ~ThreadStartLimit();
  ThreadStartLimit(const ThreadStartLimit&) = delete;
  ThreadStartLimit& operator=(const ThreadStartLimit&) = delete;

 private:
  int before_;
};

}  // namespace tolvane
