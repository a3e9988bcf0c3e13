/*
 * Reads many saves into table rows and prints them. ItemsOf turns each path argument into items: a
 * file, each save a folder lists, or a ready error row for a folder whose listing throws. ReadRows
 * hands only the unready items to a SaveTableRun that reports rows in completion order through a
 * callback. The callback stores each row at its item's index under a mutex, while the calling
 * thread wakes every 200 ms to redraw the progress line until every row has arrived. PrintTable
 * reads the rules before any save, then reads the rows, fills the game and rule columns across all
 * rows, and writes them in the chosen format.
 */
#include "cli/TableReport.h"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <optional>
#include <ostream>
#include <system_error>

#include "form/exports/SaveTableText.h"
#include "form/exports/WorldFrame.h"
#include "games/EventRules.h"
#include "games/Games.h"
#include "games/SaveFolder.h"
#include "games/SaveTableRun.h"
#include "save/SaveError.h"
#include "save/SaveFile.h"
#include "save/Utf8Path.h"

namespace tolvane::report {

namespace {

namespace fs = std::filesystem;

// One row of the table: a save to read, or a folder that could not be
// listed (its row is ready at once).
struct Item {
  fs::path path;
  std::string name;  // the file name column: the name given, or the path within the folder given
  // Set only for a folder whose listing threw; such an item is never handed to the reader.
  std::optional<SaveRow> ready;
};

// A path with "/" between its parts, as UTF-8.
std::string GenericText(const fs::path& path) {
  // Gives "/" between parts on every system; the char8_t text is copied byte for byte into a
  // std::string.
  const std::u8string text = path.generic_u8string();
  return {text.begin(), text.end()};
}

std::vector<Item> ItemsOf(const TableOptions& options, std::ostream& err) {
  std::vector<Item> items;
  for (const std::string& arg : options.paths) {
    const fs::path path = PathFromUtf8(arg);
    std::error_code error;
    // With the error_code overload, a path that does not exist or cannot be looked at counts as a
    // file; reading it then fails into a row with its message instead of throwing here.
    if (!fs::is_directory(path, error)) {
      items.push_back({path, PathText(path.filename())});
      continue;
    }
    try {
      const std::vector<ListedSave> saves = ListSaves(path, options.recursive);
      // An empty folder adds no row, only this note.
      if (saves.empty()) err << "tolvane-report: no saves in \"" << arg << "\"\n";
      for (const ListedSave& save : saves)
        items.push_back({save.path, GenericText(save.path.lexically_relative(path))});
    } catch (const SaveError& e) {
      SaveRow row;
      // The error row's name column is the argument as given, since there is no file within the
      // folder to name.
      row.cells[kFileNameColumn] = arg;
      row.cells[kErrorColumn] = e.what();
      items.push_back({path, arg, std::move(row)});
    }
  }
  return items;
}

// The progress line on a terminal: saves read, of how many, how fast.
class ProgressLine {
 public:
  ProgressLine(std::ostream& err, bool shown, size_t total) : err_(err), shown_(shown), total_(total) {}
  void Show(size_t done) {
    if (!shown_) return;
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
    const std::string text =
        fmt::format("{} of {} saves read, {:.1f} saves/s", done, total_, seconds > 0 ? done / seconds : 0.0);
    // "\r" only moves to the line's start, so spaces blank out a longer earlier text: 30
    // characters followed by 28 gives 2 spaces.
    err_ << "\r" << text << std::string(width_ > text.size() ? width_ - text.size() : 0, ' ') << std::flush;
    width_ = text.size();
  }
  void Clear() {
    // Nothing drawn yet means nothing to erase.
    if (!shown_ || width_ == 0) return;
    err_ << "\r" << std::string(width_, ' ') << "\r" << std::flush;
    width_ = 0;
  }

