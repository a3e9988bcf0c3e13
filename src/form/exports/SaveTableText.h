// The table of many saves as text: CSV (RFC 4180: a header row of the
// columns' keys, a field quoted when it holds a comma, a quote or a line
// break, quotes doubled, lines ended by CR LF; UTF-8), an aligned table
// for a terminal, and JSON.
#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "games/SaveTable.h"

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

// An array of an object per row, each column under its key: numbers as
// numbers (null when empty), a list column as its items (null when its page
// is hidden), the verdicts as true, false or null, the other columns as
// strings; indented by two blanks, ending in a line break. Of the columns
// given only, in their order.
std::string SaveTableJson(const std::vector<SaveRow>& rows, const std::vector<size_t>& columns = AllSaveColumns());
// One row as the table's JSON gives it, of the columns given only.
nlohmann::ordered_json SaveRowJson(const SaveRow& row, const std::vector<size_t>& columns);
// The rules a row breaks, each {key, value, rule}: the column's key, the
// save's value, what the rule asks for; null when no rules judged it.
nlohmann::ordered_json RulesDetailJson(const SaveRow& row);

}  // namespace tolvane::form
