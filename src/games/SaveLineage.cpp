/*
 * Builds a save's lineage from its analysis and facts, and compares two lineages. Two saves are of
 * one game when all their settings are equal. A later save continues an earlier one when their
 * sessions do not part and it repeats the earlier save's replay lines. LineageOf packs the
 * non-empty replay messages into one text block, with end offsets and a running prefix hash per
 * line. ContinuationEvidence and Continues run the same tests in the same order, first the
 * sessions and then the replay; Continues checks a prefix hash before it compares lines, and the
 * evidence names the first difference.
 */
#include "games/SaveLineage.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdint>
#include <stdexcept>

#include "analysis/SaveFacts.h"
#include "analysis/Visibility.h"
#include "games/Blanks.h"
#include "games/FactText.h"
#include "rules/Tables.h"
#include "save/Latin1.h"

namespace tolvane {

namespace {

// FNV-1a over the bytes given, continuing from `hash`.
uint64_t Mixed(uint64_t hash, std::string_view bytes) {
  for (const char c : bytes) hash = (hash ^ uint8_t(c)) * 0x100000001B3ull;
  return hash;
}

uint64_t NextPrefix(uint64_t prefix, int32_t lineTurn, std::string_view text) {
  const uint32_t turn = uint32_t(lineTurn);
  // The turn is split by shifts, lowest byte first, so the bytes mixed in do not depend on the
  // host's byte order.
  const char turnBytes[4] = {char(turn), char(turn >> 8), char(turn >> 16), char(turn >> 24)};
  uint64_t hash = Mixed(prefix ^ 0xCBF29CE484222325ull, std::string_view(turnBytes, 4));
  hash = Mixed(hash, text);
  // The text's length closes the line, so that no two splits of the same
  // bytes into lines hash alike.
  return Mixed(hash, std::to_string(text.size()));
}

// Where the later save's sessions part from the earlier one's: a session
// the later save lacks, or one it has before the earlier save's turn.
struct SessionBreak {
  bool missingInLater = false;
  int32_t turn = 0;
};

// Walks both ascending lists side by side. Example: earlier {1, 20} and later {1, 25}: 20 < 25, so
// the earlier session at turn 20 is missing in the later save. Earlier {1, 40} at turn 50 and
// later {1, 30, 40}: 30 is not below 40, and 30 < 50, so the later save's session at turn 30
// breaks.
std::optional<SessionBreak> FirstSessionBreak(const SaveLineage& earlier, const SaveLineage& later) {
  const std::vector<int32_t>&e = earlier.sessionTurns, &l = later.sessionTurns;
  for (size_t i = 0; i < std::max(e.size(), l.size()); ++i) {
    const bool hasE = i < e.size(), hasL = i < l.size();
    if (hasE && hasL && e[i] == l[i]) continue;
    if (hasE && (!hasL || e[i] < l[i])) return SessionBreak{true, e[i]};
    // A session of the later save that the earlier lacks: after the earlier
    // save's turn it is the continued game's own.
    if (l[i] < earlier.gameTurn) return SessionBreak{false, l[i]};
    // The later save's session is at or past the earlier save's turn, so its remaining sessions,
    // ascending, are too; the walk stops without a break.
    break;
  }
  return std::nullopt;
}

}  // namespace

SaveLineage LineageOf(const Analysis& a, const SaveFacts& f) {
  SaveLineage lineage;
  const std::string settings[] = {Latin1ToUtf8(f.gameName),
                                  Latin1ToUtf8(f.mapScript),
                                  std::string(WorldSizeName(f.worldSize)),
                                  MapSizeText(f.mapWidth, f.mapHeight),
                                  std::string(GameSpeedName(f.gameSpeed)),
                                  StartingText(f.gameSpeed, f.startTurn),
                                  std::string(EraName(f.startEra)),
                                  LeaderText(f.leaderType),
                                  CivilizationText(f.civType),
                                  std::to_string(f.playerCount)};
  // The settings must match kSameGameSettings one for one, because the evidence names a setting by
  // its index.
  static_assert(std::size(settings) == kSameGameSettings.size());
  // Trimming keeps padding from splitting one game into two.
  for (size_t i = 0; i < std::size(settings); ++i) lineage.settings[i] = Trimmed(settings[i]);
  lineage.sessionTurns = f.sessionTurns;
  lineage.gameTurn = a.gameTurn;
  lineage.playTime = a.playTime;
  // The messages the Replay page has a line for, in blocks of their exact
  // size: a table holds the lineages of all its saves.
  size_t lines = 0, textBytes = 0;
  // This first pass counts the non-empty messages and their bytes, so the second pass fills each
  // vector without reallocating; empty messages take no line.
  for (const ReplayMessage& m : a.replay)
    if (!m.text.empty()) ++lines, textBytes += m.text.size();
  lineage.replayTurns.reserve(lines);
  lineage.replayEnds.reserve(lines);
  lineage.replayText.reserve(textBytes);
  // One more than the lines, because the vector already holds the hash for zero lines.
  lineage.replayPrefix.reserve(lines + 1);
  for (const ReplayMessage& m : a.replay)
    if (!m.text.empty()) AppendReplayLine(lineage, m.turn, m.text);
  // When this is false, ContinuationEvidence gives only the differing line's number, not its text.
  lineage.replayShown = !NotAvailable(a) && !a.restrictedView;
  return lineage;
}

void AppendReplayLine(SaveLineage& lineage, int32_t turn, std::string_view text) {
  // replayEnds holds 32-bit offsets, so the block may not pass UINT32_MAX bytes. The check runs
  // before anything grows, so a throw leaves the four vectors in step.
  if (lineage.replayText.size() + text.size() > UINT32_MAX) throw std::length_error("the replay is too long");
  lineage.replayTurns.push_back(turn);
  lineage.replayText += text;
  lineage.replayEnds.push_back(uint32_t(lineage.replayText.size()));
  lineage.replayPrefix.push_back(NextPrefix(lineage.replayPrefix.back(), turn, text));
}

size_t FirstDifferingSetting(const SaveLineage& earlier, const SaveLineage& later) {
  size_t i = 0;
  while (i < earlier.settings.size() && earlier.settings[i] == later.settings[i]) ++i;
  return i;
}

bool SameGame(const SaveLineage& a, const SaveLineage& b) { return a.settings == b.settings; }

std::string DifferentGameEvidence(const SaveLineage& earlier, const SaveLineage& later) {
  const size_t i = FirstDifferingSetting(earlier, later);
  // No setting differs: an empty text means the same game.
  if (i == kSameGameSettings.size()) return {};
  return fmt::format(
      "The saves are of different games: the {} differs, \"{}\" in the earlier save, \"{}\" in "
      "the later one.",
      kSameGameSettings[i], earlier.settings[i], later.settings[i]);
}

std::string ContinuationEvidence(const SaveLineage& earlier, const SaveLineage& later) {
  if (const auto broken = FirstSessionBreak(earlier, later)) {
    if (broken->missingInLater)
      return fmt::format("The later save has no session at turn {}, which the earlier save has.", broken->turn);
    return fmt::format(
        "The later save has a session at turn {}, before the earlier save's turn {}, which the earlier save does "
        "not have.",
        broken->turn, earlier.gameTurn);
  }
  // Only the earlier save's lines are checked; further lines in the later save are its own
  // continuation.
  const size_t earlierLines = earlier.ReplayLines(), laterLines = later.ReplayLines();
  for (size_t i = 0; i < earlierLines; ++i) {
    if (i < laterLines && earlier.SameReplayLine(i, later, i)) continue;
    if (!earlier.replayShown || !later.replayShown) return fmt::format("Replay line {} differs.", i + 1);
    const std::string inLater = i < laterLines ? fmt::format("turn {} \"{}\" in the later one", later.replayTurns[i],
                                                             Latin1ToUtf8(later.ReplayLineText(i)))
                                               : std::string("none in the later one");
    return fmt::format("Replay line {} differs: turn {} \"{}\" in the earlier save, {}.", i + 1, earlier.replayTurns[i],
                       Latin1ToUtf8(earlier.ReplayLineText(i)), inLater);
  }
  return {};
}

bool Continues(const SaveLineage& earlier, const SaveLineage& later) {
  if (FirstSessionBreak(earlier, later)) return false;
  const size_t n = earlier.ReplayLines();
  // A later save with fewer lines cannot continue. Otherwise the hashes of the first n lines must
  // match. Example: with 3 earlier lines and 5 later ones, replayPrefix[3] of both is compared.
  if (later.ReplayLines() < n || later.replayPrefix[n] != earlier.replayPrefix[n]) return false;
  // Equal hashes: the lines themselves decide.
  for (size_t i = 0; i < n; ++i)
    if (!earlier.SameReplayLine(i, later, i)) return false;
  return true;
}

}  // namespace tolvane
