// A save's facts as typed values, taken once from its analysis: who plays,
// the settings that stay the same throughout its game, where the game
// stands, its scores with the calculators' settings, its sessions. The
// table of many saves lists them and the games are judged by them; the
// pages show the same values, each through the one function that writes
// its text. A value the save hides (analysis/Visibility.h) is absent.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "analysis/Model.h"
#include "rules/Scores.h"

namespace tolvane {

// The sessions as the reloads' count shows them: the pre-sessions (sessions
// begun at turn 0) and the rest, and the mean playing time of those.
struct SessionFacts {
  int32_t sessions = 0;
  int32_t preSessions = 0, playSessions = 0;
  int32_t averageSessionTime = 0;  // seconds
  bool operator==(const SessionFacts&) const = default;
};

struct SaveFacts {
  // The first player: its name (Latin-1), and its leader's and
  // civilization's codes in the game's tables.
  std::string nick;
  int32_t leaderType = 0, civType = 0;
  int32_t difficulty = 0;

  // The game's settings. Names are Latin-1; the others the game's codes.
  std::string gameName, mapScript;
  int32_t worldSize = 0, gameSpeed = 0, startEra = 0, startTurn = 0;
  int32_t mapWidth = 0, mapHeight = 0;
  std::vector<int> victories;  // the codes of the victory conditions on
  std::vector<int> options;    // the codes of the game options on
  int32_t playerCount = 0;     // the players the game began with

  // Where the game stands.
  int32_t turn = 0, lastTurn = 0;
  int32_t year = 0;         // before Christ negative
  int32_t playingTime = 0;  // seconds
  int32_t gameState = 0, victoryType = 0;
  int32_t gameScore = 0;  // as the save stores it
  // The players the lists of players name, the barbarians aside.
  int32_t playersListed = 0;

  // The calculators' sums with the settings given: none for a save whose
  // course is hidden, or where a calculation has no value.
  std::optional<int64_t> finalScore, kavrelScore;
  // None for a save whose course is hidden.
  std::optional<SessionFacts> sessions;
  // The turns the sessions began, ascending.
  std::vector<int32_t> sessionTurns;

  // What the calculators said while scoring (a calculation without a
  // value), the game score's first.
  std::vector<std::string> messages;

  bool operator==(const SaveFacts&) const = default;
};

// The game score calculator's inputs for the first slot of a save.
ScoreInputs ScoreInputsOf(const Analysis& a);
// The Kavrel calculator's inputs for the first slot, with the maximum of
// modern technologies given.
KavrelInputs KavrelInputsOf(const Analysis& a, int32_t modernTechnologiesMax);

// The facts of a save, scored with `settings`.
SaveFacts FactsOf(const Analysis& a, const CalculatorSettings& settings);

}  // namespace tolvane
