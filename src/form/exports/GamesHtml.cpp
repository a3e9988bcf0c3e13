/*
 * Builds the games page as one HTML string. A Writer holding the page input emits a header with a
 * link per game, then each game's section: its save tree, an optional rules table, a score chart,
 * an optional timelapse and one subsection per save. Rows that failed to load come last in their
 * own list. Rows are addressed by their index in the input's rows everywhere, and the same id
 * forms ("game-N", SaveId) serve both the sections and the links to them. Text from the rows
 * passes through XmlEscaped before it enters the markup.
 */
#include "form/exports/GamesHtml.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <map>
#include <memory>
#include <variant>

#include "form/exports/ChartPicture.h"
#include "form/exports/HtmlDocument.h"
#include "form/exports/Markup.h"
#include "form/exports/Timelapse.h"
#include "games/Blanks.h"
#include "save/SaveError.h"

namespace tolvane::form {

namespace {

// The columns a save's section shows as its key figures.
constexpr SaveColumnIndex kFigureColumns[] = {
    kFileDateColumn,   kPlayerColumn,      kLeaderColumn,   kCivilizationColumn, kDifficultyColumn,
    kGameSpeedColumn,  kTurnColumn,        kDateColumn,     kGameStatusColumn,   kGameScoreColumn,
    kFinalScoreColumn, kKavrelScoreColumn, kSessionsColumn, kPlayingTimeColumn,  kPlayersColumn};

const std::string& FileName(const SaveRow& row) { return row.cells[kFileNameColumn]; }

// The index is the row's position among all rows, not within its game: row 4 gives "save-4". Tree
// links, save sections and the not-loaded list all use this form, so the anchors resolve.
std::string SaveId(size_t row) { return fmt::format("save-{}", row); }

// Whether a cell holds a number (digits, signs, separators).
bool Numeric(std::string_view text) {
  // Needs at least one digit and nothing outside the listed characters: "1,234" and "12%" pass,
  // while "-" (no digit) and "12a" fail. The result only decides the "num" class in a leaders
  // table.
  return !text.empty() && text.find_first_of("0123456789") != std::string_view::npos &&
         text.find_first_not_of("0123456789-+.,:/% ") == std::string_view::npos;
}

// True only when the row has a broken-rules list and that list holds the key. A row whose list is
// absent breaks nothing.
bool Breaks(const SaveRow& row, std::string_view key) {
  const auto& broken = row.items[kRulesBrokenColumn];
  return broken && std::find(broken->begin(), broken->end(), key) != broken->end();
}

// Its only state is a reference to the input, which must outlive it. Every method returns its
// piece of markup as a string instead of writing into shared state.
class Writer {
 public:
  explicit Writer(const GamesPageInput& input) : in_(input) {}

  std::string Document() {
    // Counts loaded rows by adding the bools, and failed is the rest. For example, 5 rows with 3
    // loaded leave 2, which switches on both the nav link and the Not loaded section.
    size_t loaded = 0;
    for (const SaveRow& row : in_.rows) loaded += row.loaded;
    const size_t failed = in_.rows.size() - loaded;
    // The plural follows each count, so 1 game in 3 saves reads "1 game in 3 saves". A count of
    // zero takes the plural.
    std::string body = fmt::format("<header>\n<h1>{} game{} in {} save{}</h1>\n", in_.games.size(),
                                   in_.games.size() == 1 ? "" : "s", in_.rows.size(), in_.rows.size() == 1 ? "" : "s");
    if (in_.rules)
      body += fmt::format("<p id=\"rules-file\">Judged by the rules of {}.</p>\n", XmlEscaped(in_.rulesName));
    body += "<nav aria-label=\"Games\">\n<ul>\n";
    // Each link targets the id GameSection gives the same game, and its text matches that
    // section's heading.
    for (const Game& game : in_.games)
      body += fmt::format("<li><a href=\"#game-{}\">{}</a></li>\n", game.number, XmlEscaped(GameLine(game, in_.rows)));
    if (failed) body += "<li><a href=\"#not-loaded\">Not loaded</a></li>\n";
    body += "</ul>\n</nav>\n</header>\n<main>\n";
    for (const Game& game : in_.games) body += GameSection(game);
    if (failed) {
      body +=
          "<section id=\"not-loaded\" aria-labelledby=\"not-loaded-title\">\n<h2 id=\"not-loaded-title\">Not "
          "loaded</h2>\n<ul>\n";
      // Walks every row rather than a list of failures, so each entry keeps its row index as its
      // id.
      for (size_t i = 0; i < in_.rows.size(); ++i)
        if (!in_.rows[i].loaded)
          body +=
              fmt::format("<li id=\"{}\" data-file=\"{}\"><strong>{}</strong> <span class=\"error\">{}</span></li>\n",
                          SaveId(i), XmlEscaped(FileName(in_.rows[i])), XmlEscaped(FileName(in_.rows[i])),
                          XmlEscaped(in_.rows[i].cells[kErrorColumn]));
      body += "</ul>\n</section>\n";
    }
    body += "</main>\n";
    // A single game with at least one save is titled by its name, and anything else gets the
    // generic title. The saves check matters because GameName reads the first save.
    return HtmlDocument(in_.games.size() == 1 && !in_.games.front().saves.empty()
                            ? GameName(in_.games.front()) + " — Tolvane"
                            : "Games — Tolvane",
                        "", body);
  }

