// What the Graph page's "Save …" actions ask the user (the window answers
// through the form's dialogs, as for every other "Save …").
#pragma once

#include <QString>
#include <functional>

namespace tolvane::gui {

// What a "Save …" action asks the user: the dialog's title, its file types
// ("PNG image (*.png);;SVG image (*.svg)") and the name it proposes.
struct SaveRequest {
  QString title;
  QString filters;
  QString fileName;
};
// Answers a SaveRequest with the path to write, or "" when cancelled.
using SaveDialog = std::function<QString(const SaveRequest&)>;

}  // namespace tolvane::gui
