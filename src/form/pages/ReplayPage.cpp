/*
 * Fills the replay log. The tab is hidden for an unavailable save, and the log stays empty in the
 * restricted view. Otherwise each replay message with text becomes one colored line, in stored
 * order, laid out like the player log: turn, padded date, text.
 */
#include "form/pages/ReplayPage.h"

#include <fmt/printf.h>

#include "form/pages/SaveView.h"
#include "rules/Calendar.h"
#include "rules/GameCodes.h"
#include "save/Latin1.h"

namespace tolvane::form {

std::string ReplayLineText(const Analysis& a, const ReplayMessage& m) {
  return fmt::sprintf("%4d%s %s", m.turn, DateTextPadded(Turn2Date(a.gameSpeed, m.turn)), Latin1ToUtf8(m.text));
}

ReplayPage::ReplayPage(PageList& pages) : Page({"Replay", "Log"}, pages) {}

// True only while the tab is visible and the save is not in the restricted view.
bool ReplayPage::ShowsReplay() const { return Visible() && !save_.restrictedView; }

void ReplayPage::Fill() {
  const Analysis& a = save_;
  SetVisible(!NotAvailable(a));
  replay.Clear();
  // Kept while the tab is hidden; the restricted view shows no replay.
  if (a.restrictedView) return;
  for (const ReplayMessage& m : a.replay) {
    if (m.text.empty()) continue;
    replay.SetColor(ReplayLineColor(m.text, m.color));
    replay.Append(ReplayLineText(a, m));
  }
}

}  // namespace tolvane::form
