/*
 * Fills the Reloads page. The session list and the session grid come from the save's session
 * turns. Setting the PreSessions text at the end fires its change handler, so RecountSessions runs
 * after the sessions count has been written. RecountSessions derives the play sessions and the
 * average session time from the save and the typed count, and keeps both in fields for the
 * getters.
 */
#include "form/pages/ReloadsPage.h"

#include <fmt/format.h>
#include <fmt/printf.h>

#include <string>
#include <utility>

#include "form/NumberText.h"
#include "form/pages/SaveView.h"
#include "games/FactText.h"
#include "rules/Calendar.h"
#include "rules/GameCodes.h"
#include "rules/Int32Math.h"

namespace tolvane::form {

ReloadsPage::ReloadsPage(PageList& pages) : Page({"Reloads", "TabSheet7"}, pages) {
  preSessions.OnChange([this] { RecountSessions(); });
  int col = 0;
  // Header text and width for each of the grid's three columns: "№", "Turn" and "Year".
  for (const auto& [header, width] : {std::pair{"№", 30}, {"Turn", 50}, {"Year", 60}}) {
    sessionTurns.SetCell(col, 0, header);
    sessionTurns.SetColWidth(col++, width);
  }
}

void ReloadsPage::Fill() {
  const Analysis& a = save_;
  SetVisible(!NotAvailable(a));
  // One line per session message: its number and the year it began; the
  // grid adds the turn.
  sessionList.Clear();
  // The grid is cut back to its header row, then grows by one row for each session kept.
  sessionTurns.SetRowCount(1);
  int k = 0;
  for (int32_t turn : a.sessionTurns) {
    // Turns at or above kNoSessionTurn are skipped. k counts only the sessions kept, so the
    // numbers in the list and the grid stay consecutive.
    if (turn >= kNoSessionTurn) continue;
    const int32_t year = Turn2Date(a.gameSpeed, turn);
    // The number is three wide and the year six wide, so session 2 in year -1500 reads "  2
    // -1500".
    sessionList.Add(fmt::sprintf("%3d%6d", ++k, year));
    sessionTurns.SetRowCount(k + 1);
    // Numbers padded to the right, as in the other grids.
    sessionTurns.SetCell(0, k, fmt::format("{:>3}", k));
    sessionTurns.SetCell(1, k, fmt::format("{:>5}", turn));
    sessionTurns.SetCell(2, k, fmt::format("{:>6}", year));
  }
  sessions.SetText(fmt::sprintf("%6d", a.sessions));
  preSessions.SetText(fmt::format("{}", a.preSessions));  // recounts
}

void ReloadsPage::RecountSessions() {
  messages_.Guard([this] {
    // The typed count is read within the range 0 to the number of sessions found.
    const int32_t before = ReadIntIn(preSessions, 0, save_.sessions);
    // The difference is taken in 64 bits and then wrapped to 32 bits. For example, 12 sessions
    // with 2 pre-sessions give 10 play sessions.
    playSessions_ = Wrap32(int64_t(save_.sessions) - before);
    playSessions.SetText(fmt::sprintf("%6d", playSessions_));
    // Zero play sessions give an average of 0 instead of a division by zero. For example, 36000
    // seconds over 10 sessions gives 3600.
    averageSessionTime_ = playSessions_ > 0 ? save_.playTime / playSessions_ : 0;
    averageSessionTime.SetText(TimeText(averageSessionTime_));
  });
}

}  // namespace tolvane::form
