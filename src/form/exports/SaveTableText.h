// The table of many saves as text: CSV (RFC 4180: a header row of the
// columns' keys, a field quoted when it holds a comma, a quote or a line
// break, quotes doubled, lines ended by CR LF; UTF-8), an aligned table
// for a terminal, and JSON.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "form/SaveTable.h"

namespace tolvane::form {

// The header line: the columns' keys.
std::string SaveTableCsvHeader();
// One row's line.
std::string SaveTableCsvLine(const SaveRow& row);
// The header line and a line per row.
std::string SaveTableCsv(const std::vector<SaveRow>& rows);

// The columns' headers over the rows, each column as wide as its widest
// cell, numbers, turns and durations right-aligned, two blanks between
// columns; a line per row.
std::string SaveTableText(const std::vector<SaveRow>& rows);

// An array of an object per row, each column under its key: numbers as
// numbers (null when empty), a list column as its items (null when its page
// is hidden), the verdicts as true, false or null, the other columns as
// strings; indented by two blanks, ending in a line break.
std::string SaveTableJson(const std::vector<SaveRow>& rows);

}  // namespace tolvane::form
