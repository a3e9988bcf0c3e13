// The texts of a save's facts, padded as the pages show them: one formatter
// for each, so that a page and whatever repeats its fact (the table of many
// saves, the games, the comparison) say the same.
#pragma once

#include <cstdint>
#include <string>

namespace tolvane {

// "%4d/%3d": the current turn and the last turn, " 180/460".
std::string TurnText(int32_t turn, int32_t lastTurn);

// "%4d:%02d:%02d": a time in seconds as hours, minutes and seconds,
// "   9:41:17"; the hours may have any number of digits.
std::string TimeText(int32_t seconds);

// The names of a leader's and a civilization's code; "Unknown" for a code
// outside the game's tables (as for every other code the save holds).
std::string LeaderText(int32_t leaderType);
std::string CivilizationText(int32_t civType);

// "Incomplete" for a game under way, else the name of its victory.
std::string GameStatusText(int32_t gameState, int32_t victoryType);

// "%4d x %d": the map's width and height, " 124 x 68".
std::string MapSizeText(int32_t width, int32_t height);

// "%6d/YEAR": the turn a game of `gameSpeed` began and its year,
// "     0/4000BC".
std::string StartingText(int32_t gameSpeed, int32_t startTurn);

}  // namespace tolvane
