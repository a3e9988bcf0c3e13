/*
 * Formats a save's facts into fixed-width texts with printf-style patterns, and looks codes up in
 * the game's name tables.
 */
#include "games/FactText.h"

#include <fmt/printf.h>

#include "rules/Calendar.h"
#include "rules/Tables.h"

namespace tolvane {

namespace {

template <typename Table>
std::string RowOr(const Table& table, int32_t row) {
  // A negative code, or one at or past the table's end, reads "Unknown".
  return row >= 0 && size_t(row) < table.size() ? std::string(table[size_t(row)]) : std::string("Unknown");
}

}  // namespace

std::string TurnText(int32_t turn, int32_t lastTurn) { return fmt::sprintf("%4d/%3d", turn, lastTurn); }

std::string TimeText(int32_t seconds) {
  // For 34877 seconds: 34877 / 3600 gives 9 hours, 34877 / 60 % 60 gives 41 minutes, and 34877 %
  // 60 gives 17 seconds, so "   9:41:17".
  return fmt::sprintf("%4d:%02.2d:%02.2d", seconds / 3600, seconds / 60 % 60, seconds % 60);
}

std::string LeaderText(int32_t leaderType) { return RowOr(kLeaderNames, leaderType); }

std::string CivilizationText(int32_t civType) { return RowOr(kCivNames, civType); }

std::string GameStatusText(int32_t gameState, int32_t victoryType) {
  // Any nonzero state names the victory.
  return gameState == 0 ? "Incomplete" : std::string(VictoryTypeName(victoryType));
}

std::string MapSizeText(int32_t width, int32_t height) { return fmt::sprintf("%4d x %d", width, height); }

std::string StartingText(int32_t gameSpeed, int32_t startTurn) {
  return fmt::sprintf("%6d/%s", startTurn, DateTextPlain(Turn2Date(gameSpeed, startTurn)));
}

}  // namespace tolvane
