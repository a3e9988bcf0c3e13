/*
 * Builds the table's headers and sort kinds from kSaveColumns, turns a save's facts into a row
 * through each column's cell function, and orders two rows by one column. CompareRows puts rows
 * with something to sort by first, then compares trimmed text ignoring case, or the stored values.
 */
#include "games/SaveTable.h"

#include <cstdint>
#include <utility>

#include "games/Blanks.h"
#include "games/FoldedText.h"

namespace tolvane {

namespace {

// Compares the folded bytes as unsigned; on a folded tie the shorter text comes first, and an
// exact comparison breaks what is left, so "Ab" and "ab" still get a fixed order.
int CompareText(std::string_view a, std::string_view b) {
  for (size_t i = 0; i < a.size() && i < b.size(); ++i)
    if (Folded(a[i]) != Folded(b[i])) return uint8_t(Folded(a[i])) < uint8_t(Folded(b[i])) ? -1 : 1;
  if (a.size() != b.size()) return a.size() < b.size() ? -1 : 1;
  return a.compare(b) < 0 ? -1 : a.compare(b) > 0 ? 1 : 0;
}

}  // namespace

std::vector<std::string> SaveColumnHeaders() {
  std::vector<std::string> headers;
  for (const SaveColumn& column : kSaveColumns) headers.emplace_back(column.header);
  return headers;
}

std::vector<SortKind> SaveColumnSorts() {
  std::vector<SortKind> sorts;
  for (const SaveColumn& column : kSaveColumns) sorts.push_back(column.sort);
  return sorts;
}

SaveRow RowOfFacts(const SaveFacts& facts, SaveLineage lineage) {
  SaveRow row;
  for (size_t column = 0; column < kSaveColumnCount; ++column)
    if (kSaveColumns[column].cell) {
      FactCell c = kSaveColumns[column].cell(facts);
      row.cells[column] = std::move(c.text);
      row.values[column] = c.value;
      row.items[column] = std::move(c.items);
    }
  row.lineage = std::move(lineage);
  row.loaded = true;
  return row;
}

int64_t TurnOrder(int32_t turn, int32_t lastTurn) {
  // The turn fills the high 32 bits; subtracting INT32_MIN maps lastTurn into [0, 2^32), so it
  // never carries into the turn. Example: turn 5, last turn 10 gives 5*2^32 + 2^31 + 10.
  return int64_t(turn) * (int64_t(1) << 32) + (int64_t(lastTurn) - INT32_MIN);
}

bool SortsBy(const SaveRow& row, size_t column) {
  if (kSaveColumns[column].sort == SortKind::Text) return !Trimmed(row.cells[column]).empty();
  return row.values[column].has_value();
}

int CompareRows(const SaveRow& a, const SaveRow& b, size_t column) {
  const bool hasA = SortsBy(a, column), hasB = SortsBy(b, column);
  if (hasA != hasB) return hasA ? -1 : 1;
  // Neither row has anything to sort by, so they tie.
  if (!hasA) return 0;
  if (kSaveColumns[column].sort == SortKind::Text)
    return CompareText(Trimmed(a.cells[column]), Trimmed(b.cells[column]));
  // SortsBy has just checked these values, so both are present.
  const int64_t va = *a.values[column], vb = *b.values[column];
  return va < vb ? -1 : va > vb ? 1 : 0;
}

}  // namespace tolvane
