#include "cli/SaveReport.h"

#include <cerrno>
#include <cstdio>
#include <iostream>
#include <system_error>
#include <utility>

#include "cli/Report.h"
#include "cli/WriteTarget.h"
#include "form/exports/FormHtml.h"
#include "form/exports/HistoryCsv.h"
#include "save/FileWrite.h"
#include "save/SaveError.h"
#include "save/Utf8Path.h"

namespace tolvane::report {

namespace {

// "NAME=VALUE" split at the first "=".
std::pair<std::string, std::string> NameAndValue(const std::string& text) {
  const size_t eq = text.find('=');
  if (eq == std::string::npos || eq == 0) throw UsageError("expects NAME=VALUE, not '" + text + "'");
  return {text.substr(0, eq), text.substr(eq + 1)};
}

// Writes the report to standard output; false (with the message on `err`)
// when it could not be written whole, e.g. on a full disk.
bool PrintReport(const std::string& report, std::ostream& err) {
  errno = 0;
  std::cout << report;
  std::cout.flush();
  if (std::cout && std::fflush(stdout) == 0) return true;
  const int error = errno ? errno : EIO;
  err << "tolvane-report: Cannot write the report. " << std::generic_category().message(error) << ".\n";
  return false;
}

}  // namespace

bool SelectItem(form::Form& form, const std::string& text) {
  const auto [name, index] = NameAndValue(text);
  size_t used = 0;
  int item = -1;
  try {
    item = std::stoi(index, &used);
  } catch (const std::exception&) {
  }
  if (used != index.size() || index.empty()) throw UsageError("expects an item number, not '" + index + "'");
  form.SelectItem(name, item);
  return true;
}

bool ClickCheckBox(form::Form& form, const std::string& text) {
  form.ClickCheckBox(text);
  return true;
}

bool ClickButton(form::Form& form, const std::string& text) {
  form.ClickButton(text);
  return true;
}

bool SetText(form::Form& form, const std::string& text) {
  const auto [name, value] = NameAndValue(text);
  const form::Control* control = form.Find(name);
  if (control && control->Kind() == form::ControlKind::ComboBox) {
    form.TypeComboText(name, value);
  } else {
    form.SetEditText(name, value);
    form.ExitEdit(name);
  }
  return true;
}

bool LoadFile(form::Form& form, const std::string& text) {
  // As "Load File" with the path typed in: a save that cannot be loaded
  // leaves the one shown.
  form.SetEditText(form.fileBar.savePath.Name(), text);
  return form.LoadFile(text);
}

void WriteImage(form::Form& form, const std::string& target) { WriteSaveImage(PathFromUtf8(target), form.Image()); }

void WriteMapText(form::Form& form, const std::string& target) { WriteBytes(PathFromUtf8(target), form.MapText()); }

void WriteHistories(form::Form& form, const std::string& target) {
  WriteBytes(PathFromUtf8(target), form::HistoriesCsv(form.Model()));
}

void WriteHtml(form::Form& form, const std::string& target) { WriteBytes(PathFromUtf8(target), form::FormHtml(form)); }

void WriteWorldPicture(form::Form& form, const std::string& target, int scale) {
  // The page says why it has no picture; its message stays with the others.
  if (!form.world.SavePicture(target, scale))
    throw SaveError("Cannot write \"" + target + "\". " + form.Messages().back());
}

int PrintSaveReport(const SaveReportOptions& options, std::ostream& err) {
  // Every target before the save is read: a long load is not wasted on a
  // file that cannot be written.
  bool writable = true;
  for (const SaveExport& e : options.exports)
    if (!e.target.empty() && !CheckTarget(e.target, err)) writable = false;
  if (!writable) return 1;

  form::Form form;
  bool loaded = true;
  const auto failed = [&] {
    err << "tolvane-report: " << form.Messages().back() << "\n";
    loaded = false;
  };
  if (!options.save.empty() && !form.LoadFile(options.save)) failed();
  for (const SaveAction& action : options.actions) {
    try {
      if (!action.run(form, action.text)) failed();
    } catch (const std::invalid_argument& e) {  // UsageError too
      err << "tolvane-report: " << action.option << " " << action.text << ": " << e.what() << "\n";
      return 2;
    } catch (const std::out_of_range& e) {  // an item the control does not have
      err << "tolvane-report: " << action.option << " " << action.text << ": " << e.what() << "\n";
      return 2;
    }
  }
  bool written = true;
  if (loaded)
    for (const SaveExport& e : options.exports) {
      if (e.target.empty()) continue;
      try {
        e.write(form, e.target);
      } catch (const SaveError& error) {
        err << "tolvane-report: " << error.what() << "\n";
        written = false;
      }
    }
  const int status = loaded && written ? 0 : 1;
  if (options.quiet) return status;
  // A failed load prints no text report (there is nothing to show); the
  // JSON is always printed, with the message among its messages.
  if (options.json) {
    if (!PrintReport(FormJson(form), err)) return 1;
  } else if (loaded && !PrintReport(FormText(form), err)) {
    return 1;
  }
  return status;
}

}  // namespace tolvane::report
