// tolvane-report: loads a save with the window's own logic, applies the
// user's actions given on the command line through the same handlers, and
// prints what the window would show, as text or as JSON; or reads many
// saves into the Saves page's table or its games, compares two saves, or
// writes a game's timelapse.
//
// Each option is declared once below, with the modes it works in (which
// gives what it excludes and needs, cli/CommandLine.h) and what it does:
// a value it fills, an action it queues, a file it exports.

#include <CLI/CLI.hpp>
#include <cstdio>
#include <iostream>
#include <string>
#include <utility>
#include <vector>

#include "cli/CommandLine.h"
#include "cli/CompareReport.h"
#include "cli/GamesReport.h"
#include "cli/SaveReport.h"
#include "cli/TableReport.h"
#include "cli/TimelapseReport.h"
#include "form/Form.h"
#include "games/Games.h"
#include "save/Platform.h"
#include "version/Version.h"

namespace {

using tolvane::report::Mode;

constexpr const char* kFooter =
    "Examples:\n"
    "  tolvane-report last.CivWarlordsSave                    # the window's pages as text\n"
    "  tolvane-report last.CivWarlordsSave --json --select PlayerInfoSelect=2\n"
    "  tolvane-report last.CivWarlordsSave -q --export-world map.png --world-scale 4\n"
    "  tolvane-report --table saves/ --format csv\n"
    "  tolvane-report --games saves/ --rules event-rules.json\n"
    "  tolvane-report --compare turn-120.CivWarlordsSave turn-180.CivWarlordsSave\n"
    "  tolvane-report --timelapse game.gif saves/ --game 1\n"
    "  tolvane-report --timelapse branch.gif saves/ --game 1 --line \"branch 1\"\n"
    "\n"
    "Actions run after the load in the order given, through the same handlers as in the window.\n"
    "Every file to be written is checked before any save is read.\n"
    "Exit status: 0 loaded (or no save given), 1 the load failed or the output or an export could not be written,\n"
    "2 usage error.\n"
    "With --table or --games: 0 every save loaded, 1 one did not (its row holds the message), 2 usage error or a\n"
    "refused rules file.\n"
    "With --compare: 0 both saves loaded (whatever the verdict), 1 one did not, 2 usage error.\n"
    "With --timelapse: 0 written, 1 written without the saves that could not be loaded (with --game: without\n"
    "saves of that game) or not written at all, 2 usage error, several games and no --game, a game or branch\n"
    "the saves do not hold, or a build that cannot write a timelapse.";

// What the command line asks for, each mode's part apart.
struct Request {
  tolvane::report::SaveReportOptions save;
  tolvane::report::TableOptions table;  // --table, --games; the saves of --timelapse too
  std::pair<std::string, std::string> compared;
  tolvane::report::TimelapseRequest timelapse;
  bool json = false;   // one save's report, or the comparison, as JSON
  int worldScale = 0;  // of --export-world and --timelapse
};

// An action of one save's report: each time it is given it joins the
// others, to run on the form in the order given.
CLI::Option* AddAction(CLI::App& app, tolvane::report::SaveReportOptions& save, const std::string& name,
                       const std::string& type, const std::string& help, tolvane::report::ActionFunction run) {
  return app.add_option(name, help)
      ->type_name(type)
      ->allow_extra_args(false)
      ->trigger_on_parse()
      ->each([&save, name, run = std::move(run)](const std::string& text) {
        save.actions.push_back({name, text, run});
      });
}

// An export of one save's report: the file is written after the actions.
CLI::Option* AddExport(CLI::App& app, tolvane::report::SaveReportOptions& save, const std::string& name,
                       const std::string& help, tolvane::report::ExportFunction write) {
  tolvane::report::SaveExport& e = save.exports.emplace_back(tolvane::report::SaveExport{{}, std::move(write)});
  return app.add_option(name, e.target, help)->type_name("FILE");
}

}  // namespace

