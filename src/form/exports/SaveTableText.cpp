/*
 * Renders save-table rows as CSV, as an aligned plain-text table or as JSON, each limited to a
 * list of column indices into kSaveColumns. Column lists come from AllSaveColumns or from
 * SaveColumnsOf, which parses keys given by the user. CSV and text take cells verbatim from
 * row.cells. JSON instead starts from RowJson, which types every column at once, and SaveRowJson
 * then copies out only the requested keys, in the requested order.
 */
#include "form/exports/SaveTableText.h"

#include <fmt/format.h>

#include <algorithm>
#include <nlohmann/json.hpp>

#include "form/TextWidth.h"
#include "form/exports/Csv.h"

namespace tolvane::form {

namespace {

// cells, widths and columns are parallel and indexed by position in the chosen list. Trailing
// blanks are stripped, so a left-aligned last column leaves no padding at the end of the line.
std::string Line(const std::vector<std::string_view>& cells, const std::vector<size_t>& widths,
                 const std::vector<size_t>& columns) {
  std::string line;
  for (size_t i = 0; i < columns.size(); ++i) {
    if (i > 0) line += "  ";
    line += RightAligned(kSaveColumns[columns[i]].sort) ? PaddedLeft(cells[i], widths[i])
                                                        : PaddedRight(cells[i], widths[i]);
  }
  while (!line.empty() && line.back() == ' ') line.pop_back();
  return line + "\n";
}

using Json = nlohmann::ordered_json;

// The branches are tried in order, so verdict, link, detail and list columns are handled before
// the general split on sort kind. A verdict maps "yes" to true, other non-empty text to false and
// empty to null. A number column uses its parsed value, gives null for an empty cell and falls
// back to the raw text when nothing was parsed.
Json RowJson(const SaveRow& row) {
  Json object = Json::object();
  for (size_t col = 0; col < kSaveColumns.size(); ++col) {
    const SaveColumn& column = kSaveColumns[col];
    const std::string& cell = row.cells[col];
    const std::string key(column.key);
    if (col == kContinuesPreviousColumn || col == kRulesOkColumn) {
      object[key] = cell.empty() ? Json(nullptr) : Json(cell == "yes");
      continue;
    }
    if (col == kContinuesColumn || col == kParentColumn) {
      object[key] = cell.empty() ? Json(nullptr) : Json(cell);
      continue;
    }
    if (col == kRulesDetailColumn) {
      object[key] = RulesDetailJson(row);
      continue;
    }
    if (IsListColumn(col) || col == kRulesBrokenColumn) {
      object[key] = row.items[col] ? Json(*row.items[col]) : Json(nullptr);
      continue;
    }
    if (column.sort != SortKind::Number) {
      object[key] = cell;
      continue;
    }
    if (const std::optional<int64_t>& number = row.values[col])
      object[key] = *number;
    else if (cell.empty())
      object[key] = nullptr;
    else
      object[key] = cell;
  }
  return object;
}

}  // namespace

std::vector<size_t> AllSaveColumns() {
  std::vector<size_t> columns(kSaveColumnCount);
  for (size_t col = 0; col < kSaveColumnCount; ++col) columns[col] = col;
  return columns;
}

std::optional<std::vector<size_t>> SaveColumnsOf(std::string_view keys, std::string& error) {
  std::vector<size_t> columns;
  // Splitting runs while start <= size, so an empty string, a doubled comma or a trailing comma
  // each produce an empty key, which is looked up like any other. A repeated key is kept once per
  // mention.
  for (size_t start = 0; start <= keys.size();) {
    size_t end = keys.find(',', start);
    if (end == std::string_view::npos) end = keys.size();
    const std::string_view key = keys.substr(start, end - start);
    const auto found = std::find_if(kSaveColumns.begin(), kSaveColumns.end(),
                                    [key](const SaveColumn& column) { return column.key == key; });
    if (found == kSaveColumns.end()) {
      std::string valid;
      for (const SaveColumn& column : kSaveColumns) valid += (valid.empty() ? "" : ", ") + std::string(column.key);
      error = fmt::format("unknown column \"{}\"; the columns are {}", key, valid);
      return std::nullopt;
    }
    columns.push_back(size_t(found - kSaveColumns.begin()));
    start = end + 1;
  }
  return columns;
}

std::string SaveTableCsvHeader(const std::vector<size_t>& columns) {
  std::string line;
  for (const size_t col : columns) line += (line.empty() ? "" : ",") + CsvField(kSaveColumns[col].key);
  return line + "\r\n";
}

std::string SaveTableCsvLine(const SaveRow& row, const std::vector<size_t>& columns) {
  std::string line;
  for (size_t i = 0; i < columns.size(); ++i) line += (i ? "," : "") + CsvField(row.cells[columns[i]]);
  return line + "\r\n";
}

std::string SaveTableCsv(const std::vector<SaveRow>& rows, const std::vector<size_t>& columns) {
  std::string csv = SaveTableCsvHeader(columns);
  for (const SaveRow& row : rows) csv += SaveTableCsvLine(row, columns);
  return csv;
}

std::string SaveTableText(const std::vector<SaveRow>& rows, const std::vector<size_t>& columns) {
  std::vector<std::string_view> headers;
  std::vector<size_t> widths;
  for (const size_t col : columns) {
    headers.push_back(kSaveColumns[col].header);
    widths.push_back(TextWidth(kSaveColumns[col].header));
  }
  // Every cell is measured before any line is written, so each column's width is final when Line
  // pads to it.
  for (const SaveRow& row : rows)
    for (size_t i = 0; i < columns.size(); ++i) widths[i] = std::max(widths[i], TextWidth(row.cells[columns[i]]));
  std::string text = Line(headers, widths, columns);
  for (const SaveRow& row : rows) {
    std::vector<std::string_view> cells;
    for (const size_t col : columns) cells.push_back(row.cells[col]);
    text += Line(cells, widths, columns);
  }
  return text;
}

nlohmann::ordered_json RulesDetailJson(const SaveRow& row) {
  const auto& keys = row.items[kRulesBrokenColumn];
  const auto& asked = row.items[kRulesDetailColumn];
  if (!keys || !asked) return nullptr;
  Json detail = Json::array();
  // Broken keys and the rules asked are paired by position, stopping at the shorter list; a key
  // that names no column gets an empty value.
  for (size_t i = 0; i < keys->size() && i < asked->size(); ++i) {
    const auto column = std::find_if(kSaveColumns.begin(), kSaveColumns.end(),
                                     [&](const SaveColumn& c) { return c.key == (*keys)[i]; });
    const std::string value = column == kSaveColumns.end() ? "" : row.cells[size_t(column - kSaveColumns.begin())];
    detail.push_back({{"key", (*keys)[i]}, {"value", value}, {"rule", (*asked)[i]}});
  }
  return detail;
}

nlohmann::ordered_json SaveRowJson(const SaveRow& row, const std::vector<size_t>& columns) {
  const Json all = RowJson(row);
  Json object = Json::object();
  for (const size_t col : columns) {
    const std::string key(kSaveColumns[col].key);
    // at() cannot miss, because RowJson sets every column's key. A column named twice writes the
    // same key twice, so the object keeps a single entry.
    object[key] = all.at(key);
  }
  return object;
}

std::string SaveTableJson(const std::vector<SaveRow>& rows, const std::vector<size_t>& columns) {
  Json array = Json::array();
  for (const SaveRow& row : rows) array.push_back(SaveRowJson(row, columns));
  // The replace handler writes U+FFFD for invalid UTF-8 in a cell instead of letting dump throw.
  return array.dump(2, ' ', false, Json::error_handler_t::replace) + "\n";
}

}  // namespace tolvane::form
