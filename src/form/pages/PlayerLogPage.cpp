/*
 * Shows one player's message log. Fill hides the tab for an unavailable save, hides the player
 * selector in the restricted view, refills the selector and redraws. The constructor makes ShowLog
 * redraw whenever a filter box or the chosen player changes. Each line holds the turn, the padded
 * date and the message text.
 */
#include "form/pages/PlayerLogPage.h"

#include <fmt/printf.h>

#include <algorithm>

#include "form/pages/SaveView.h"
#include "rules/Calendar.h"
#include "rules/GameCodes.h"
#include "save/Latin1.h"

namespace tolvane::form {

// The turn takes four characters, so turn 5 gives "   5", followed by the padded date for that
// turn at the save's game speed.
std::string LogLineText(const Analysis& a, const Message& m) {
  return fmt::sprintf("%4d%s %s", m.turn, DateTextPadded(Turn2Date(a.gameSpeed, m.turn)), Latin1ToUtf8(m.text));
}

PlayerLogPage::PlayerLogPage(PageList& pages) : Page({"Player Log", "TabSheet6"}, pages) {
  // The selector stays hidden until Fill shows it, which happens only for a save that is not in
  // the restricted view.
  playerSelector.SetVisible(false);
  for (CheckBox* filter : {&showCombats, &showCityEvents}) filter->OnClick([this] { ShowLog(); });
  playerSelector.OnChange([this] { ShowLog(); });
}

void PlayerLogPage::Fill() {
  SetVisible(!NotAvailable(save_));
  playerSelector.SetVisible(!save_.restrictedView);
  FillPlayerSelector(playerSelector, save_);
  ShowLog();
}

void PlayerLogPage::ShowLog() {
  const Analysis& a = save_;
  // When nothing is selected, position 0 is used, so the first named slot is shown. With no named
  // slot at all, SlotOf returns the barbarian slot.
  const int q = SlotOf(playerSelector, a, 0);
  log.Clear();
  // This check comes after the log is cleared, so an unavailable save shows only the red note.
  if (NotAvailable(a)) {
    log.SetColor(kRed);
    log.Append("Not Available");
    return;
  }
  const auto& messages = a.messages[size_t(q)];
  // The stored count can be larger or smaller than the list, and a negative count is treated as 0.
  // For example, 40 stored messages with a count of 25 show 25 lines.
  const size_t count = std::min(messages.size(), size_t(std::max(a.messageCount[size_t(q)], 0)));
  for (size_t j = 0; j < count; ++j) {
    const Message& m = messages[j];
    // Combat and city-event messages are left out while their boxes are unchecked. Messages with
    // empty text are always left out.
    if ((m.messageType == kCombatMessage && !showCombats.Checked()) ||
        (m.messageType == kCityEventMessage && !showCityEvents.Checked()) || m.text.empty())
      continue;
    log.SetColor(PlayerLogLineColor(m.messageType, m.color));
    log.Append(LogLineText(a, m));
  }
}

}  // namespace tolvane::form
