// The games of many saves as JSON (tolvane-report --games --format json):
// each game with its number, name, verdict, reloads and its saves as a tree
// (each save's parent, line and verdict); the files that could not be loaded as a
// last element whose game is null (docs/games.md).
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "games/Games.h"
#include "games/SaveTable.h"

namespace tolvane::form {

// `rows` are the rows the games were grouped from; `judged`: each save also
// with the rules' verdict. With columns chosen, each save holds those
// columns as the table's JSON gives them instead. Indented by two blanks,
// ending in a line break.
std::string GamesJson(const std::vector<Game>& games, const std::vector<SaveRow>& rows, bool judged,
                      const std::optional<std::vector<size_t>>& columns = std::nullopt);

}  // namespace tolvane::form