int main(int argc, char** argv) {
  namespace report = tolvane::report;
  CLI::App app{"Prints what the Tolvane window shows for a saved game (CivWarlordsSave), as text or JSON.",
               "tolvane-report"};
  // Options are "--name" on every system: an argument that starts with "/"
  // is a path (CLI11 would take it for an option on Windows).
  app.allow_windows_style_options(false);
  app.set_version_flag("--version", std::string("tolvane-report ") + tolvane::kVersion);
  app.footer(kFooter);
  report::CommandLineModes modes(app);
  Request r;

  // One save's report (no option picks it).
  CLI::Option* saveOption = modes.In(
      {Mode::Save},
      app.add_option("SAVE", r.save.save, "The save to load; without it the window's state right after start-up")
          ->check(CLI::Validator(
              [](const std::string& path) { return path.empty() ? std::string("an empty path names no file") : ""; },
              "", "not empty")));

  // The other reports, each picked by its option.
  modes.Picks(Mode::Table, app.add_option("--table", r.table.paths,
                                          "Print one row per save instead: of each file, and of each folder's "
                                          "*.CivWarlordsSave files sorted by name, in the order given")
                               ->type_name("PATH"));
  modes.Picks(Mode::Games, app.add_option("--games", r.table.paths,
                                          "Print the saves grouped into games instead: each game's saves in turn "
                                          "order, whether each continues the one before it and which save it continues")
                               ->type_name("PATH"));
  // A third save would be taken for the save to load: whatever the count,
  // say what --compare takes.
  modes.Picks(Mode::Compare,
              app.add_option_function<std::vector<std::string>>(
                     "--compare",
                     [&](const std::vector<std::string>& saves) {
                       if (saves.size() != 2 || saveOption->count() > 0)
                         throw CLI::ValidationError("--compare takes two saves: --compare EARLIER LATER");
                       r.compared = {saves[0], saves[1]};
                     },
                     "Compare two saves of one game instead: what changed between them and whether the later "
                     "continues the earlier (with --json as one object)")
                  ->type_name("EARLIER LATER")
                  ->expected(1, 2)
                  ->allow_extra_args(false));
  modes.Picks(Mode::Timelapse,
              app.add_option_function<std::vector<std::string>>(
                     "--timelapse",
                     [&](const std::vector<std::string>& args) {
                       if (args.size() < 2)
                         throw CLI::ValidationError(
                             "--timelapse takes the GIF to write and the saves: --timelapse OUT PATH...");
                       r.timelapse.output = args.front();
                       r.table.paths.assign(args.begin() + 1, args.end());
                     },
                     "Write one game's worlds as an animated GIF to OUT instead: a frame per save in turn order, with "
                     "the World page's layers as --check leaves them")
                  ->type_name("OUT PATH"));

  // One save's report: how it is printed, the actions, the exports.
  modes.In({Mode::Save, Mode::Compare}, app.add_flag("--json", r.json, "Print the state of every control as JSON"));
  modes.In({Mode::Save}, app.add_flag("-q,--quiet", r.save.quiet,
                                      "Print no report (for the exports); messages still go to standard error")
                             ->excludes("--json"));
  modes.In({Mode::Save},
           AddAction(app, r.save, "--select", "NAME=INDEX", "Select item INDEX of combo box NAME", report::SelectItem));
  modes.In({Mode::Save, Mode::Timelapse},
           AddAction(app, r.save, "--check", "NAME", "Click check box NAME", report::ClickCheckBox));
  modes.In({Mode::Save},
           AddAction(app, r.save, "--click", "NAME",
                     "Click button NAME (a button that asks for a file or folder is answered 'cancelled')",
                     report::ClickButton));
  modes.In({Mode::Save},
           AddAction(app, r.save, "--set", "NAME=TEXT",
                     "Replace the text of edit NAME and leave it, or type TEXT into combo box NAME", report::SetText));
  modes.In({Mode::Save}, AddAction(app, r.save, "--load", "PATH",
                                   "Type PATH into the path field and press Load File: the save replaces the one shown",
                                   report::LoadFile));
  modes.In({Mode::Save},
           AddExport(app, r.save, "--export-image", "Write the decompressed save image to FILE", report::WriteImage));
  modes.In({Mode::Save},
           AddExport(app, r.save, "--export-map", "Write the map grid text to FILE", report::WriteMapText));
  modes.In({Mode::Save}, AddExport(app, r.save, "--export-histories",
                                   "Write every player's histories as CSV to FILE: player,slot,series,turn,value",
                                   report::WriteHistories));
  modes.In({Mode::Save}, AddExport(app, r.save, "--export-html",
                                   "Write the pages as one self-contained HTML page to FILE, as the window shows them",
                                   report::WriteHtml));
  modes.In({Mode::Save},
           AddExport(app, r.save, "--export-world",
                     "Write the World page's picture of the map as PNG to FILE, with its layers as ticked",
                     [&r](tolvane::form::Form& form, const std::string& target) {
                       report::WriteWorldPicture(form, target, r.worldScale);
                     }));
  modes.In({Mode::Save, Mode::Timelapse},
           app.add_option("--world-scale", r.worldScale,
                          "Pixels per plot of --export-world or --timelapse (default: the page's, the map's for a "
                          "timelapse)")
               ->type_name("N")
               ->check(CLI::Range(1, tolvane::form::kMaxWorldScale)),
           {"--export-world", "--timelapse"});

  // Many saves: which, and how the table and the games are printed.
  modes.In({Mode::Table, Mode::Games, Mode::Timelapse},
           app.add_flag("--recursive", r.table.recursive,
                        "With --table, --games or --timelapse: the saves of the folders' subfolders too"));
  modes.In({Mode::Table, Mode::Games, Mode::Timelapse},
           app.add_option("-j,--jobs", r.table.jobs,
                          "With --table, --games or --timelapse: saves read at once (default: one per core)")
               ->type_name("N")
               ->check(CLI::Range(1u, 1024u)));
  const std::vector<std::pair<std::string, report::TableFormat>> kFormats = {{"text", report::TableFormat::Text},
                                                                             {"csv", report::TableFormat::Csv},
                                                                             {"json", report::TableFormat::Json},
                                                                             {"html", report::TableFormat::Html}};
  modes.In({Mode::Table, Mode::Games},
           app.add_option("--format", r.table.format,
                          "With --table or --games: text (aligned columns), csv or json; with --games also html "
                          "(one self-contained page)")
               ->type_name("FORMAT")
               ->transform(CLI::CheckedTransformer(kFormats).description(""))
               ->transform(CLI::IsMember(kFormats)));  // runs first: only the names, told by name
  modes.In({Mode::Table, Mode::Games},
           app.add_option("--rules", r.table.rules,
                          "With --table or --games: judge every save by the event's rules in FILE (JSON)")
               ->type_name("FILE"));

  modes.In({Mode::Table, Mode::Games},
           app.add_option("--columns", r.table.columns,
                          "With --table or --games: print only these columns, in this order, by their keys "
                          "(file_name,turn,verdict,...)")
               ->type_name("KEYS")
               ->check(CLI::Validator(report::CheckColumnKeys, "", "")));

  // A game's timelapse.
  modes.In({Mode::Timelapse},
           app.add_option("--game", r.timelapse.game, "With --timelapse: the game's number as --games numbers them")
               ->type_name("N")
               ->check(CLI::Range(1, 1 << 30)));
  modes.In({Mode::Timelapse},
           app.add_option("--line", r.timelapse.line,
                          "With --timelapse: the game's line to play: main (the default), all (every save in turn "
                          "order) or \"branch K\" (branch K as it was played, from the game's first save)")
               ->type_name("LINE")
               ->check(CLI::Validator(
                   [](const std::string& text) {
                     return tolvane::ParseLine(text)
                                ? std::string()
                                : "--line takes main, all or \"branch K\" (such as \"branch 2\" or branch-2), not " +
                                      text;
                   },
                   "", "")));
  modes.In({Mode::Timelapse},
           app.add_option("--frame-ms", r.timelapse.gif.frameMs,
                          "With --timelapse: how long each frame stays, in milliseconds (default 700)")
               ->type_name("MS")
               ->check(CLI::Range(20, tolvane::form::kMaxTimelapseFrameMs)));

  // The arguments as UTF-8 (on Windows from the wide command line), and the
  // report's bytes as they are.
  const std::vector<std::string> arguments = tolvane::platform::Utf8Arguments(argc, argv);
  std::vector<const char*> args;
  for (const std::string& a : arguments) args.push_back(a.c_str());
  tolvane::platform::UseBinaryStandardOutput();
  try {
    app.parse(int(args.size()), args.data());
  } catch (const CLI::ParseError& e) {
    return app.exit(e) == 0 ? 0 : 2;
  }
  // A page is written for the games only.
  if (modes.Picked() == Mode::Table && r.table.format == report::TableFormat::Html) {
    app.exit(CLI::ValidationError("--format html needs --games"));
    return 2;
  }

  r.table.progress = tolvane::platform::IsTerminal(stderr);
  switch (modes.Picked()) {
    case Mode::Save:
      r.save.json = r.json;
      return report::PrintSaveReport(r.save, std::cerr);
    case Mode::Table:
      return report::PrintTable(r.table, std::cout, std::cerr);
    case Mode::Games:
      return report::PrintGames(r.table, std::cout, std::cerr);
    case Mode::Compare:
      return report::PrintComparison(r.compared.first, r.compared.second, r.json, std::cout, std::cerr);
    case Mode::Timelapse:
      r.timelapse.table = r.table;
      r.timelapse.gif.scale = r.worldScale;
      for (const report::SaveAction& check : r.save.actions) r.timelapse.checks.push_back(check.text);
      return report::WriteTimelapse(r.timelapse, std::cerr);
  }
  return 2;
}