 private:
  std::string GameName(const Game& game) const {
    // The name is the first setting of the first save's lineage. This needs a save, a lineage on
    // its row and a non-empty settings list. An empty name shows as "(no name)".
    const std::string& name = in_.rows[game.saves.front().row].lineage->settings.front();
    return name.empty() ? "(no name)" : name;
  }

  std::string GameSection(const Game& game) {
    std::string html = fmt::format(
        "<section id=\"game-{0}\" aria-labelledby=\"game-{0}-title\">\n"
        "<h2 id=\"game-{0}-title\">{1}</h2>\n",
        game.number, XmlEscaped(GameLine(game, in_.rows)));
    // The parts always come in this order: tree, rules (only when judged), chart, timelapse (only
    // when enabled), then the saves in game order. ScoreChart and TimelapseOf may add nothing.
    html += "<h3>Saves</h3>\n" + Tree(game);
    if (in_.rules) html += RulesTable(game);
    html += ScoreChart(game);
    if (in_.timelapses) html += TimelapseOf(game);
    for (const ChainedSave& save : game.saves) html += SaveSection(save);
    return html + "</section>\n";
  }

  // Each save under the save it continues; a save that continues none
  // stands at the top.
  std::string Tree(const Game& game) {
    std::map<size_t, std::vector<size_t>> children;  // by row: the saves that continue it, in turn order
    std::vector<size_t> roots;
    // Map keys are row indices, the value continues holds, while the stored values are positions
    // in game.saves. TreeItem looks up children by save.row, so the lookup uses rows as well.
    for (size_t i = 0; i < game.saves.size(); ++i) {
      const ChainedSave& save = game.saves[i];
      if (save.continues)
        children[*save.continues].push_back(i);
      else
        roots.push_back(i);
    }
    std::string html = fmt::format("<ul class=\"tree\" id=\"game-{}-tree\">\n", game.number);
    for (size_t i : roots) html += TreeItem(game, i, children);
    return html + "</ul>\n";
  }

  // Recurses through the children of its own row, so the nesting depth follows the chain of
  // continued saves. Each item links to its save's section.
  std::string TreeItem(const Game& game, size_t i, const std::map<size_t, std::vector<size_t>>& children) {
    const ChainedSave& save = game.saves[i];
    const SaveRow& row = in_.rows[save.row];
    const bool broken = BreaksCourse(save);
    std::string html = fmt::format(
        "<li data-file=\"{}\"><a href=\"#{}\">{}</a> <span class=\"turn\">turn {}</span> "
        "<span class=\"line\">{}</span> ",
        XmlEscaped(FileName(row)), SaveId(save.row), XmlEscaped(FileName(row)), row.lineage->gameTurn,
        LineName(save.line));
    // The marker is styled broken unless the rules-ok cell is exactly "yes", so any other value,
    // empty included, shows as broken.
    if (in_.rules)
      html += fmt::format("<span class=\"rules{}\">[{}]</span> ", row.cells[kRulesOkColumn] == "yes" ? "" : " broken",
                          XmlEscaped(RulesVerdictText(row)));
    // The game verdict is styled by BreaksCourse, separately from the rules marker before it.
    html += fmt::format("<span class=\"verdict{}\">{}</span>", broken ? " broken" : "", XmlEscaped(save.verdict));
    const auto found = children.find(save.row);
    if (found != children.end()) {
      html += "\n<ul>\n";
      for (size_t child : found->second) html += TreeItem(game, child, children);
      html += "</ul>\n";
    }
    return html + "</li>\n";
  }

