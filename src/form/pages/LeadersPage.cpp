/*
 * Builds the Leaders grid: the constructor writes the header row and the column widths, RowsOf
 * turns an analysis into one row of texts per slot, and Fill writes those rows under the header.
 * For each slot, DetailOf decides how much RowsOf fills in: only the slot number, the number and
 * the leader's name, or every column up to the land score.
 */
#include "form/pages/LeadersPage.h"

#include <fmt/printf.h>

#include "form/pages/SaveView.h"
#include "save/Latin1.h"

namespace tolvane::form {

LeadersPage::LeadersPage(PageList& pages) : Page({"Leaders", "TabSheet4"}, pages) {
  // One width per header. The loop indexes this array by the header count, so both must keep ten
  // entries.
  const int widths[] = {20, 115, 50, 85, 85, 115, 100, 50, 50, 200};
  for (int col = 0; col < int(kHeaders.size()); ++col) {
    leaders.SetCell(col, 0, std::string(kHeaders[size_t(col)]));
    leaders.SetColWidth(col, widths[col]);
  }
}

std::vector<std::vector<std::string>> LeadersPage::RowsOf(const Analysis& a) {
  // Every cell starts as " ", so any cell a slot's detail level leaves unfilled shows a blank. The
  // tenth column, whose header is empty, is never written and always stays blank.
  std::vector<std::vector<std::string>> rows(kSlots, std::vector<std::string>(kHeaders.size(), " "));
  for (int s = 0; s < kSlots; ++s) {
    std::vector<std::string>& row = rows[size_t(s)];
    // Slot numbers are 1-based and two wide: slot 0 gives " 1" and slot 17 gives "18".
    row[0] = fmt::sprintf("%2d", s + 1);
    const Detail detail = DetailOf(a, s);
    if (detail == Detail::Nothing) continue;
    const SlotInfo& info = a.slots[size_t(s)];
    row[1] = Latin1ToUtf8(info.leaderName);
    // Only the Everything level gets past this point; a slot that shows just its name stops after
    // column 1.
    if (detail != Detail::Everything) continue;
    const auto slot = size_t(s);
    // A player who is not alive shows a score of 0, padded to the same seven characters as a live
    // score.
    row[2] = a.playerAlive[slot] ? fmt::sprintf("%7d", a.playerScore[slot]) : "      0";
    // Count, then share: 120 tiles at 12.5 give "  120 ( 12.50%)".
    row[3] = fmt::sprintf("%5d (%6.2f%%)", a.ownedLandCount[slot], a.landPercent[slot]);
    row[4] = fmt::sprintf("%5d (%6.2f%%)", a.playerPopulation[slot], a.populationPercent[slot]);
    row[5] = Latin1ToUtf8(info.civDescription);
    row[6] = Latin1ToUtf8(info.civAdjective);
    row[7] = fmt::sprintf("%7d", info.team);
    row[8] = fmt::sprintf("%7d", a.landScore[slot]);
  }
  return rows;
}

void LeadersPage::Fill() {
  // Row r of RowsOf goes to grid row r + 1, because row 0 holds the headers.
  const std::vector<std::vector<std::string>> rows = RowsOf(save_);
  for (size_t r = 0; r < rows.size(); ++r)
    for (size_t col = 0; col < rows[r].size(); ++col) leaders.SetCell(int(col), int(r) + 1, rows[r][col]);
}

}  // namespace tolvane::form
