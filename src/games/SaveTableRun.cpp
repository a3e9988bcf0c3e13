/*
 * Reads each path's row on BackgroundItems workers, turns anything a read throws into a failed
 * row, and delivers rows under deliverMutex_. In Input order a row that is ready early waits in
 * held_ until nextToDeliver_ reaches it. Cancel sets cancelled_ under the same mutex, so no row is
 * delivered after it.
 */
#include "games/SaveTableRun.h"

#include <algorithm>
#include <exception>
#include <utility>

namespace tolvane {

unsigned SaveTableRun::AllCores() { return WorkerThreads(0); }

// buffers_ holds one entry per worker that BackgroundItems may number (the same minimum of threads
// and saves), and it is built before workers_ because its threads read it from their start.
SaveTableRun::SaveTableRun(std::vector<std::filesystem::path> paths, const CalculatorSettings& settings,
                           const Options& options, Deliver deliver, Finished finished)
    : paths_(std::move(paths)),
      settings_(settings),
      options_(options),
      deliver_(std::move(deliver)),
      buffers_(std::min<size_t>(WorkerThreads(options.threads), paths_.size())),
      workers_(
          paths_.size(), {.threads = options.threads, .lowPriority = options.background},
          [this](size_t index, unsigned worker) { ReadRow(index, worker); }, std::move(finished)) {}

SaveTableRun::~SaveTableRun() { Cancel(); }

void SaveTableRun::Cancel() {
  // Stopping first keeps new saves from starting; taking the lock then waits out any delivery in
  // progress.
  workers_.RequestStop();
  // A delivery under way ends before Cancel returns; none begins after.
  const std::lock_guard<std::mutex> lock(deliverMutex_);
  cancelled_ = true;
}

void SaveTableRun::Wait() { workers_.Wait(); }

void SaveTableRun::ReadRow(size_t index, unsigned worker) {
  const std::filesystem::path& path = paths_[index];
  SaveRow row;
  try {
    row = options_.summarize ? options_.summarize(path, settings_, buffers_[worker], options_.keep)
                             : SummarizeSave(path, settings_, buffers_[worker], options_.keep);
  } catch (...) {
    row = FailedRow(path, std::current_exception());
  }
  // Counts the save even when its row is dropped after a cancel.
  ++done_;
  DeliverRow(index, std::move(row));
}

void SaveTableRun::DeliverRow(size_t index, SaveRow row) {
  const std::lock_guard<std::mutex> lock(deliverMutex_);
  if (cancelled_) return;
  if (options_.order == Order::Completion) {
    deliver_(index, std::move(row));
    return;
  }
  held_.emplace(index, std::move(row));
  // A Deliver that throws loses its row, not those after it.
  std::exception_ptr failure;
  // Example: rows 2 and 1 are held and row 0 arrives, so 0, 1 and 2 go out in turn.
  while (!held_.empty() && held_.begin()->first == nextToDeliver_) {
    SaveRow next = std::move(held_.begin()->second);
    held_.erase(held_.begin());
    try {
      deliver_(nextToDeliver_++, std::move(next));
    } catch (...) {
      if (!failure) failure = std::current_exception();
    }
  }
  // The first failure is thrown only after the ready rows are drained, and BackgroundItems records
  // it as this item's failure.
  if (failure) std::rethrow_exception(failure);
}

}  // namespace tolvane
