// `tolvane-report [SAVE] [ACTION...] [--export-... FILE]`: one save loaded
// with the window's own logic, the user's actions run through the same
// handlers in the order given, the exports written, and what the window
// shows printed as text or JSON.
#pragma once

#include <deque>
#include <functional>
#include <iosfwd>
#include <stdexcept>
#include <string>
#include <vector>

#include "form/Form.h"

namespace tolvane::report {

// An action or a value on the command line that cannot be taken (exit
// status 2).
struct UsageError : std::invalid_argument {
  using std::invalid_argument::invalid_argument;
};

// What a user does in the window, given its text on the command line.
// False when it failed as a load fails (the form's last message says why);
// throws UsageError (or, from the form, std::invalid_argument or
// std::out_of_range) when the text names no such control or item.
using ActionFunction = std::function<bool(form::Form& form, const std::string& text)>;

// Writes a file from the form; throws SaveError naming the file when it
// cannot (save/FileWrite.h).
using ExportFunction = std::function<void(form::Form& form, const std::string& target)>;

struct SaveAction {
  std::string option;  // as given: "--select"
  std::string text;    // its value: "PlayerInfoSelect=2"
  ActionFunction run;
};

struct SaveExport {
  std::string target;  // the file to write; "" when the option was not given
  ExportFunction write;
};

struct SaveReportOptions {
  std::string save;  // the save to load; "" for the window's state at start-up
  bool json = false;
  bool quiet = false;               // no report, only the exports
  std::vector<SaveAction> actions;  // in the order given
  std::deque<SaveExport> exports;   // written in this order (a deque: options hold their targets)
};

// The actions.
bool SelectItem(form::Form& form, const std::string& text);     // NAME=INDEX
bool ClickCheckBox(form::Form& form, const std::string& text);  // NAME
bool ClickButton(form::Form& form, const std::string& text);    // NAME
bool SetText(form::Form& form, const std::string& text);        // NAME=TEXT: an edit's text, or a combo box's
bool LoadFile(form::Form& form, const std::string& text);       // PATH typed in, and "Load File"

// The exports.
void WriteImage(form::Form& form, const std::string& target);      // the decompressed save
void WriteMapText(form::Form& form, const std::string& target);    // the map grid text
void WriteHistories(form::Form& form, const std::string& target);  // every player's histories as CSV
void WriteHtml(form::Form& form, const std::string& target);       // the pages as one self-contained page
// The World page's picture as PNG at `scale` pixels a plot (0: the page's).
// A save whose map is not shown has none: that too throws SaveError.
void WriteWorldPicture(form::Form& form, const std::string& target, int scale);

// Checks every export's target, loads the save, runs the actions, writes
// the exports and prints the report to standard output, with the messages
// on `err`. Returns the exit status: 0 loaded and everything written; 1 a
// target refused (before the save is read, nothing printed), the load (or
// a --load) failed (no exports then, and the text report not printed; the
// JSON is), an export or the report could not be written (the report is
// printed all the same); 2 an action that cannot be taken.
int PrintSaveReport(const SaveReportOptions& options, std::ostream& err);

}  // namespace tolvane::report
