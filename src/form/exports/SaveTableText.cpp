#include "form/exports/SaveTableText.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "form/TextWidth.h"
#include "form/exports/Csv.h"

namespace tolvane::form {

namespace {

std::string Line(const std::vector<std::string_view>& cells, const std::vector<size_t>& widths) {
  std::string line;
  for (size_t col = 0; col < cells.size(); ++col) {
    if (col > 0) line += "  ";
    line += RightAligned(kSaveColumns[col].sort) ? PaddedLeft(cells[col], widths[col])
                                                 : PaddedRight(cells[col], widths[col]);
  }
  while (!line.empty() && line.back() == ' ') line.pop_back();
  return line + "\n";
}

using Json = nlohmann::ordered_json;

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
    if (col == kContinuesColumn) {
      object[key] = cell.empty() ? Json(nullptr) : Json(cell);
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

std::string SaveTableCsvHeader() {
  std::string line;
  for (const SaveColumn& column : kSaveColumns) line += (line.empty() ? "" : ",") + CsvField(column.key);
  return line + "\r\n";
}

std::string SaveTableCsvLine(const SaveRow& row) {
  std::string line;
  for (size_t col = 0; col < row.cells.size(); ++col) line += (col ? "," : "") + CsvField(row.cells[col]);
  return line + "\r\n";
}

std::string SaveTableCsv(const std::vector<SaveRow>& rows) {
  std::string csv = SaveTableCsvHeader();
  for (const SaveRow& row : rows) csv += SaveTableCsvLine(row);
  return csv;
}

std::string SaveTableText(const std::vector<SaveRow>& rows) {
  std::vector<std::string_view> headers;
  std::vector<size_t> widths;
  for (const SaveColumn& column : kSaveColumns) {
    headers.push_back(column.header);
    widths.push_back(TextWidth(column.header));
  }
  for (const SaveRow& row : rows)
    for (size_t col = 0; col < row.cells.size(); ++col) widths[col] = std::max(widths[col], TextWidth(row.cells[col]));
  std::string text = Line(headers, widths);
  for (const SaveRow& row : rows) text += Line({row.cells.begin(), row.cells.end()}, widths);
  return text;
}

std::string SaveTableJson(const std::vector<SaveRow>& rows) {
  Json array = Json::array();
  for (const SaveRow& row : rows) array.push_back(RowJson(row));
  return array.dump(2, ' ', false, Json::error_handler_t::replace) + "\n";
}

}  // namespace tolvane::form
