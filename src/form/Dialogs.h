// What the form's actions ask of the user and tell the user outside the
// pages: a file to open, a folder, a rules file, a file to write, a message
// to read; and the clipboard they copy to. The window answers with its
// dialogs, message boxes and clipboard; tests answer with answers given
// beforehand; tolvane-report leaves the default, which answers every
// question with "cancelled" and has no clipboard.
#pragma once

#include <string>
#include <string_view>

namespace tolvane::form {

// What a "Save …" action asks: the dialog's title, its file types ("PNG
// image (*.png);;SVG image (*.svg)"), the file it proposes (UTF-8 path, may
// be empty) and the extension a name typed without one takes when the file
// type chosen names none ("png").
struct SaveFileRequest {
  std::string title;
  std::string filters;
  std::string proposed;
  std::string defaultExtension;
};

// The user's answer: the path as typed or chosen (UTF-8, "" when the user
// cancels) and the file type chosen, one of the request's filters ("" when
// the dialog does not say).
struct SaveFileAnswer {
  std::string path;
  std::string filter;
};

// The file to write for an answer: a name without an extension takes the
// extension of the file type chosen, or else the request's default
// ("chart" with "SVG image (*.svg)" chosen gives "chart.svg"). "" when the
// user cancelled.
std::string FileToWrite(const SaveFileAnswer& answer, const SaveFileRequest& request);
// The extension the first file type of `filters` names ("png" for "PNG
// image (*.png);;SVG image (*.svg)"), or "".
std::string FilterExtension(std::string_view filters);

class Dialogs {
 public:
  virtual ~Dialogs() = default;
  // The save to load, the folder to list (UTF-8 paths); "" when the user
  // cancels.
  virtual std::string AskOpenFile() { return {}; }
  virtual std::string AskFolder(const std::string& /*start*/) { return {}; }
  // A file to write.
  virtual SaveFileAnswer AskSaveFile(const SaveFileRequest& /*request*/) { return {}; }
  // The rules file of an event to judge the saves by (JSON), starting from
  // the one in use (may be empty).
  virtual std::string AskRulesFile(const std::string& /*start*/) { return {}; }
  // A passing note on the work done ("No next save in the folder."); the
  // window shows it in the status bar for a while.
  virtual void Notify(const std::string& /*text*/) {}
  // The note of a file written at `path` (UTF-8): the window offers to open
  // its folder beside the note.
  virtual void NotifyWritten(const std::string& text, const std::string& /*path*/) { Notify(text); }
  // Puts a text (UTF-8) on the clipboard, as plain text and also under the
  // media type `mediaType` ("text/csv") when one is given.
  virtual void CopyText(const std::string& /*text*/, const std::string& /*mediaType*/) {}
};

}  // namespace tolvane::form
