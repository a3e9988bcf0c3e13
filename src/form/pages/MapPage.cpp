/*
 * Copies a save's map and game settings into the Map page's fields. Numbers are padded with printf
 * widths; coded settings are turned into names through the rules tables; texts from the save are
 * converted from Latin-1 to UTF-8. The options and victory lists are cleared before they are
 * refilled, so filling the page again replaces the previous save's entries.
 */
#include "form/pages/MapPage.h"

#include <fmt/printf.h>

#include "games/FactText.h"
#include "rules/Calendar.h"
#include "rules/Tables.h"
#include "save/Latin1.h"

namespace tolvane::form {

MapPage::MapPage(PageList& pages) : Page({"Map", "TabSheet3"}, pages) {}

void MapPage::Fill() {
  const Analysis& a = save_;
  const SaveFacts& f = facts_;
  saveFlag.SetText(fmt::sprintf("%8d", a.saveFlag));
  gameType.SetText(fmt::sprintf("%8d", a.gameType));
  gameName.SetText(Latin1ToUtf8(f.gameName));
  mapScript.SetText(Latin1ToUtf8(f.mapScript));
  worldSize.SetText(std::string(WorldSizeName(f.worldSize)));
  climate.SetText(std::string(ClimateName(a.climate)));
  seaLevel.SetText(std::string(SeaLevelName(a.seaLevel)));
  startEra.SetText(std::string(EraName(f.startEra)));
  gameSpeed.SetText(std::string(GameSpeedName(f.gameSpeed)));
  calendar.SetText(fmt::sprintf("%8d", a.calendar));
  mapSize.SetText(MapSizeText(f.mapWidth, f.mapHeight));
  // The second latitude is shown first, then the first, joined by " ; ".
  latitudes.SetText(fmt::sprintf("%5d ; %d", a.latitude2, a.latitude1));
  landTiles.SetText(fmt::sprintf("%8d", a.landPlots));
  ownedTiles.SetText(fmt::sprintf("%8d", a.ownedPlots));
  // Any nonzero wrap value counts as Yes. Both texts are four characters wide so the two fields
  // line up.
  wrapX.SetText(a.wrapX != 0 ? " Yes" : "  No");
  wrapY.SetText(a.wrapY != 0 ? " Yes" : "  No");
  startTurn.SetText(StartingText(f.gameSpeed, f.startTurn));

  gameOptions.Clear();
  // Each option and victory code is used directly as an index into its name table, so every code
  // must lie inside that table.
  for (const int option : f.options) gameOptions.Add(std::string(kGameOptionNames[size_t(option)]));
  victoryConditions.Clear();
  for (const int victory : f.victories) victoryConditions.Add(std::string(kVictoryNames[size_t(victory)]));
}

}  // namespace tolvane::form
