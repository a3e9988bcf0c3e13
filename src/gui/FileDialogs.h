// The window's answers to the form's questions: Qt's file dialogs over the
// window. The open dialog starts in the folder of the last save opened and
// lists saves, or all files.
#pragma once

#include <QString>
#include <functional>
#include <string>

#include "form/Dialogs.h"

class QWidget;

namespace tolvane::gui {

class FileDialogs : public form::Dialogs {
 public:
  FileDialogs(QWidget* parent, std::function<QString()> lastFolder)
      : parent_(parent), lastFolder_(std::move(lastFolder)) {}
  std::string AskOpenFile() override;
  std::string AskFolder(const std::string& start) override;
  form::SaveFileAnswer AskSaveFile(const form::SaveFileRequest& request) override;
  std::string AskRulesFile(const std::string& start) override;

 private:
  QWidget* parent_;
  std::function<QString()> lastFolder_;
};

}  // namespace tolvane::gui
