// The games of many saves as JSON (tolvane-report --games --format json):
// each game with its number, name, whether it is continuous and its saves in
// turn order with their verdicts; the files that could not be loaded as a
// last element whose game is null (docs/games.md).
#pragma once

#include <string>
#include <vector>

#include "form/Games.h"
#include "form/SaveTable.h"

namespace tolvane::form {

// `rows` are the rows the games were grouped from; `judged`: each save also
// with the rules' verdict. Indented by two blanks, ending in a line break.
std::string GamesJson(const std::vector<Game>& games, const std::vector<SaveRow>& rows, bool judged);

}  // namespace tolvane::form