  // A row per rule: what it allows, and each save's value (marked where
  // the save breaks it).
  std::string RulesTable(const Game& game) {
    std::string html = fmt::format(
        "<figure aria-labelledby=\"game-{0}-rules\">\n<figcaption id=\"game-{0}-rules\">Rules</figcaption>\n"
        "<div class=\"scroll\" tabindex=\"0\" role=\"region\" aria-labelledby=\"game-{0}-rules\">\n<table>\n"
        "<thead><tr><th scope=\"col\">Rule</th><th scope=\"col\">Allowed</th>",
        game.number);
    // One header per save, in game order. Each body row emits its cells in the same order, so they
    // line up under these headers.
    for (const ChainedSave& save : game.saves)
      html += fmt::format("<th scope=\"col\">{}</th>", XmlEscaped(FileName(in_.rows[save.row])));
    html += "</tr></thead>\n<tbody>\n";
    for (const EventRule& rule : in_.rules->rules) {
      // The rule's column gives both the key looked up in the row's broken list and the cell shown
      // as the save's value.
      const std::string_view key = kSaveColumns[rule.column].key;
      html += fmt::format("<tr><th scope=\"row\">{}</th><td>{}</td>", XmlEscaped(kSaveColumns[rule.column].header),
                          XmlEscaped(RuleText(rule)));
      for (const ChainedSave& save : game.saves) {
        const SaveRow& row = in_.rows[save.row];
        const bool broken = Breaks(row, key);
        // An empty cell reads "(not shown)". A broken cell gets both a class and a text mark, so
        // it is still marked without styles.
        const std::string& value = row.cells[rule.column];
        html += fmt::format("<td{}>{}{}</td>", broken ? " class=\"broken\"" : "",
                            XmlEscaped(value.empty() ? "(not shown)" : value), broken ? " (broken)" : "");
      }
      html += "</tr>\n";
    }
    return html + "</tbody>\n</table>\n</div>\n</figure>\n";
  }

  // The score of every player as the game's latest save on its main line
  // holds it, each save of the game marked at its turn.
  std::string ScoreChart(const Game& game) {
    // MainLine yields positions in game.saves, and the last one supplies all the chart data. The
    // other saves only add marks.
    const std::vector<size_t> line = MainLine(game);
    const SaveRow& last = in_.rows[game.saves[line.back()].row];
    const SaveFigures* figures = FiguresOf(last);
    if (!figures || figures->scoreLines.empty()) return {};  // a save that hides its course
    ChartPictureOptions options;
    options.title = "Score";
    options.valueTitle = "Score";
    options.idPrefix = fmt::format("game-{}-score", game.number);
    // Every save of the game, not only those on the main line, gets a mark at its turn labelled
    // with its file name and turn.
    for (const ChainedSave& save : game.saves) {
      const SaveRow& row = in_.rows[save.row];
      options.marks.push_back(
          {row.lineage->gameTurn, fmt::format("{}, turn {}", FileName(row), row.lineage->gameTurn)});
    }
    return fmt::format(
        "<figure id=\"game-{0}-score\" aria-labelledby=\"game-{0}-score-title\">\n<figcaption "
        "id=\"game-{0}-score-title\">"
        "Score, as {1} holds it (the dashed lines: the game's saves)</figcaption>\n{2}</figure>\n",
        game.number, XmlEscaped(FileName(last)),
        ChartSvgElement({figures->scoreLines, figures->axisMin, figures->axisMax}, options));
  }

