/*
 * Implements the page's form: a PageForm owns one form::Form and the PageDialogs that answer its
 * questions, and the constructor connects the two. Actions from the page go through Run, which
 * turns std::invalid_argument and std::out_of_range into returned text, so usage errors reach
 * JavaScript as strings. Changes compares each control's revision with the one kept in seen_, and
 * the message count with messagesSeen_, then adds what the dialogs gathered. Reading the Saves
 * page happens in steps: StartReading, one ReadRow per path, then ShowRows or CancelReading, with
 * the rows held in rowsRead_ between those calls.
 */
#include "web/PageForm.h"

#include <exception>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "form/exports/FormHtml.h"
#include "form/exports/FormJson.h"
#include "form/exports/GamesJson.h"
#include "form/exports/HistoryCsv.h"
#include "form/exports/SaveTableText.h"
#include "form/exports/WorldFrame.h"
#include "games/SaveRows.h"
#include "save/FileWrite.h"
#include "save/SaveError.h"
#include "save/Utf8Path.h"

namespace tolvane::web {

namespace {

using Json = nlohmann::ordered_json;

// Writes compact text (indent -1). error_handler_t::replace turns invalid UTF-8 in a name or
// message into U+FFFD, so dump does not throw. Every JSON piece that Changes joins by hand passes
// through here.
std::string JsonText(const Json& json) { return json.dump(-1, ' ', false, Json::error_handler_t::replace); }

}  // namespace

// Records which chooser the page should open, for the next TakeJson. If a second question comes
// before that call, it overwrites the first.
std::string PageDialogs::AskOpenFile() {
  asked_ = "save";
  return {};
}

// The start folder is not used; only the kind of question is passed on.
std::string PageDialogs::AskFolder(const std::string& /*start*/) {
  asked_ = "folder";
  return {};
}

// As AskFolder: only "rules" is recorded.
std::string PageDialogs::AskRulesFile(const std::string& /*start*/) {
  asked_ = "rules";
  return {};
}

// Only the filename part of the proposed name is kept, and each download gets a new numbered
// folder. For example, "a/b/report.csv" as the first download becomes "/downloads/1/report.csv".
// Two downloads with the same name therefore never overwrite each other.
form::SaveFileAnswer PageDialogs::AskSaveFile(const form::SaveFileRequest& request) {
  // The name proposed, in a folder of its own: the user's browser decides
  // where the download goes.
  std::string name = PathText(PathFromUtf8(request.proposed).filename());
  // An empty proposal, or one ending in a separator, has no filename part; "tolvane" keeps the
  // path naming a file.
  if (name.empty()) name = "tolvane";
  const std::filesystem::path folder = std::filesystem::path("/downloads") / std::to_string(++written_);
  std::filesystem::create_directories(folder);
  const std::string path = PathText(folder / PathFromUtf8(name));
  // The next Changes lists this path under "downloads". The file itself is written later, at the
  // returned path, by whoever asked.
  downloads_.push_back(path);
  return {.path = path, .filter = {}};
}

// Only the latest copy is kept. A copy not yet taken by TakeJson is replaced by this one.
void PageDialogs::CopyText(const std::string& text, const std::string& mediaType) {
  clipboard_.emplace(text, mediaType);
}

// Every member is moved out, so each call empties the record. A second call straight after gives
// "downloads":[], "asked":"", "notes":[] and "clipboard":null.
std::string PageDialogs::TakeJson() {
  Json json = Json::object();
  json["downloads"] = std::exchange(downloads_, {});
  json["asked"] = std::exchange(asked_, {});
  json["notes"] = std::exchange(notes_, {});
  json["clipboard"] = clipboard_ ? Json{{"text", clipboard_->first}, {"type", clipboard_->second}} : Json(nullptr);
  clipboard_.reset();
  const std::string text = JsonText(json);
  // The dump of an object starts with '{' and ends with '}'. Dropping those two characters leaves
  // text such as "downloads":[],"asked":"",…, which Changes places after a comma.
  return text.substr(1, text.size() - 2);  // the members, without the braces
}

// The form keeps the address of dialogs_. Copying is deleted, so no move is declared either, and
// that address stays valid for the PageForm's whole life.
PageForm::PageForm() { form_.SetDialogs(&dialogs_); }

// Only the two usage-error types are caught. Any other exception thrown by the action propagates
// to the caller.
template <typename Action>
std::string PageForm::Run(Action action) {
  try {
    action();
    return {};
  } catch (const std::invalid_argument& e) {  // no control of that name and kind
    return e.what();
  } catch (const std::out_of_range& e) {  // no such item or position
    return e.what();
  }
}

bool PageForm::Load(const std::string& path) { return form_.LoadFile(path); }

std::string PageForm::Report() const { return form::FormJson(form_); }

// The first call has changesAsked_ false, so every control is reported and its revision recorded.
// Later calls report a control only when its revision differs from the recorded one. Tabs are
// reported in full every time.
std::string PageForm::Changes() {
  Json tabs = Json::object();
  for (const form::Page* page : form_.Pages()) tabs[page->Caption()] = page->Visible();
  // The controls' states are JSON already: they are joined as they are.
  std::string controls;
  // seen_[c] inserts 0 for a control not seen before. The revision is recorded whenever the
  // control is written, and the lambda returns whether it was written.
  const auto changed = [&](const form::Control* c) {
    uint64_t& seen = seen_[c];
    if (changesAsked_ && seen == c->Revision()) return false;
    seen = c->Revision();
    controls += (controls.empty() ? "" : ",") + JsonText(c->Name()) + ":" + form::ControlStateJson(*c);
    return true;
  };
  bool fileBar = false;
  // changed(c) comes before the ||, so every control is checked and recorded even after fileBar is
  // already true. Written the other way round, short-circuiting would skip the remaining controls.
  for (const form::Control* c : form_.fileBar.Controls()) fileBar = changed(c) || fileBar;
  Json pages = Json::array();
  for (const form::Page* page : form_.Pages()) {
    bool any = false;
    // A page is listed once, however many of its controls changed.
    for (const form::Control* c : page->Controls()) any = changed(c) || any;
    if (any) pages.push_back(page->Name());
  }
  changesAsked_ = true;
  const std::vector<std::string>& all = form_.Messages();
  // Only the messages added since the last call are included. For example, with 5 messages of
  // which 3 were seen, the array holds the last 2. messagesSeen_ is an index into a list that this
  // relies on only growing.
  const Json messages(std::vector<std::string>(all.begin() + std::ptrdiff_t(messagesSeen_), all.end()));
  messagesSeen_ = all.size();
  // Built by hand so the controls' states, already JSON text, are not parsed again. The dialogs'
  // members follow the last comma, which is why TakeJson returns members without braces.
  return "{\"tabs\":" + JsonText(tabs) + ",\"controls\":{" + controls + "},\"pages\":" + JsonText(pages) +
         ",\"fileBar\":" + (fileBar ? "true" : "false") + ",\"messages\":" + JsonText(messages) + "," +
         dialogs_.TakeJson() + "}";
}

std::string PageForm::ControlState(const std::string& name) const {
  const form::Control* c = form_.Find(name);
  return c ? form::ControlStateJson(*c) : std::string();
}

std::string PageForm::Html() const { return form::FormHtml(form_, {.buttons = true}); }

std::string PageForm::PageSection(const std::string& name) const {
  for (const form::Page* page : form_.Pages())
    if (page->Name() == name) return form::PageHtml(form_, *page, {.buttons = true});
  return {};
}

// An edit counts as typed if it is an input, or if it is the Saves page's filter, which is
// recognised by its address.
std::string PageForm::TypedEdits() const {
  Json names = Json::array();
  for (const form::Control* c : form_.Controls())
    if (c->Kind() == form::ControlKind::Edit &&
        (static_cast<const form::Edit*>(c)->IsInput() || c == &form_.saves.filter))
      names.push_back(c->Name());
  return JsonText(names);
}

std::string PageForm::TypedCombos() const {
  const form::AnarchyCalculator& anarchy = form_.kavrel.anarchy;
  return JsonText(Json{anarchy.worldSize.Name(), anarchy.gameSpeed.Name(), anarchy.startEra.Name()});
}

namespace {

// The table of that name, or std::invalid_argument.
form::Table& TableNamed(form::Form& form, const std::string& name) {
  // Both the name and the kind must match. A control of that name that is not a table gives the
  // same invalid_argument as a missing name, and Run returns its text.
  for (form::Control* c : form.Controls())
    if (c->Name() == name && c->Kind() == form::ControlKind::Table) return static_cast<form::Table&>(*c);
  throw std::invalid_argument("no table named '" + name + "'");
}

}  // namespace

std::string PageForm::ClickHeader(const std::string& name, int column) {
  return Run([&] { TableNamed(form_, name).ClickHeader(column); });
}

std::string PageForm::SelectRows(const std::string& name, const std::string& rows) {
  return Run([&] {
    form::Table& table = TableNamed(form_, name);
    // With exceptions off, bad text parses to a discarded value, which is not an array. For
    // example, "[0, 2]" selects rows 0 and 2, while "[0, 1.5]" or "oops" is refused.
    const Json list = Json::parse(rows, nullptr, false);
    if (!list.is_array()) throw std::invalid_argument("the rows are no JSON array: " + rows);
    std::vector<int> selected;
    for (const Json& row : list) {
      if (!row.is_number_integer()) throw std::invalid_argument("the rows are no JSON array: " + rows);
      selected.push_back(row.get<int>());
    }
    // Every entry is checked before Select is called, so a refused list leaves the table's
    // selection as it was.
    table.Select(std::move(selected));
  });
}

std::string PageForm::OpenRow(const std::string& name, int row) {
  return Run([&] {
    form::Table& table = TableNamed(form_, name);
    // The table is recognised by its address. Only the Saves page's rows table and its games table
    // open rows; any other table is a usage error.
    if (&table == &form_.saves.table)
      form_.saves.OpenRow(row);
    else if (&table == &form_.saves.games)
      form_.saves.OpenGame(row);
    else
      throw std::invalid_argument("rows of '" + name + "' do not open");
  });
}

std::string PageForm::SelectItem(const std::string& name, int index) {
  return Run([&] { form_.SelectItem(name, index); });
}

std::string PageForm::SetEditText(const std::string& name, const std::string& text) {
  return Run([&] { form_.SetEditText(name, text); });
}

std::string PageForm::ExitEdit(const std::string& name) {
  return Run([&] { form_.ExitEdit(name); });
}

std::string PageForm::TypeComboText(const std::string& name, const std::string& text) {
  return Run([&] { form_.TypeComboText(name, text); });
}

std::string PageForm::ClickCheckBox(const std::string& name) {
  return Run([&] { form_.ClickCheckBox(name); });
}

std::string PageForm::ClickButton(const std::string& name) {
  return Run([&] { form_.ClickButton(name); });
}

std::string PageForm::MoveSlider(const std::string& name, int position) {
  return Run([&] { form_.MoveSlider(name, position); });
}

// Rows read from an earlier folder and not yet shown are dropped, so they never appear among the
// new folder's rows.
bool PageForm::OpenSavesFolder(const std::string& folder) {
  rowsRead_.clear();
  return form_.OpenSavesFolder(folder);
}

std::string PageForm::StartReading() {
  Json paths = Json::array();
  for (const std::filesystem::path& path : form_.saves.StartReading()) paths.push_back(PathText(path));
  return JsonText(paths);
}

// The calculators' settings are read on every call, so a setting changed between two ReadRow calls
// applies only to rows read after the change. buffers_ carries over from one call to the next.
void PageForm::ReadRow(const std::string& path) {
  const std::filesystem::path file = PathFromUtf8(path);
  // As the window's workers read a row: with the calculators' settings now,
  // and the save's world for the World page's timelapse.
  rowsRead_.emplace_back(file, SummarizeSave(file, form_.Calculators(), buffers_, form::KeepGameFrame));
}

void PageForm::ShowRows() {
  // If nothing was read since the last call, SetRows is not called and the page's rows stay as
  // they are.
  if (rowsRead_.empty()) return;
  form_.saves.SetRows(std::move(rowsRead_));
  // A moved-from vector is valid but unspecified; clearing it makes it empty for the next rows.
  rowsRead_.clear();
}

// Rows already read are handed over first, so they are kept when the reading stops.
void PageForm::CancelReading() {
  ShowRows();
  form_.saves.CancelReading();
}

bool PageForm::OpenRules(const std::string& path) { return form_.saves.OpenRules(PathFromUtf8(path)); }

std::string PageForm::SavesTableJson() const { return form::SaveTableJson(form_.saves.Rows()); }

std::string PageForm::SavesGamesJson() const {
  // The last argument is true while a rules file is in use, that is, while its path is not empty.
  return form::GamesJson(form_.saves.Games(), form_.saves.Rows(), !form_.saves.RulesPath().empty());
}

// before holds the message count, so a failure that a page reports as a message is returned too.
// For example, with 4 messages before and a fifth added during the write, the fifth is returned.
// Of the exceptions, only SaveError is caught here.
std::string PageForm::Export(const std::string& what, const std::string& path, int scale) {
  const std::filesystem::path file = PathFromUtf8(path);
  const size_t before = form_.Messages().size();
  try {
    if (what == "image") {
      WriteSaveImage(file, form_.Image());
    } else if (what == "map") {
      WriteBytes(file, form_.MapText());
    } else if (what == "histories") {
      WriteBytes(file, form::HistoriesCsv(form_.Model()));
    } else if (what == "world") {
      form_.world.SavePicture(path, scale);
    } else if (what == "timelapse") {
      form_.world.SaveTimelapse(path);
    } else if (what == "table") {
      form_.saves.WriteTable(file);
    } else {
      // An unknown name returns at once, without writing anything.
      return "no export named '" + what + "'";
    }
  } catch (const SaveError& e) {
    return e.what();
  }
  // The pages tell their own failures among the messages.
  return form_.Messages().size() > before ? form_.Messages().back() : std::string();
}

}  // namespace tolvane::web
