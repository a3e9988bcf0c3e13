// The games of many saves as one HTML page (one self-contained file, see
// HtmlDocument.h): per game its saves as a tree (a save under the save it
// continues) with the verdicts in the words of `tolvane-report --games`,
// the rules kept or broken with each save's value, the score across the
// game as a chart with its saves marked, the timelapse of its main line,
// and a section per save with its key figures; the files that could not be
// loaded apart.
#pragma once

#include <string>
#include <vector>

#include "games/EventRules.h"
#include "games/Games.h"
#include "games/SaveTable.h"

namespace tolvane::form {

struct GamesPageInput {
  const std::vector<SaveRow>& rows;  // with their game and rules columns filled
  const std::vector<Game>& games;
  // The rules the rows were judged by, and the name of their file; none
  // when they were not judged.
  const EventRules* rules = nullptr;
  std::string rulesName;
  // Each game's timelapse inline, where the build writes GIFs and the rows
  // kept their world frames.
  bool timelapses = true;
};

// The page. Each game's section has the id "game-N" (N its number), each
// save's "save-I" (I its index among the rows).
std::string GamesHtml(const GamesPageInput& input);

}  // namespace tolvane::form
