// One save's world as a timelapse of its game keeps it: the world as the
// pages show it, at one value per plot and apart from the analysis, the
// caption's game name, turn and date, and the legend of the players on the
// map. A frame of a 124 x 68 map takes about 50 KB, so a game of hundreds
// of saves keeps all its frames.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "analysis/Model.h"
#include "form/Controls.h"
#include "form/exports/WorldRaster.h"
#include "games/SaveTable.h"

namespace tolvane::form {

// A player on the map: its slot (its colour, kPlayerColors), its name, and
// the plots and cities shown as its.
struct LegendPlayer {
  int slot = 0;
  std::string name;  // UTF-8
  int32_t plots = 0, cities = 0;
  bool operator==(const LegendPlayer&) const = default;
};

struct WorldFrame {
  ShownWorld world;      // its cities' records null
  std::string gameName;  // UTF-8
  int32_t turn = 0;
  std::string date;                  // the game's date at the turn, as "1200AD"
  std::vector<LegendPlayer> legend;  // the players owning plots or cities, by slot
  std::string fileName;              // the save's, UTF-8, for messages; empty where not known
};

// The name the legend and the plot text give a slot's player: its leader's
// name, or "slot N" for a player without one.
std::string WorldPlayerName(const Analysis& a, int slot);

// The players the shown world gives plots or cities, by slot.
std::vector<LegendPlayer> WorldLegend(const Analysis& a, const ShownWorld& world);

// The frame of a save: empty (no map) for a save whose map is not shown.
WorldFrame WorldFrameOf(const Analysis& a);

// The caption of a frame: "NAME — turn 120, 1200AD" (without the name for
// a game without one), and "— LABEL" after it for a label, the save's in
// its game ("NAME — turn 120, 1200AD — b-a120, branch 1").
std::string FrameCaption(const WorldFrame& frame, std::string_view label = {});

// A save's key figures as the page of its game shows them: the rows of the
// Leaders page that name a player (under its header row), and the lines
// the Graph page draws of the score with "Show AI" ticked, with their value
// axis. Empty for a save whose pages hide them.
struct SaveFigures {
  std::vector<std::string> leaderHeaders;
  std::vector<std::vector<std::string>> leaders;
  std::vector<ChartSeries> scoreLines;
  int64_t axisMin = 0, axisMax = 0;
};

// The key figures of a save.
SaveFigures FiguresOf(const Analysis& a);

// What a table's reading keeps of a save for the pages of its game
// (SaveTableRun::Options::keep): its world frame and its key figures.
std::shared_ptr<const SaveKeep> KeepGameFrame(const Analysis& a, const std::filesystem::path& path);
// The frame and the figures a row kept; none when its reading kept none.
std::shared_ptr<const WorldFrame> WorldFrameOf(const SaveRow& row);
const SaveFigures* FiguresOf(const SaveRow& row);

}  // namespace tolvane::form
