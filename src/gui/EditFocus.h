// The exit event of an edit: the focus moves on from it within the window.
#pragma once

#include <functional>

class QWidget;

namespace tolvane::gui {

// Runs `exit` whenever the focus leaves `edit` for another widget of the
// window. A focus that only leaves with the window (another program comes
// to the front) or for a context menu comes back unchanged: no exit.
void OnFocusExit(QWidget* edit, std::function<void()> exit);

// A line edit selects its whole text when Tab brings the focus to it, so
// that typing replaces the text. Qt gives the same reason when the focus
// moves on from a widget that was disabled or hidden (a tab closed by a
// load, a button disabled by its action, a dialog's widget gone): the Path
// field then took the focus with its text selected, and the next key typed
// replaced it. From this call on, in `window`, an edit's text is selected
// that way only when the Tab key brought the focus.
void SelectOnlyWhenTabbedInto(QWidget* window);

}  // namespace tolvane::gui
