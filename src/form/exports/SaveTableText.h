// The table of many saves as text: CSV (RFC 4180: a header row of the
// columns' keys, a field quoted when it holds a comma, a quote or a line
// break, quotes doubled, lines ended by CR LF; UTF-8) and an aligned table
// for a terminal.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "form/SaveTable.h"

namespace tolvane::form {

// Every column, in the table's order.
std::vector<size_t> AllSaveColumns();

// The columns a list of keys names ("file_name,turn,verdict"), in its
// order; none, with `error` saying which key is unknown and listing the
// valid keys, when one is not a column's key.
std::optional<std::vector<size_t>> SaveColumnsOf(std::string_view keys, std::string& error);

// The header line: the columns' keys.
std::string SaveTableCsvHeader(const std::vector<size_t>& columns = AllSaveColumns());
// One row's line.
std::string SaveTableCsvLine(const SaveRow& row, const std::vector<size_t>& columns = AllSaveColumns());
// The header line and a line per row.
std::string SaveTableCsv(const std::vector<SaveRow>& rows, const std::vector<size_t>& columns = AllSaveColumns());

// The columns' headers over the rows, each column as wide as its widest
// cell, numbers, turns and durations right-aligned, two blanks between
// columns; a line per row.
std::string SaveTableText(const std::vector<SaveRow>& rows, const std::vector<size_t>& columns = AllSaveColumns());

}  // namespace tolvane::form
