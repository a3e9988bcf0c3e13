// The table of many saves: one row per save, the same columns in the
// window's Saves page and in `tolvane-report --table`. Each column has a key
// (the CSV header and the JSON key), the header the window and the text
// table show, the way its cells sort and, for a column of a save's facts,
// its cell: the text a page shows the fact by and the value it stands for.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "analysis/SaveFacts.h"
#include "games/Blanks.h"
#include "games/FactText.h"
#include "games/SaveLineage.h"
#include "rules/Calendar.h"
#include "rules/Tables.h"
#include "save/Latin1.h"

namespace tolvane {

// How the cells of a column compare: as text (ignoring the case of A to Z),
// or by the value each cell stands for: a whole number, a date (a year of the
// game's calendar, before Christ negative, or a file time), a turn (the
// current turn, then the last turn) or a duration (in seconds).
enum class SortKind { Text, Number, Date, Turn, Duration };

// A cell of a save's facts: its text as the page that shows the fact shows
// it (without its padding), empty where the save hides the fact; the value
// a column that does not sort as text sorts by; a list column's items.
struct FactCell {
  std::string text;
  std::optional<int64_t> value;
  std::optional<std::vector<std::string>> items;
};

// The value of a turn cell: by the current turn, then by the last turn.
int64_t TurnOrder(int32_t turn, int32_t lastTurn);

// The makings of the cells below.
namespace cell {
inline FactCell Text(std::string_view text) { return {std::string(Trimmed(text)), {}, {}}; }
inline FactCell Valued(std::string_view text, int64_t value) { return {std::string(Trimmed(text)), value, {}}; }
inline FactCell Number(int64_t value) { return Valued(std::to_string(value), value); }
inline FactCell Number(const std::optional<int64_t>& value) { return value ? Number(*value) : FactCell{}; }
inline FactCell Sessions(const SaveFacts& f, int32_t SessionFacts::*count) {
  return f.sessions ? Number((*f.sessions).*count) : FactCell{};
}
template <typename Names>
FactCell List(const Names& names, const std::vector<int>& codes) {
  FactCell c;
  c.items.emplace();
  for (const int code : codes) {
    c.items->emplace_back(names[size_t(code)]);
    c.text += (c.text.empty() ? "" : ", ") + c.items->back();
  }
  return c;
}
}  // namespace cell

struct SaveColumn {
  std::string_view key;     // snake_case
  std::string_view header;  // as the window shows it
  SortKind sort;
  // The cell of a save's facts; none for the file's columns, the columns of
  // its game and rules, and the error.
  FactCell (*cell)(const SaveFacts& facts) = nullptr;
};

// The columns in their order; the constants below index them.
enum SaveColumnIndex : size_t {
  kFileNameColumn,
  kFileDateColumn,
  kPlayerColumn,
  kLeaderColumn,
  kCivilizationColumn,
  kDifficultyColumn,
  kGameSpeedColumn,
  kWorldSizeColumn,
  kMapScriptColumn,
  kTurnColumn,
  kDateColumn,
  kGameStatusColumn,
  kGameScoreColumn,
  kFinalScoreColumn,
  kKavrelScoreColumn,
  kSessionsColumn,
  kPreSessionsColumn,
  kPlaySessionsColumn,
  kAverageSessionTimeColumn,
  kPlayingTimeColumn,
  kPlayersColumn,
  kVictoriesColumn,
  kOptionsColumn,
  // Filled once every row of the table is read: the save's game and its
  // verdict (Games.h), and the verdict of a rules file (EventRules.h).
  kGameColumn,
  kContinuesPreviousColumn,
  kContinuesColumn,
  kEvidenceColumn,
  kParentColumn,
  kLineColumn,
  kVerdictColumn,
  kRulesOkColumn,
  kRulesBrokenColumn,
  kRulesDetailColumn,
  kErrorColumn,
  kSaveColumnCount
};

inline constexpr std::array<SaveColumn, kSaveColumnCount> kSaveColumns = {{
    {"file_name", "File", SortKind::Text},
    {"file_date", "File date", SortKind::Date},
    {"player", "Player", SortKind::Text, [](const SaveFacts& f) { return cell::Text(Latin1ToUtf8(f.nick)); }},
    {"leader", "Leader", SortKind::Text, [](const SaveFacts& f) { return cell::Text(LeaderText(f.leaderType)); }},
    {"civilization", "Civilization", SortKind::Text,
     [](const SaveFacts& f) { return cell::Text(CivilizationText(f.civType)); }},
    {"difficulty", "Difficulty", SortKind::Text,
     [](const SaveFacts& f) { return cell::Text(LevelString(f.difficulty)); }},
    {"game_speed", "Game speed", SortKind::Text,
     [](const SaveFacts& f) { return cell::Text(GameSpeedName(f.gameSpeed)); }},
    {"world_size", "World size", SortKind::Text,
     [](const SaveFacts& f) { return cell::Text(WorldSizeName(f.worldSize)); }},
    {"map_script", "Map script", SortKind::Text,
     [](const SaveFacts& f) { return cell::Text(Latin1ToUtf8(f.mapScript)); }},
    {"turn", "Turn", SortKind::Turn,
     [](const SaveFacts& f) { return cell::Valued(TurnText(f.turn, f.lastTurn), TurnOrder(f.turn, f.lastTurn)); }},
    {"date", "Date", SortKind::Date, [](const SaveFacts& f) { return cell::Valued(DateTextPadded(f.year), f.year); }},
    {"game_status", "Game status", SortKind::Text,
     [](const SaveFacts& f) { return cell::Text(GameStatusText(f.gameState, f.victoryType)); }},
    {"game_score", "Game score", SortKind::Number, [](const SaveFacts& f) { return cell::Number(f.gameScore); }},
    {"final_score", "Final score", SortKind::Number, [](const SaveFacts& f) { return cell::Number(f.finalScore); }},
    {"kavrel_score", "Kavrel score", SortKind::Number, [](const SaveFacts& f) { return cell::Number(f.kavrelScore); }},
    {"sessions", "Sessions", SortKind::Number,
     [](const SaveFacts& f) { return cell::Sessions(f, &SessionFacts::sessions); }},
    {"pre_sessions", "Pre-sessions", SortKind::Number,
     [](const SaveFacts& f) { return cell::Sessions(f, &SessionFacts::preSessions); }},
    {"play_sessions", "Play sessions", SortKind::Number,
     [](const SaveFacts& f) { return cell::Sessions(f, &SessionFacts::playSessions); }},
    {"average_session_time", "Average session", SortKind::Duration,
     [](const SaveFacts& f) {
       return f.sessions ? cell::Valued(TimeText(f.sessions->averageSessionTime), f.sessions->averageSessionTime)
                         : FactCell{};
     }},
    {"playing_time", "Playing time", SortKind::Duration,
     [](const SaveFacts& f) { return cell::Valued(TimeText(f.playingTime), f.playingTime); }},
    {"players", "Players", SortKind::Number, [](const SaveFacts& f) { return cell::Number(f.playersListed); }},
    {"victories", "Victory conditions", SortKind::Text,
     [](const SaveFacts& f) { return cell::List(kVictoryNames, f.victories); }},
    {"options", "Game options", SortKind::Text,
     [](const SaveFacts& f) { return cell::List(kGameOptionNames, f.options); }},
    {"game", "Game", SortKind::Number},
    {"continues_previous", "Continues previous", SortKind::Text},
    {"continues", "Continues", SortKind::Text},
    {"evidence", "Evidence", SortKind::Text},
    {"parent", "Parent", SortKind::Text},
    {"line", "Line", SortKind::Text},
    {"verdict", "Verdict", SortKind::Text},
    {"rules_ok", "Rules kept", SortKind::Text},
    {"rules_broken", "Rules broken", SortKind::Text},
    {"rules_detail", "Rules detail", SortKind::Text},
    {"error", "Error", SortKind::Text},
}};

// The columns whose cell is a list (its items joined by ", ").
inline constexpr bool IsListColumn(size_t column) { return column == kVictoriesColumn || column == kOptionsColumn; }

// The headers of the window and the text table, in column order.
std::vector<std::string> SaveColumnHeaders();
// How each column sorts, in column order.
std::vector<SortKind> SaveColumnSorts();

// Whether the cells of a column that sorts so stand right-aligned (numbers,
// turns, durations), in the window's tables and in the text table.
inline constexpr bool RightAligned(SortKind kind) {
  return kind == SortKind::Number || kind == SortKind::Turn || kind == SortKind::Duration;
}

// What a reading of the table keeps of a save beside its row, taken from
// its analysis while that is at hand (such as the world a page of its game
// shows): defined by whoever asks for it, shared, never changed.
struct SaveKeep {
  virtual ~SaveKeep() = default;
};

// One save's row: a cell per column (what the pages show, without the
// blanks that pad their texts) and, beside each cell of a column that does
// not sort as text, the value it stands for (none for an empty cell), and
// whether the save could be loaded at all. A save that could not be loaded
// has its file name, its file date when there is one, and the reason in the
// error column. Beside the cell of a list column, its items. A loaded save
// also carries what its place in its game is judged by.
struct SaveRow {
  std::vector<std::string> cells = std::vector<std::string>(kSaveColumnCount);
  std::vector<std::optional<int64_t>> values = std::vector<std::optional<int64_t>>(kSaveColumnCount);
  std::vector<std::optional<std::vector<std::string>>> items =
      std::vector<std::optional<std::vector<std::string>>>(kSaveColumnCount);
  std::optional<SaveLineage> lineage;
  // What the reading was asked to keep of the save
  // (SaveTableRun::Options::keep). Rows compare without it.
  std::shared_ptr<const SaveKeep> keep;
  bool loaded = false;
  bool operator==(const SaveRow& other) const {
    return cells == other.cells && values == other.values && items == other.items && lineage == other.lineage &&
           loaded == other.loaded;
  }
};

// The row of a save's facts: every column with a cell of facts, and the
// save's lineage; the file's columns and the error stay empty.
SaveRow RowOfFacts(const SaveFacts& facts, SaveLineage lineage);

// Whether a row has something to sort by in a column: a text that is not
// blank, or a value. Rows without one sort after all others either way.
bool SortsBy(const SaveRow& row, size_t column);

// Compares two rows by a column: negative, 0 or positive as `a` sorts
// before, with or after `b` upwards. Text columns compare their cells'
// text, the others the values beside them (never their text); a row
// without anything to sort by comes after every row with something.
int CompareRows(const SaveRow& a, const SaveRow& b, size_t column);

}  // namespace tolvane
