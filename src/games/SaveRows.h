// One save's row of the table of many saves, read from its file: the
// analysis gives the save's facts, and the row and the lineage take them.
// Nothing of a form is built for it.
#pragma once

#include <exception>
#include <filesystem>
#include <functional>
#include <memory>

#include "analysis/SaveAnalyse.h"
#include "games/SaveTable.h"

namespace tolvane {

// What a reader wants kept of a save beside its row (SaveRow::keep), taken
// from its analysis; `path` is the save's file.
using KeepOf =
    std::function<std::shared_ptr<const SaveKeep>(const Analysis& analysis, const std::filesystem::path& path)>;

// Reads the save at `path`, scored with `settings`, and returns its row; its
// analysis is gone afterwards. A save that cannot be loaded gives a row with
// its reason in the error column (so do the messages of its calculators).
// Nothing thrown comes out. Safe to run on several threads at once.
SaveRow SummarizeSave(const std::filesystem::path& path, const CalculatorSettings& settings);
// The same, reading into a worker's own buffers (kept from save to save),
// with the session scan on the calling thread; with `keep` the row also
// keeps what it gives.
SaveRow SummarizeSave(const std::filesystem::path& path, const CalculatorSettings& settings, SaveBuffers& buffers,
                      const KeepOf& keep = {});

// The row of a save whose reading threw `failure`: the file's name and date,
// and in the error column the reason (a SaveError's without the file's name,
// which the row shows beside it).
SaveRow FailedRow(const std::filesystem::path& path, const std::exception_ptr& failure);

}  // namespace tolvane