  std::string TimelapseOf(const Game& game) {
    // Adds nothing when the build cannot encode GIFs.
    if (!CanEncodeTimelapse()) return {};
    std::vector<std::shared_ptr<const WorldFrame>> frames;
    TimelapseOptions options;
    for (size_t i : MainLine(game)) {
      const SaveRow& row = in_.rows[game.saves[i].row];
      // Skips saves without a world frame or with a zero width or height. A frame and its label
      // are pushed together, so labels[k] always names frames[k].
      if (auto world = WorldFrameOf(row); world && world->world.width > 0 && world->world.height > 0) {
        frames.push_back(std::move(world));
        options.labels.push_back(SaveLabel(game.saves[i], row.cells[kFileNameColumn]));
      }
    }
    if (frames.empty()) return {};
    std::vector<uint8_t> gif;
    // Only SaveError is caught here; any other exception from encoding reaches the caller.
    try {
      gif = EncodeTimelapse(frames, options);
    } catch (const SaveError&) {
      return {};  // too large a picture: the page goes without it
    }
    // The GIF is embedded as a base64 data URI, so the page needs no file beside it.
    return fmt::format(
        "<figure aria-labelledby=\"game-{0}-timelapse\">\n<figcaption id=\"game-{0}-timelapse\">Timelapse of the main "
        "line ({1} save{2})</figcaption>\n<img class=\"map\" src=\"data:image/gif;base64,{3}\" alt=\"The world at each "
        "save of the game's main line, one after another\">\n</figure>\n",
        game.number, frames.size(), frames.size() == 1 ? "" : "s",
        Base64(std::string_view(reinterpret_cast<const char*>(gif.data()), gif.size())));
  }

  std::string SaveSection(const ChainedSave& save) {
    const SaveRow& row = in_.rows[save.row];
    std::string html =
        fmt::format("<section id=\"{0}\" aria-labelledby=\"{0}-title\">\n<h3 id=\"{0}-title\">{1}</h3>\n",
                    SaveId(save.row), XmlEscaped(FileName(row)));
    html +=
        fmt::format("<p class=\"verdict{}\">{}</p>\n", BreaksCourse(save) ? " broken" : "", XmlEscaped(save.verdict));
    html += "<dl class=\"fields\">\n";
    // Shows the figures in the fixed kFigureColumns order, writing each one even when its cell is
    // empty.
    for (SaveColumnIndex column : kFigureColumns)
      html += fmt::format("<div class=\"field\"><dt>{}</dt><dd>{}</dd></div>\n",
                          XmlEscaped(kSaveColumns[column].header), XmlEscaped(row.cells[column]));
    if (in_.rules)
      html += fmt::format("<div class=\"field\"><dt>Rules</dt><dd>{}</dd></div>\n", XmlEscaped(RulesVerdictText(row)));
    html += "</dl>\n";
    // The leaders table appears only when the row has figures with at least one leader line. Its
    // headers come from those figures, not from the save columns.
    if (const SaveFigures* figures = FiguresOf(row); figures && !figures->leaders.empty()) {
      const SaveFigures& f = *figures;
      const std::string caption = SaveId(save.row) + "-leaders";
      html += fmt::format(
          "<figure aria-labelledby=\"{0}\">\n<figcaption id=\"{0}\">Leaders</figcaption>\n<div class=\"scroll\" "
          "tabindex=\"0\" role=\"region\" aria-labelledby=\"{0}\">\n<table>\n<thead><tr>",
          caption);
      for (const std::string& h : f.leaderHeaders) html += fmt::format("<th scope=\"col\">{}</th>", XmlEscaped(h));
      html += "</tr></thead>\n<tbody>\n";
      for (const auto& cells : f.leaders) {
        html += "<tr>";
        for (size_t col = 0; col < cells.size(); ++col) {
          // Cells are trimmed before the numeric test, so numbers with padding still get the "num"
          // class.
          const std::string text(Trimmed(cells[col]));
          // The second column (index 1) becomes the row header. Every other column, the first
          // included, is a data cell.
          html += col == 1 ? fmt::format("<th scope=\"row\">{}</th>", XmlEscaped(text))
                           : fmt::format("<td{}>{}</td>", Numeric(text) ? " class=\"num\"" : "", XmlEscaped(text));
        }
        html += "</tr>\n";
      }
      html += "</tbody>\n</table>\n</div>\n</figure>\n";
    }
    return html + "</section>\n";
  }

  const GamesPageInput& in_;
};

}  // namespace

// Uses a fresh Writer for each call, so nothing carries over between pages.
std::string GamesHtml(const GamesPageInput& input) { return Writer(input).Document(); }

}  // namespace tolvane::form
