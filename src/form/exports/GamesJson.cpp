/*
 * Serializes the grouped games as a JSON array. Each game becomes one object with its reloads and
 * saves. A save is written either as a fixed set of chain fields or, when columns are chosen, as
 * the table row's JSON. When any row failed to load, one extra object follows with every game
 * field null. ordered_json keeps the keys in the order they are set.
 */
#include "form/exports/GamesJson.h"

#include <nlohmann/json.hpp>
#include <optional>

#include "form/exports/SaveTableText.h"

namespace tolvane::form {

namespace {

using Json = nlohmann::ordered_json;

const std::string& FileName(const SaveRow& row) { return row.cells[kFileNameColumn]; }

// Row indices in row order. An empty result means no trailing object is written.
std::vector<size_t> NotLoaded(const std::vector<SaveRow>& rows) {
  std::vector<size_t> failed;
  for (size_t i = 0; i < rows.size(); ++i)
    if (!rows[i].loaded) failed.push_back(i);
  return failed;
}

// An unset optional becomes null rather than false, so an unknown answer stays distinct from a no.
Json VerdictJson(const std::optional<bool>& verdict) { return verdict ? Json(*verdict) : Json(nullptr); }

// The rules' verdict on a row: null and none for a save not loaded.
void AddRules(Json& object, const SaveRow& row) {
  // A loaded row passes only when the rules-ok cell is exactly "yes".
  object["rules_ok"] = row.loaded ? Json(row.cells[kRulesOkColumn] == "yes") : Json(nullptr);
  // An absent broken list is written as [].
  object["rules_broken"] = row.items[kRulesBrokenColumn].value_or(std::vector<std::string>());
  const Json detail = RulesDetailJson(row);
  // A null detail is written as [], so the field is always an array.
  object["rules_detail"] = detail.is_null() ? Json::array() : detail;
}

Json GamesArray(const std::vector<Game>& games, const std::vector<SaveRow>& rows, bool judged,
                const std::optional<std::vector<size_t>>& columns) {
  Json array = Json::array();
  for (const Game& game : games) {
    Json object;
    object["game"] = game.number;
    // This needs the game to have a save, and its row a lineage with at least one setting.
    object["game_name"] = rows[game.saves.front().row].lineage->settings.front();
    object["continuous"] = game.Continuous();
    object["verdict"] = game.verdict;
    Json reloads = Json::array();
    for (const Reload& reload : game.reloads)
      reloads.push_back({{"from", FileName(rows[reload.from])},
                         {"from_turn", rows[reload.from].lineage->gameTurn},
                         {"first_save", FileName(rows[reload.firstSave])}});
    object["reloads"] = std::move(reloads);
    Json saves = Json::array();
    for (const ChainedSave& save : game.saves) {
      const SaveRow& row = rows[save.row];
      // Chosen columns replace the whole entry, including the chain fields and the rules fields.
      if (columns) {
        saves.push_back(SaveRowJson(row, *columns));
        continue;
      }
      Json entry;
      entry["file_name"] = FileName(row);
      entry["turn"] = row.lineage->gameTurn;
      entry["player"] = row.cells[kPlayerColumn];
      entry["continues_previous"] = VerdictJson(save.continuesPrevious);
      entry["continues"] = save.continues ? Json(FileName(rows[*save.continues])) : Json(nullptr);
      entry["evidence"] = save.evidence;
      // Copies the value of continues, so both give the continued save's file name, or both are
      // null.
      entry["parent"] = entry["continues"];
      entry["line"] = LineName(save.line);
      entry["verdict"] = save.verdict;
      if (judged) AddRules(entry, row);
      saves.push_back(std::move(entry));
    }
    object["saves"] = std::move(saves);
    array.push_back(std::move(object));
  }
  const std::vector<size_t> failed = NotLoaded(rows);
  if (!failed.empty()) {
    Json apart;
    apart["game"] = nullptr;
    apart["game_name"] = nullptr;
    apart["continuous"] = nullptr;
    apart["verdict"] = nullptr;
    apart["reloads"] = Json::array();
    Json saves = Json::array();
    for (size_t i : failed) {
      if (columns) {
        saves.push_back(SaveRowJson(rows[i], *columns));
        continue;
      }
      Json entry;
      entry["file_name"] = FileName(rows[i]);
      entry["turn"] = nullptr;
      entry["continues_previous"] = nullptr;
      entry["continues"] = nullptr;
      entry["evidence"] = nullptr;
      entry["parent"] = nullptr;
      entry["line"] = nullptr;
      entry["verdict"] = nullptr;
      // Unloaded rows still get the rules fields when judged, with rules_ok null.
      if (judged) AddRules(entry, rows[i]);
      entry["error"] = rows[i].cells[kErrorColumn];
      saves.push_back(std::move(entry));
    }
    apart["saves"] = std::move(saves);
    array.push_back(std::move(apart));
  }
  return array;
}

}  // namespace

std::string GamesJson(const std::vector<Game>& games, const std::vector<SaveRow>& rows, bool judged,
                      const std::optional<std::vector<size_t>>& columns) {
  // Dumps with a two-space indent, leaves non-ASCII text unescaped and replaces invalid UTF-8
  // instead of throwing, then adds the final line break.
  return GamesArray(games, rows, judged, columns).dump(2, ' ', false, Json::error_handler_t::replace) + "\n";
}

}  // namespace tolvane::form