 private:
  std::ostream& err_;
  const bool shown_;
  const size_t total_;
  const std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
  size_t width_ = 0;
};

// The table in a format.
void WriteTable(TableFormat format, const std::vector<SaveRow>& rows, const std::vector<size_t>& columns,
                std::ostream& out) {
  switch (format) {
    case TableFormat::Text:
    // Html writes the text table here; main refuses --format html with --table.
    case TableFormat::Html:  // a page is the games' only (--games)
      out << form::SaveTableText(rows, columns);
      break;
    case TableFormat::Csv:
      out << form::SaveTableCsv(rows, columns);
      break;
    case TableFormat::Json:
      out << form::SaveTableJson(rows, columns);
      break;
  }
  out.flush();
}

}  // namespace

std::vector<size_t> ColumnsOption(const TableOptions& options) {
  std::string error;
  if (options.columns.empty()) return form::AllSaveColumns();
  // The command line has already run these keys through CheckColumnKeys, so the fallback to every
  // column is only for keys it let through.
  return form::SaveColumnsOf(options.columns, error).value_or(form::AllSaveColumns());
}

std::string CheckColumnKeys(const std::string& keys) {
  std::string error;
  // Only the error text is used; the columns found are dropped.
  form::SaveColumnsOf(keys, error);
  return error;
}

bool ReadRulesOption(const TableOptions& options, std::optional<EventRules>& rules, std::ostream& err) {
  if (options.rules.empty()) return true;
  // A file that cannot be read is named by its message; what is wrong
  // inside it is told after its name, as the window's status bar tells it.
  ByteBuffer bytes;
  try {
    bytes = ReadWholeFile(PathFromUtf8(options.rules));
  } catch (const SaveError& e) {
    err << "tolvane-report: " << e.what() << "\n";
    return false;
  }
  // Views the bytes as characters without a copy; the view lives only while `bytes` does.
  EventRulesRead read = ParseEventRules(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
  if (!read.rules) {
    err << "tolvane-report: " << options.rules << ": " << read.error << "\n";
    return false;
  }
  rules = std::move(read.rules);
  return true;
}

std::vector<SaveRow> ReadRows(const TableOptions& options, std::ostream& err) {
  std::vector<Item> items = ItemsOf(options, err);
  // The saves to read, and where each one's row goes.
  std::vector<fs::path> paths;
  std::vector<size_t> itemOf;
  // itemOf maps a reader index back to its item: items [a, failed folder, b] give paths [a, b] and
  // itemOf [0, 2].
  for (size_t i = 0; i < items.size(); ++i)
    if (!items[i].ready) {
      paths.push_back(items[i].path);
      itemOf.push_back(i);
    }

  std::mutex mutex;
  std::condition_variable arrived;
  size_t delivered = 0;  // guarded by mutex
  const size_t total = paths.size();
  // Sized to every item, so a row arriving in any order has its slot, and the ready rows are
  // already in theirs.
  std::vector<SaveRow> rows(items.size());
  for (size_t i = 0; i < items.size(); ++i)
    if (items[i].ready) rows[i] = std::move(*items[i].ready);
  // Folder failures count as done, so the progress line can reach its total of items.size().
  const size_t listedFailures = items.size() - paths.size();

  // World frames are kept only when asked for (the timelapse), since every row then holds one.
  const SaveTableRun::Options reading = {.threads = options.jobs,
                                         .order = SaveTableRun::Order::Completion,
                                         .keep = options.worldFrames ? KeepOf(form::KeepGameFrame) : KeepOf()};
  // The calculators as the window starts.
  SaveTableRun run(std::move(paths), CalculatorSettings{}, reading, [&](size_t index, SaveRow row) {
    const size_t item = itemOf[index];
    // items and itemOf are only read while the run goes on, so this needs no lock.
    row.cells[kFileNameColumn] = items[item].name;
    // The lock guards rows and delivered, which the waiting loop reads.
    const std::lock_guard<std::mutex> lock(mutex);
    rows[item] = std::move(row);
    ++delivered;
    arrived.notify_one();
  });
  ProgressLine progress(err, options.progress, items.size());
  for (bool all = false; !all;) {
    progress.Show(run.Done() + listedFailures);
    std::unique_lock<std::mutex> lock(mutex);
    // The predicate ends the loop once every read save has delivered; with no saves to read it
    // holds at once. Otherwise the loop wakes after 200 ms to redraw the progress.
    all = arrived.wait_for(lock, std::chrono::milliseconds(200), [&] { return delivered == total; });
  }
  // The run is waited on before rows is returned and the run goes out of scope.
  run.Wait();
  progress.Clear();
  return rows;
}

int PrintTable(const TableOptions& options, std::ostream& out, std::ostream& err) {
  std::optional<EventRules> rules;
  if (!ReadRulesOption(options, rules, err)) return 2;
  std::vector<SaveRow> rows = ReadRows(options, err);
  // Games are grouped only now, because a row's game depends on the other rows.
  FillGameColumns(rows, GroupGames(rows));
  if (rules) FillRulesColumns(rows, *rules);
  WriteTable(options.format, rows, ColumnsOption(options), out);
  // With no rows at all, all_of is true and the status is 0.
  const bool allLoaded = std::all_of(rows.begin(), rows.end(), [](const SaveRow& row) { return row.loaded; });
  return allLoaded ? 0 : 1;
}

}  // namespace tolvane::report
