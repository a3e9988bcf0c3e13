/*
 * Prints the saves grouped into games, as text, CSV, JSON or HTML. PrintGames reads the rows,
 * groups them, fills the game columns and, given a rules option, the rules columns; then one
 * writer per format renders every game's saves, and after them the rows that did not load. Chosen
 * columns replace the fixed fields in every format but HTML. The exit code is 2 for a rules option
 * that cannot be read, 1 when any save failed to load, else 0.
 */
#include "cli/GamesReport.h"

#include <fmt/format.h>

#include <algorithm>
#include <optional>
#include <ostream>

#include "form/exports/Csv.h"
#include "form/exports/GamesHtml.h"
#include "form/exports/GamesJson.h"
#include "form/exports/SaveTableText.h"
#include "games/EventRules.h"
#include "save/Utf8Path.h"

namespace tolvane::report {

namespace {

const std::string& FileName(const SaveRow& row) { return row.cells[kFileNameColumn]; }

// Indices of the rows that failed to load, in row order.
std::vector<size_t> NotLoaded(const std::vector<SaveRow>& rows) {
  std::vector<size_t> failed;
  for (size_t i = 0; i < rows.size(); ++i)
    if (!rows[i].loaded) failed.push_back(i);
  return failed;
}

// The verdict in brackets and two blanks, so the chain's own verdict follows on the same line.
std::string RulesText(const SaveRow& row) { return "[" + RulesVerdictText(row) + "]  "; }

// A row's cells of the columns chosen, two blanks between them.
std::string ChosenCells(const SaveRow& row, const std::vector<size_t>& columns) {
  std::string line;
  for (const size_t col : columns) line += (line.empty() ? "" : "  ") + row.cells[col];
  return line;
}

std::string GamesText(const std::vector<Game>& games, const std::vector<SaveRow>& rows, bool judged,
                      const std::optional<std::vector<size_t>>& columns) {
  std::string text;
  for (const Game& game : games) {
    text += GameLine(game, rows) + "\n";
    for (const ChainedSave& save : game.saves) {
      const SaveRow& row = rows[save.row];
      // With chosen columns a save is one line of those cells only; the file name, turn, line and
      // verdict are left out.
      if (columns) {
        text += "  " + ChosenCells(row, *columns) + "\n";
        continue;
      }
      text += fmt::format("  {}  turn {}  {}  {}{}\n", FileName(row), row.lineage->gameTurn, LineName(save.line),
                          judged ? RulesText(row) : "", save.verdict);
      // Each broken rule on a line of its own, indented under its save.
      if (judged)
        for (const std::string& broken : BrokenRuleTexts(row)) text += "      " + broken + "\n";
    }
  }
  const std::vector<size_t> failed = NotLoaded(rows);
  if (!failed.empty()) {
    text += "Not loaded:\n";
    // A failed row shows its file name and error, or its chosen cells.
    for (size_t i : failed)
      text += columns ? "  " + ChosenCells(rows[i], *columns) + "\n"
                      : fmt::format("  {}  {}\n", FileName(rows[i]), rows[i].cells[kErrorColumn]);
  }
  return text;
}

// With columns chosen: the game's number and name, then those columns.
std::string ChosenCsv(const std::vector<Game>& games, const std::vector<SaveRow>& rows,
                      const std::vector<size_t>& columns) {
  std::string csv = "game,game_name," + form::SaveTableCsvHeader(columns);
  for (const Game& game : games)
    for (const ChainedSave& save : game.saves)
      csv += fmt::format("{},{},", game.number, form::CsvField(rows[save.row].lineage->settings.front())) +
             form::SaveTableCsvLine(rows[save.row], columns);
  // Rows that failed belong to no game, so their game and name fields stay empty.
  for (size_t i : NotLoaded(rows)) csv += ",," + form::SaveTableCsvLine(rows[i], columns);
  return csv;
}

std::string GamesCsv(const std::vector<Game>& games, const std::vector<SaveRow>& rows, bool judged) {
  std::vector<std::string> header = {"game",      "game_name", "file_name", "turn", "continues_previous",
                                     "continues", "evidence",  "parent",    "line", "verdict"};
  // The rules fields go before "error", keeping the error last, where the rows that failed put it
  // with fields.back().
  if (judged) header.insert(header.end(), {"rules_ok", "rules_broken", "rules_detail"});
  header.push_back("error");
  std::string csv;
  const auto line = [&](const std::vector<std::string>& fields) {
    // Every field passes through CsvField, and each line ends in CRLF.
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
                                         save.evidence,
                                         save.continues ? FileName(rows[*save.continues]) : "",
                                         LineName(save.line),
                                         save.verdict};
      if (judged)
        fields.insert(fields.end(), {row.cells[kRulesOkColumn] == "yes" ? "true" : "false",
                                     row.cells[kRulesBrokenColumn], row.cells[kRulesDetailColumn]});
      fields.push_back(row.cells[kErrorColumn]);
      line(fields);
    }
  for (size_t i : NotLoaded(rows)) {
    // As wide as the header: all fields empty except file_name at index 2 and the error last.
    std::vector<std::string> fields(header.size());
    fields[2] = FileName(rows[i]);
    fields.back() = rows[i].cells[kErrorColumn];
    line(fields);
  }
  return csv;
}

}  // namespace

int PrintGames(const TableOptions& options, std::ostream& out, std::ostream& err) {
  std::optional<EventRules> rules;
  // A rules option that cannot be read stops before any save is read.
  if (!ReadRulesOption(options, rules, err)) return 2;
  // A page shows each save's figures and the game's timelapse.
  TableOptions reading = options;
  // The other formats read no world frames.
  reading.worldFrames = options.format == TableFormat::Html;
  std::vector<SaveRow> rows = ReadRows(reading, err);
  const std::vector<Game> games = GroupGames(rows);
  // Games must be grouped before their columns are filled; the rules columns are filled only when
  // rules were given.
  FillGameColumns(rows, games);
  if (rules) FillRulesColumns(rows, *rules);
  const bool judged = rules.has_value();
  std::optional<std::vector<size_t>> columns;
  // Without the columns option, `columns` stays empty and each format uses its fixed layout.
  if (!options.columns.empty()) columns = ColumnsOption(options);
  switch (options.format) {
    case TableFormat::Text:
      out << GamesText(games, rows, judged, columns);
      break;
    case TableFormat::Csv:
      out << (columns ? ChosenCsv(games, rows, *columns) : GamesCsv(games, rows, judged));
      break;
    case TableFormat::Json:
      out << form::GamesJson(games, rows, judged, columns);
      break;
    case TableFormat::Html:
      out << form::GamesHtml({.rows = rows,
                              .games = games,
                              .rules = rules ? &*rules : nullptr,
                              .rulesName = Utf8FromPath(PathFromUtf8(options.rules).filename())});
      break;
  }
  out.flush();
  // A report is still written when saves failed, but the exit code is then 1.
  return NotLoaded(rows).empty() ? 0 : 1;
}

}  // namespace tolvane::report
