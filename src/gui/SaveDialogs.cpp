/*
 * Binder::SaveAs asks the save dialog for a path, runs the write through run_, and shows the
 * message of an exception the write throws in the message box.
 */
#include "gui/SaveDialogs.h"

#include <exception>
#include <string>

#include "gui/Binder.h"

namespace tolvane::gui {

void Binder::SaveAs(const SaveRequest& request, const std::function<void(const std::string& path)>& write) {
  const QString path = saveDialog_ ? saveDialog_(request) : QString();
  // With no dialog set, or a cancelled one, the path is empty and nothing is written.
  if (path.isEmpty()) return;
  QString failure;
  run_([&] {
    try {
      write(path.toStdString());
    } catch (const std::exception& e) {
      failure = QString::fromStdString(e.what());
    }
  });
  if (!failure.isEmpty() && messageBox_) messageBox_(failure);
}

}  // namespace tolvane::gui
