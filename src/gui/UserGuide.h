// Help ▸ User Guide: the user's part of the README and the documents it
// links to, built into the program, read offline in a window of their own.
#pragma once

class QWidget;
class QString;

namespace tolvane::gui {

// The README's text for users: everything before its "Development" part.
QString UserGuideText(const QString& readme);

// Opens the guide in a window of its own (one at a time, raised when open
// already), beside `parent`.
void ShowUserGuide(QWidget* parent);

}  // namespace tolvane::gui
