/*
 * Helpers shared by the pages. ViewNote builds the note on what a save hides. FillPlayerSelector
 * and SlotOf rely on the same order: the selector's n-th item is the n-th slot with a non-empty
 * leader name, and SlotOf counts named slots in that same order to map an item back to its slot.
 */
#include "form/pages/SaveView.h"

#include <fmt/format.h>

#include <algorithm>

#include "save/Latin1.h"

namespace tolvane::form {

std::string ViewNote(const Analysis& a, const std::vector<std::string>& hiddenPages) {
  std::string note;
  if (NotAvailable(a)) {
    std::string pages;
    for (size_t i = 0; i < hiddenPages.size(); ++i)
      pages += (i == 0 ? "" : i + 1 == hiddenPages.size() ? " and " : ", ") + hiddenPages[i];
    // One hidden page reads "the page X is hidden"; several read "the pages X and Y are hidden".
    note = hiddenPages.empty() ? "The first player's password protects this save."
                               : fmt::format("The first player's password protects this save: the {} {} hidden.",
                                             hiddenPages.size() == 1 ? "page " + pages : "pages " + pages,
                                             hiddenPages.size() == 1 ? "is" : "are");
  }
  if (a.restrictedView) {
    // When both notes apply, they are joined with a single space.
    if (!note.empty()) note += " ";
    note += NotAvailable(a)
                ? "An administrator's password restricts the view of this running game: the Leaders and Teams pages "
                  "show only the players' names."
                : "An administrator's password restricts the view of this running game: the pages show only the "
                  "players the first team has met, no replay, and the Player and Player Log pages only the first "
                  "player.";
  }
  return note;
}

void FillPlayerSelector(ComboBox& selector, const Analysis& a) {
  selector.Clear();
  for (int s = 0; s < kSlots; ++s) {
    const std::string& name = a.slots[size_t(s)].leaderName;
    if (!name.empty()) selector.Add(Latin1ToUtf8(name));
  }
  // The player the user picked stays chosen while the save has a player of
  // that name; otherwise the first player is.
  const auto& items = selector.Items();
  if (items.empty()) return;
  // Looks for the earlier pick among the new names. If the names are Al and Bo and Bo was picked
  // before, Bo's index 1 is selected again. A pick that is missing or empty falls back to index 0.
  const auto picked = std::find(items.begin(), items.end(), selector.Picked());
  selector.SetIndex(picked == items.end() || selector.Picked().empty() ? 0 : int(picked - items.begin()));
}

int SlotOf(const ComboBox& selector, const Analysis& a, int noSelection) {
  int position = selector.Index() < 0 ? noSelection : selector.Index();
  for (int s = 0; s < kSlots; ++s)
    if (!a.slots[size_t(s)].leaderName.empty() && position-- == 0) return s;
  // Reached when the position is past the last named slot or is negative.
  return kBarbarianSlot;
}

}  // namespace tolvane::form
