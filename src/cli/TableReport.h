// `tolvane-report --table PATH...`: one row per save of the files and
// folders given, in the order given, the saves read in parallel, each with
// its game and its verdict and, with a rules file, the rules it breaks.
#pragma once

#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

#include "games/EventRules.h"
#include "games/SaveTable.h"

namespace tolvane::report {

enum class TableFormat { Text, Csv, Json, Html };

struct TableOptions {
  std::vector<std::string> paths;  // saves and folders (a folder: its saves, sorted by name)
  bool recursive = false;          // folders: their subfolders' saves too
  unsigned jobs = 0;               // saves read at once; 0: one per core
  TableFormat format = TableFormat::Text;
  bool progress = false;     // a progress line on `err` (a terminal)
  std::string rules;         // a rules file to judge every save by; "" for none
  bool worldFrames = false;  // each row keeps its save's world frame (a timelapse's)
  // The columns printed, by their keys ("file_name,turn,verdict"); "" for
  // every column (--games: its own fields).
  std::string columns;
};

// The columns of the options' keys (valid keys: the command line checked
// them), or every column when none are given.
std::vector<size_t> ColumnsOption(const TableOptions& options);
// Checks a list of column keys: "" when every key is a column's, else the
// error naming the unknown key and the valid ones.
std::string CheckColumnKeys(const std::string& keys);

// Reads the rules file of the options into `rules` (none when no file is
// given); false, with its message on `err`, when the file is refused.
bool ReadRulesOption(const TableOptions& options, std::optional<EventRules>& rules, std::ostream& err);

// Reads the rows of the saves and folders given, in the order given, with
// notes and the progress line on `err`; the game columns stay empty.
std::vector<SaveRow> ReadRows(const TableOptions& options, std::ostream& err);

// Prints the table to `out` (once every row is read: a row's game needs
// the others) and notes and the progress line to `err`. Returns the exit
// status: 0 when every save loaded, 1 when one did not (its row holds the
// message), 2 when the rules file is refused (its message on `err`, nothing
// read).
int PrintTable(const TableOptions& options, std::ostream& out, std::ostream& err);

}  // namespace tolvane::report
