/*
 * Answers the form's file questions with Qt's modal file dialogs over the parent widget, returning
 * each chosen path as a std::string. A cancelled dialog gives an empty path.
 */
#include "gui/FileDialogs.h"

#include <QFileDialog>

#include "gui/QtText.h"

namespace tolvane::gui {

std::string FileDialogs::AskOpenFile() {
  // lastFolder_ is called at each ask, so the dialog starts in whatever folder it names at that
  // moment.
  return QFileDialog::getOpenFileName(parent_, QStringLiteral("Load File"), lastFolder_(),
                                      QStringLiteral("Saves (*.CivWarlordsSave);;All files (*)"))
      .toStdString();
}

std::string FileDialogs::AskFolder(const std::string& start) {
  return QFileDialog::getExistingDirectory(parent_, QStringLiteral("Open Folder"), Q(start)).toStdString();
}

form::SaveFileAnswer FileDialogs::AskSaveFile(const form::SaveFileRequest& request) {
  QString filter;
  // filter receives the filter left selected, so the answer carries the chosen type as well as the
  // path.
  const QString path =
      QFileDialog::getSaveFileName(parent_, Q(request.title), Q(request.proposed), Q(request.filters), &filter);
  return {path.toStdString(), filter.toStdString()};
}

std::string FileDialogs::AskRulesFile(const std::string& start) {
  return QFileDialog::getOpenFileName(parent_, QStringLiteral("Open Rules"), Q(start),
                                      QStringLiteral("Rules files (*.json);;All files (*)"))
      .toStdString();
}

}  // namespace tolvane::gui
