#include "web/PageForm.h"

#include <exception>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "form/SaveSummary.h"
#include "form/exports/FormJson.h"
#include "form/exports/GamesJson.h"
#include "form/exports/HistoryCsv.h"
#include "form/exports/SaveTableText.h"
#include "save/FileWrite.h"
#include "save/SaveError.h"
#include "save/Utf8Path.h"

namespace tolvane::web {

namespace {

using Json = nlohmann::ordered_json;

std::string JsonText(const Json& json) { return json.dump(-1, ' ', false, Json::error_handler_t::replace); }

}  // namespace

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

std::string PageForm::Changes() {
  Json tabs = Json::object();
  for (const form::Page* page : form_.Pages()) tabs[page->Caption()] = page->Visible();
  // The controls' states are JSON already: they are joined as they are.
  std::string controls;
  for (const form::Control* c : form_.Controls()) {
    uint64_t& seen = seen_[c];
    if (changesAsked_ && seen == c->Revision()) continue;
    seen = c->Revision();
    controls += (controls.empty() ? "" : ",") + JsonText(c->Name()) + ":" + form::ControlStateJson(*c);
  }
  changesAsked_ = true;
  const std::vector<std::string>& all = form_.Messages();
  const Json messages(std::vector<std::string>(all.begin() + std::ptrdiff_t(messagesSeen_), all.end()));
  messagesSeen_ = all.size();
  return "{\"tabs\":" + JsonText(tabs) + ",\"controls\":{" + controls + "},\"messages\":" + JsonText(messages) + "}";
}

std::string PageForm::ControlState(const std::string& name) const {
  const form::Control* c = form_.Find(name);
  return c ? form::ControlStateJson(*c) : std::string();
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

bool PageForm::OpenSavesFolder(const std::string& folder) {
  rowsRead_.clear();
  return form_.OpenSavesFolder(folder);
}

std::string PageForm::StartReading() {
  Json paths = Json::array();
  for (const std::filesystem::path& path : form_.saves.StartReading()) paths.push_back(form::PathText(path));
  return JsonText(paths);
}

void PageForm::ReadRow(const std::string& path) {
  const std::filesystem::path file = PathFromUtf8(path);
  // As the window's workers read a row: with the calculators' settings now,
  // and the save's world for the World page's timelapse.
  rowsRead_.emplace_back(file, form::SummarizeSave(file, form_.Calculators(), buffers_, true));
}

void PageForm::ShowRows() {
  if (rowsRead_.empty()) return;
  form_.saves.SetRows(std::move(rowsRead_));
  rowsRead_.clear();
}

void PageForm::CancelReading() {
  ShowRows();
  form_.saves.CancelReading();
}

bool PageForm::OpenRules(const std::string& path) { return form_.saves.OpenRules(PathFromUtf8(path)); }

std::string PageForm::SavesTableJson() const { return form::SaveTableJson(form_.saves.Rows()); }

std::string PageForm::SavesGamesJson() const {
  return form::GamesJson(form_.saves.Games(), form_.saves.Rows(), !form_.saves.RulesPath().empty());
}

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
      return "no export named '" + what + "'";
    }
  } catch (const SaveError& e) {
    return e.what();
  }
  // The pages tell their own failures among the messages.
  return form_.Messages().size() > before ? form_.Messages().back() : std::string();
}

}  // namespace tolvane::web
