/*
 * Reads one save file into its table row: its analysis gives the facts, and the facts and lineage
 * give the row. An exception thrown during the reading becomes a row whose error column holds the
 * reason. Both the successful and the failed path end by writing the file's name and date, so
 * every row shows which file it came from.
 */
#include "games/SaveRows.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <new>

#include "analysis/SaveFacts.h"
#include "games/SaveFolder.h"
#include "games/Workers.h"
#include "save/SaveError.h"

namespace tolvane {

namespace {

// The file's columns of a row: its name and date.
void NameTheFile(SaveRow& row, const std::filesystem::path& path) {
  row.cells[kFileNameColumn] = PathText(path.filename());
  FileTime fileTime = FileTimeOf(path);
  row.cells[kFileDateColumn] = std::move(fileTime.text);
  row.values[kFileDateColumn] = fileTime.seconds;
}

}  // namespace

SaveRow SummarizeSave(const std::filesystem::path& path, const CalculatorSettings& settings) {
  SaveBuffers buffers;
  // The buffers are made for this one call, so concurrent calls share none.
  return SummarizeSave(path, settings, buffers);
}

SaveRow SummarizeSave(const std::filesystem::path& path, const CalculatorSettings& settings, SaveBuffers& buffers,
                      const KeepOf& keep) {
  SaveRow row;
  try {
    const Analysis analysis = AnalyseSave(PathText(path), settings.scoreFactors, buffers, SessionScanThread::Same);
    const SaveFacts facts = FactsOf(analysis, settings);
    row = RowOfFacts(facts, LineageOf(analysis, facts));
    // The calculators' messages, joined by "; ", fill the error column even for a save that
    // loaded; the column stays empty when there are none.
    row.cells[kErrorColumn] = fmt::format("{}", fmt::join(facts.messages, "; "));
    if (keep) row.keep = keep(analysis, path);
  } catch (...) {
    // This includes an exception thrown by keep, which also gives a failed row.
    return FailedRow(path, std::current_exception());
  }
  NameTheFile(row, path);
  return row;
}

SaveRow FailedRow(const std::filesystem::path& path, const std::exception_ptr& failure) {
  SaveRow row;
  try {
    // Rethrowing sorts the failure by type: a SaveError gives its own reason, running out of
    // memory gives a fixed text, and anything else gives FailureText's.
    std::rethrow_exception(failure);
  } catch (const SaveError& e) {
    row.cells[kErrorColumn] = e.Reason();
  } catch (const std::bad_alloc&) {
    row.cells[kErrorColumn] = "There is not enough memory to read this save.";
  } catch (...) {
    row.cells[kErrorColumn] = FailureText(std::current_exception());
  }
  NameTheFile(row, path);
  return row;
}

}  // namespace tolvane
