// The rows of the Saves page on their way from the reading's worker threads
// to the form's thread, taken a batch at a time: the first row after a take
// asks for one call to take them, and every row that arrives before that
// call comes along, so that a fast reading costs the form's thread one
// refresh per batch, not one per row. Rows that arrive after Stop are
// dropped.
#pragma once

#include <filesystem>
#include <mutex>
#include <utility>
#include <vector>

#include "games/SaveTable.h"

namespace tolvane {

class RowInbox {
 public:
  using Rows = std::vector<std::pair<std::filesystem::path, SaveRow>>;

  // On a worker thread: adds a row. True when the form's thread must be
  // asked to take the rows (no take is on its way yet).
  bool Add(std::filesystem::path save, SaveRow row) {
    const std::lock_guard<std::mutex> lock(mutex_);
    if (stopped_) return false;
    rows_.emplace_back(std::move(save), std::move(row));
    if (asked_) return false;
    asked_ = true;
    return true;
  }
  // On the form's thread: the rows that arrived since the last take (none
  // once stopped); the next row asks again.
  Rows Take() {
    const std::lock_guard<std::mutex> lock(mutex_);
    asked_ = false;
    Rows rows;
    if (!stopped_) rows.swap(rows_);
    return rows;
  }
  // The reading was stopped: no row is taken any more.
  void Stop() {
    const std::lock_guard<std::mutex> lock(mutex_);
    stopped_ = true;
    rows_.clear();
  }

 private:
  std::mutex mutex_;
  Rows rows_;
  bool asked_ = false;
  bool stopped_ = false;
};

}  // namespace tolvane
