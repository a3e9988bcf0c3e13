#include "cli/GamesReport.h"

#include <fmt/format.h>

#include <algorithm>
#include <optional>
#include <ostream>

#include "form/EventRules.h"
#include "form/exports/Csv.h"
#include "form/exports/GamesHtml.h"
#include "form/exports/GamesJson.h"
#include "save/Utf8Path.h"

namespace tolvane::report {

namespace {

using form::ChainedSave;
using form::Game;
using form::SaveRow;

const std::string& FileName(const SaveRow& row) { return row.cells[form::kFileNameColumn]; }

std::vector<size_t> NotLoaded(const std::vector<SaveRow>& rows) {
  std::vector<size_t> failed;
  for (size_t i = 0; i < rows.size(); ++i)
    if (!rows[i].loaded) failed.push_back(i);
  return failed;
}

std::string RulesText(const SaveRow& row) { return "[" + form::RulesVerdictText(row) + "]  "; }

std::string GamesText(const std::vector<Game>& games, const std::vector<SaveRow>& rows, bool judged) {
  std::string text;
  for (const Game& game : games) {
    text += form::GameLine(game, rows) + "\n";
    for (const ChainedSave& save : game.saves) {
      const SaveRow& row = rows[save.row];
      text += fmt::format("  {}  turn {}  {}{}\n", FileName(row), row.lineage->gameTurn, judged ? RulesText(row) : "",
                          form::VerdictText(save, rows));
    }
  }
  const std::vector<size_t> failed = NotLoaded(rows);
  if (!failed.empty()) {
    text += "Not loaded:\n";
    for (size_t i : failed) text += fmt::format("  {}  {}\n", FileName(rows[i]), rows[i].cells[form::kErrorColumn]);
  }
  return text;
}

std::string GamesCsv(const std::vector<Game>& games, const std::vector<SaveRow>& rows, bool judged) {
  std::vector<std::string> header = {"game",      "game_name", "file_name", "turn", "continues_previous",
                                     "continues", "evidence"};
  if (judged) header.insert(header.end(), {"rules_ok", "rules_broken"});
  header.push_back("error");
  std::string csv;
  const auto line = [&](const std::vector<std::string>& fields) {
    for (size_t i = 0; i < fields.size(); ++i) csv += (i ? "," : "") + form::CsvField(fields[i]);
    csv += "\r\n";
  };
  line(header);
  for (const Game& game : games)
    for (const ChainedSave& save : game.saves) {
      const SaveRow& row = rows[save.row];
      std::vector<std::string> fields = {std::to_string(game.number),
                                         row.lineage->settings.front(),
                                         FileName(row),
                                         std::to_string(row.lineage->gameTurn),
                                         !save.continuesPrevious   ? ""
                                         : *save.continuesPrevious ? "true"
                                                                   : "false",
                                         save.continues ? FileName(rows[*save.continues]) : "",
                                         save.evidence};
      if (judged)
        fields.insert(fields.end(), {row.cells[form::kRulesOkColumn] == "yes" ? "true" : "false",
                                     row.cells[form::kRulesBrokenColumn]});
      fields.push_back(row.cells[form::kErrorColumn]);
      line(fields);
    }
  for (size_t i : NotLoaded(rows)) {
    std::vector<std::string> fields(header.size());
    fields[2] = FileName(rows[i]);
    fields.back() = rows[i].cells[form::kErrorColumn];
    line(fields);
  }
  return csv;
}

}  // namespace

int PrintGames(const TableOptions& options, std::ostream& out, std::ostream& err) {
  std::optional<form::EventRules> rules;
  if (!ReadRulesOption(options, rules, err)) return 2;
  // A page shows each save's figures and the game's timelapse.
  TableOptions reading = options;
  reading.worldFrames = options.format == TableFormat::Html;
  std::vector<SaveRow> rows = ReadRows(reading, err);
  const std::vector<Game> games = form::GroupGames(rows);
  form::FillGameColumns(rows, games);
  if (rules) form::FillRulesColumns(rows, *rules);
  const bool judged = rules.has_value();
  switch (options.format) {
    case TableFormat::Text:
      out << GamesText(games, rows, judged);
      break;
    case TableFormat::Csv:
      out << GamesCsv(games, rows, judged);
      break;
    case TableFormat::Json:
      out << form::GamesJson(games, rows, judged);
      break;
    case TableFormat::Html:
      out << form::GamesHtml({.rows = rows,
                              .games = games,
                              .rules = rules ? &*rules : nullptr,
                              .rulesName = Utf8FromPath(PathFromUtf8(options.rules).filename())});
      break;
  }
  out.flush();
  return NotLoaded(rows).empty() ? 0 : 1;
}

}  // namespace tolvane::report
