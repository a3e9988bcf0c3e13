/*
 * Turns a save's analysis into the typed facts that tables, pages and game judgement read,
 * counting the listed players, ordering the session turns and running the two score calculators.
 * ScoreInputsOf and KavrelInputsOf gather slot 0's values for those calculators. FactsOf calls
 * them only when the save is available, and catches each CalcError into messages, so one
 * calculator failing still leaves the other's sum.
 */
#include "analysis/SaveFacts.h"

#include <algorithm>

#include "analysis/Visibility.h"
#include "rules/GameCodes.h"
#include "rules/Int32Math.h"

namespace tolvane {

namespace {

// A name the lists show as more than blanks.
bool Named(const std::string& name) { return name.find_first_not_of(' ') != std::string::npos; }

}  // namespace

ScoreInputs ScoreInputsOf(const Analysis& a) {
  ScoreInputs in;
  in.initial = {a.initPop, a.initLand, a.initTech, a.initWonder};
  in.current = {a.populationScore[0], a.landScore[0], a.techScore[0], a.wondersScore[0]};
  in.maximal = {a.maxPopScore, a.maxLandScore, a.maxTechScore, a.maxWonderScore};
  // Counted minus own value: what the vassal rule added to or took from slot 0; own 100 and
  // counted 130 give a share of 30.
  in.vassalShare = {Wrap32(int64_t(a.populationScoreCounted[0]) - a.populationScore[0]),
                    Wrap32(int64_t(a.landScoreCounted[0]) - a.landScore[0])};
  in.difficultyCoefficient = a.diffCoeff;
  return in;
}

KavrelInputs KavrelInputsOf(const Analysis& a, int32_t modernTechnologiesMax) {
  KavrelInputs in;
  // Unlike the game score's current values, population and land here are the counted ones, with
  // the vassal rule already applied.
  in.current = {a.populationScoreCounted[0], a.landScoreCounted[0], a.techScore[0],  a.wondersScore[0],
                a.kavrelCultureCurr,         a.kavrelMTechCurr,     a.kavrelTurnCurr};
  // The modern technologies' maximum comes from the settings, not from the save.
  in.maximal = {a.maxPopScore,      a.maxLandScore,        a.maxTechScore, a.maxWonderScore,
                a.kavrelCultureMax, modernTechnologiesMax, a.kavrelTurnMax};
  return in;
}

SaveFacts FactsOf(const Analysis& a, const CalculatorSettings& settings) {
  SaveFacts f;
  const SlotInfo& first = a.slots[0];
  f.nick = first.leaderName;
  f.leaderType = first.leaderType;
  f.civType = first.civType;
  f.difficulty = a.difficulty;

  f.gameName = a.gameName;
  f.mapScript = a.mapScript;
  f.worldSize = a.worldSize;
  f.gameSpeed = a.gameSpeed;
  f.startEra = a.startEra;
  f.startTurn = a.startTurn;
  f.mapWidth = a.mapWidth;
  f.mapHeight = a.mapHeight;
  for (int k = 1; k < kVictories; ++k)  // code 0 is the loss, never a condition
    if (a.victoryFlags[size_t(k)] != 0) f.victories.push_back(k);
  for (int k = 0; k < kGameOptions; ++k)
    if (a.gameOptions[size_t(k)] != 0) f.options.push_back(k);
  f.playerCount = a.playerCount;

  f.turn = a.gameTurn;
  f.lastTurn = a.endTurn;
  f.year = a.gameDate;
  f.playingTime = a.playTime;
  f.gameState = a.gameState;
  f.victoryType = a.victoryType;
  f.gameScore = a.gameScore;
  for (int s = 0; s < kBarbarianSlot; ++s)
    f.playersListed += DetailOf(a, s) != Detail::Nothing && Named(a.slots[size_t(s)].leaderName);

  // Turns at or above kNoSessionTurn are dropped; the sort then gives the ascending order the
  // field promises, whatever order the scan found them in.
  for (const int32_t turn : a.sessionTurns)
    if (turn < kNoSessionTurn) f.sessionTurns.push_back(turn);
  std::sort(f.sessionTurns.begin(), f.sessionTurns.end());

  // A hidden course returns here, leaving finalScore, kavrelScore and sessions empty.
  if (NotAvailable(a)) return f;
  try {
    ScoreResults scores;
    // If this throws, finalScore stays empty and the message goes first, before any from Kavrel,
    // since this calculation runs first.
    CalculateScores(ScoreInputsOf(a), settings.scoreFactors, a.gameTurn, a.endTurn, scores);
    f.finalScore = scores.finalSum;
  } catch (const CalcError& e) {
    f.messages.emplace_back(e.what());
  }
  // The pre-sessions are the sessions begun at turn 0, never more than the
  // sessions.
  if (a.preSessions >= 0 && a.preSessions <= a.sessions) {
    SessionFacts& s = f.sessions.emplace();
    s.sessions = a.sessions;
    s.preSessions = a.preSessions;
    s.playSessions = Wrap32(int64_t(a.sessions) - a.preSessions);
    // Integer seconds: 7200 s over 3 play sessions gives 2400; no play sessions gives 0 rather
    // than dividing by zero.
    s.averageSessionTime = s.playSessions > 0 ? a.playTime / s.playSessions : 0;
  }
  try {
    KavrelResults kavrel;
    CalculateKavrel(KavrelInputsOf(a, settings.modernTechnologiesMax), settings.kavrelFactors, a.gameSpeed, kavrel);
    f.kavrelScore = kavrel.sum;
  } catch (const CalcError& e) {
    f.messages.emplace_back(e.what());
  }
  return f;
}

}  // namespace tolvane
