/*
 * Builds the Graph page's lines and value axis from the analysed save: which slots are drawn, one
 * point per turn, and the range the chart's value axis spans.
 */
#include "form/pages/HistoryLines.h"

#include <algorithm>

#include "form/pages/SaveView.h"
#include "rules/Int32Math.h"
#include "save/Latin1.h"

namespace tolvane::form {

std::vector<HistoryLine> DrawnHistoryLines(const Analysis& a, int kind, bool showAi) {
  std::vector<HistoryLine> lines;
  if (NotAvailable(a)) return lines;
  // A kind outside the save's histories leaves the row null, so every value is 0.
  const bool known = kind >= 0 && kind < int(a.history.size());
  // A history holds kHistoryLength turns, whatever the elapsed turns say.
  const int turns = std::clamp(a.elapsedTurns, 0, kHistoryLength);
  for (int s = 0; s < kSlots; ++s) {
    const SlotInfo& info = a.slots[size_t(s)];
    // Slot 0 is always drawn; any other slot is drawn only with showAi, a leader and being seen by
    // the first team.
    const bool drawn = s == 0 || (showAi && info.leaderType >= 0 && SeenByFirstTeam(a, s));
    if (!drawn) continue;
    HistoryLine& line = lines.emplace_back();
    line.slot = s;
    line.title = Latin1ToUtf8(info.leaderName);
    const HistoryRow* row = known ? &a.history[size_t(kind)][size_t(s)] : nullptr;
    line.points.reserve(size_t(turns));
    for (int k = 0; k < turns; ++k) {
      // Turns past the end of a shorter row read as 0.
      const int32_t y = row && size_t(k) < row->size() ? (*row)[size_t(k)] : 0;
      // The turn is start turn plus k, wrapped to 32 bits.
      line.points.emplace_back(Wrap32(int64_t(a.startTurn) + k), y);
    }
  }
  return lines;
}

std::pair<int64_t, int64_t> HistoryAxis(const std::vector<HistoryLine>& lines, int kind) {
  int64_t lo = 0, hi = 0;
  for (const HistoryLine& line : lines)
    for (const auto& [x, y] : line.points) {
      lo = std::min<int64_t>(lo, y);
      hi = std::max<int64_t>(hi, y);
    }
  // With a highest value of 1000 the axis runs to 1050 and, for histories other than economy, down
  // to -20; an economy low of -200 gives -210, a non-negative one gives 0.
  const int64_t max = hi * 105 / 100;
  const int64_t min = kind == kEconomyHistory ? (lo < 0 ? lo * 105 / 100 : 0) : -(2 * hi) / 100;
  return {min, max};
}

}  // namespace tolvane::form
