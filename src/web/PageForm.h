// The web page's form: one Form, driven as the window drives it and read as
// tolvane-report writes it, for the page's script (Binding.cpp gives it to
// JavaScript). The page puts the files the user hands it (a dropped save, a
// folder of saves, a rules file) into the module's file system, and the form
// reads them by their paths there as it reads files anywhere.
//
// Every action returns "" when it was taken, or else why not (no control of
// that name and kind, no such item): what tolvane-report calls a usage error.
// What goes wrong for the user (a save that cannot be read, a number that is
// no number) ends up among the messages, as in the window.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "form/Dialogs.h"
#include "form/Form.h"
#include "form/LoadedSave.h"

namespace tolvane::web {

// The form's questions as the page answers them. A file to write goes to
// the module's file system under /downloads, and the page hands it to the
// user as a download; a file or folder to open is asked of the user by the
// page's own file choosers (the question itself is answered "cancelled").
class PageDialogs : public form::Dialogs {
 public:
  std::string AskOpenFile() override;
  std::string AskFolder(const std::string& start) override;
  form::SaveFileAnswer AskSaveFile(const form::SaveFileRequest& request) override;
  std::string AskRulesFile(const std::string& start) override;
  void Notify(const std::string& text) override { notes_.push_back(text); }
  void CopyText(const std::string& text, const std::string& mediaType) override;

  // What was asked and told since the last call, as JSON members for
  // PageForm::Changes: "downloads" (paths), "asked" ("save", "folder",
  // "rules" or ""), "notes", "clipboard" ({text, type} or null).
  std::string TakeJson();

 private:
  std::vector<std::string> downloads_;
  std::string asked_;
  std::vector<std::string> notes_;
  std::optional<std::pair<std::string, std::string>> clipboard_;
  int written_ = 0;
};

class PageForm {
 public:
  PageForm();
  PageForm(const PageForm&) = delete;
  PageForm& operator=(const PageForm&) = delete;

  // --- One save.
  // "Load File" with that path: the save is read, inflated and analysed, and
  // shown when all of that succeeds (else its message is added). True when
  // shown.
  bool Load(const std::string& path);

  // The whole state, byte for byte as tolvane-report --json prints it.
  std::string Report() const;
  // What changed since the last call (all of it at the first): {"tabs":
  // {caption: visible}, "controls": {name: state} of the controls whose
  // revision grew, "pages": [the window names of the pages holding them],
  // "fileBar": whether a control of the file bar changed, "messages": [the
  // messages added]}, each state as in Report(), and what the form asked
  // and told meanwhile (PageDialogs::TakeJson). The page redraws what
  // changed only.
  std::string Changes();
  // One control's state as Report() writes it; "" for no such control.
  std::string ControlState(const std::string& name) const;

  // --- The form drawn as HTML, with its buttons.
  // The whole document (the file bar, the tabs, the pages, the messages).
  std::string Html() const;
  // One page's section by the page's window name; "" for no such page.
  std::string PageSection(const std::string& name) const;
  // The edits the user types into (the calculators' inputs and the Saves
  // page's filter), as a JSON array of names.
  std::string TypedEdits() const;
  // The combo boxes the user may also type a text into (the anarchy
  // calculator's, as in the window), as a JSON array of names.
  std::string TypedCombos() const;

  // --- The user's actions on a control named by its window name, as
  // tolvane-report's --select, --check, --click and --set run them.
  std::string SelectItem(const std::string& name, int index);
  std::string SetEditText(const std::string& name, const std::string& text);
  std::string ExitEdit(const std::string& name);
  std::string TypeComboText(const std::string& name, const std::string& text);
  std::string ClickCheckBox(const std::string& name);
  std::string ClickButton(const std::string& name);
  std::string MoveSlider(const std::string& name, int position);
  // A table's header clicked (it sorts by that column), its rows selected
  // (a JSON array of row numbers as shown), a row opened (double-click).
  std::string ClickHeader(const std::string& name, int column);
  std::string SelectRows(const std::string& name, const std::string& rows);
  std::string OpenRow(const std::string& name, int row);

  // --- The World page, beside its controls.
  // The picture's pixels per plot, to tell the plot under the pointer.
  int WorldScale() const { return form_.world.Scale(); }
  // The pointer rests on plot (x, y) of the map: the plot line tells it.
  void PointAt(int x, int y) { form_.world.PointAt(x, y); }
  // While the timelapse plays, the milliseconds between two frames (the page
  // then calls Tick that often); 0 while it does not play.
  int TimelapseInterval() const { return form_.world.Playing() ? form_.world.FrameMs() : 0; }
  void Tick() { form_.world.Tick(); }

  // --- The Saves page: a folder of saves read one save at a time, so that
  // the page can show the progress and stop between two saves.
  // Lists the folder's saves ("Open Folder…"); false, with a message, when
  // it cannot be listed.
  bool OpenSavesFolder(const std::string& folder);
  // The saves waiting to be read, as a JSON array of paths; they are being
  // read from now on.
  std::string StartReading();
  // Reads the row of one of them (as the window's workers read it); the
  // rows read are shown together by ShowRows.
  void ReadRow(const std::string& path);
  // The rows read since the last call go to the page.
  void ShowRows();
  // The user stopped the reading: rows read are shown, the saves not read
  // keep their waiting rows.
  void CancelReading();
  // Judges the rows by the rules file at that path ("Open Rules…"); false,
  // with a message, when it is refused.
  bool OpenRules(const std::string& path);
  // The rows of the saves listed, in the folder's order, as tolvane-report
  // --table --format json prints the same saves.
  std::string SavesTableJson() const;
  // Their games, as tolvane-report --games --format json prints them (with
  // the rules' verdicts while a rules file is in use).
  std::string SavesGamesJson() const;

  // --- The exports of tolvane-report, written to a path of the module's
  // file system for the page to hand to the user; "" when written, else the
  // message (also among the messages where the form adds one).
  // `what`: "image" (the decompressed save), "map" (the map grid text),
  // "histories" (every history as CSV), "world" (the World page's picture
  // as PNG, `scale` pixels a plot or the page's own for 0), "timelapse" (the
  // World page's timelapse as a GIF, as "Save Timelapse…" writes it), "table"
  // (the Saves page's rows as shown, as CSV).
  std::string Export(const std::string& what, const std::string& path, int scale);

 private:
  // Runs an action, its usage errors turned into their text.
  template <typename Action>
  std::string Run(Action action);

  form::Form form_;
  PageDialogs dialogs_;
  // The revision of each control the page has seen.
  std::unordered_map<const form::Control*, uint64_t> seen_;
  size_t messagesSeen_ = 0;
  bool changesAsked_ = false;
  // The Saves page's rows read and not yet shown, and the buffers the
  // reading keeps from one save to the next.
  std::vector<std::pair<std::filesystem::path, SaveRow>> rowsRead_;
  SaveBuffers buffers_;
};

}  // namespace tolvane::web
