// The rows of many saves, read on worker threads (BackgroundItems): each
// worker takes the next save not yet begun, reads its facts into a row
// (SummarizeSave) and hands the row on. At most one save per worker is in
// memory at a time. Whatever reading a save throws gives its row, with the
// reason in the error column, and the table goes on.
#pragma once

#include <atomic>
#include <cstddef>
#include <filesystem>
#include <functional>
#include <map>
#include <mutex>
#include <vector>

#include "games/SaveRows.h"
#include "games/Workers.h"

namespace tolvane {

class SaveTableRun {
 public:
  // Receives the row of paths[index]. Runs on a worker thread, one call at
  // a time (where no thread can start, on the thread that constructs the
  // run, before the constructor returns); it must not cancel or wait for
  // its own run.
  using Deliver = std::function<void(size_t index, SaveRow row)>;
  // Runs once, after the last row (or once a cancelled run has stopped), on
  // the last worker thread to end; in the constructor when there is no save
  // to read, or when no thread could start and the constructor read them
  // all itself.
  using Finished = std::function<void()>;
  // Reads one save's row in place of SummarizeSave (tests: a row that
  // throws, or that waits).
  using Summarize = std::function<SaveRow(const std::filesystem::path& path, const CalculatorSettings& settings,
                                          SaveBuffers& buffers, const KeepOf& keep)>;

  enum class Order {
    Input,      // rows in the order of the paths (a row waits for those before it)
    Completion  // each row as soon as it is ready
  };
  struct Options {
    unsigned threads = 0;  // workers; 0: one per core (never more than there are saves)
    Order order = Order::Input;
    bool background = false;  // the workers give way to the other threads of the program
    KeepOf keep;              // what each row keeps of its save (SaveRow::keep); null: nothing
    Summarize summarize;      // null: SummarizeSave
  };

  // Starts reading `paths`, every save scored with `settings`. A thread
  // that cannot start means fewer workers; with none at all the
  // constructor reads every save itself before it returns.
  SaveTableRun(std::vector<std::filesystem::path> paths, const CalculatorSettings& settings, const Options& options,
               Deliver deliver, Finished finished = {});
  // Cancels the run and waits for its workers.
  ~SaveTableRun();
  SaveTableRun(const SaveTableRun&) = delete;
  SaveTableRun& operator=(const SaveTableRun&) = delete;

  // No save begins any more and no row is delivered once Cancel returns;
  // the loads under way end in the background (Finished then runs).
  void Cancel();
  // Waits until every row is delivered (or the run is cancelled) and
  // Finished has run.
  void Wait();

  size_t Total() const { return paths_.size(); }
  // Saves read so far, whether their rows were delivered yet or not.
  size_t Done() const { return done_; }

  // The workers a run starts for threads = 0.
  static unsigned AllCores();

 private:
  void ReadRow(size_t index, unsigned worker);
  void DeliverRow(size_t index, SaveRow row);

  const std::vector<std::filesystem::path> paths_;
  const CalculatorSettings settings_;
  const Options options_;
  const Deliver deliver_;
  std::vector<SaveBuffers> buffers_;  // per worker: the file's and the image's, passed from save to save
  std::atomic<size_t> done_{0};
  std::mutex deliverMutex_;         // held while a row is delivered
  std::map<size_t, SaveRow> held_;  // rows ready before those that come before them
  size_t nextToDeliver_ = 0;
  bool cancelled_ = false;   // guarded by deliverMutex_
  BackgroundItems workers_;  // last: its threads end before the members above go
};

}  // namespace tolvane
