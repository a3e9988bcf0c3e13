// The three calculators of the window as pure functions: the game score,
// the Kavrel score and the length of anarchy.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <stdexcept>

namespace tolvane {

// A calculation that has no value, such as a negative base raised to a
// fractional power. Its message is shown to the user.
class CalcError : public std::runtime_error {
 public:
  CalcError() : std::runtime_error("Invalid floating point operation") {}
};

// The game score's factors. They belong to the window's calculator and
// persist across loads; the analysis uses them for every slot's score.
struct ScoreFactors {
  int32_t popCoeff = 5000;
  int32_t landCoeff = 2000;
  int32_t techCoeff = 2000;
  int32_t wonderCoeff = 1000;
  bool operator==(const ScoreFactors&) const = default;
};

// What the calculators keep from one load to the next: the game score's
// factors, the Kavrel score's factors and its maximum of modern
// technologies. Whoever scores a save with the same settings scores it alike.
struct CalculatorSettings {
  ScoreFactors scoreFactors;
  std::array<int32_t, 7> kavrelFactors = {2500, 2500, 2500, 5000, 2500, 5000, 2500};
  int32_t modernTechnologiesMax = 150;
  bool operator==(const CalculatorSettings&) const = default;
};

// The calculators' results are whole numbers: one that leaves the 32-bit
// range of the game's own fields is kept whole, in 64 bits. A result beyond
// the 64-bit range has no value (CalcError), like a power that has none.

// One part of the game score: factor * value / maximum, truncated; 0 when
// the maximum is 0 or less.
int64_t GameScorePart(int64_t value, int32_t maximum, int32_t factor);

// One part of the final score against the expected value at the turn.
// Throws CalcError where the power has no value.
int64_t FinalScorePart(int64_t value, int32_t initial, int32_t maximum, int32_t factor, int32_t turn, int32_t limit,
                       double coefficient);

// One component of the Kavrel score, rounded half to even. Throws CalcError
// where the power has no value.
int64_t KavrelScorePart(int32_t factor, int32_t turn, double current, double maximum, int32_t limit);

// The sum of a calculator's results. Throws CalcError beyond the 64-bit
// range.
int64_t ScoreSum(std::span<const int64_t> parts);

// A result's share of a positive sum in percent, part * 100 / sum.
double ScoreShare(int64_t part, int64_t sum);

// The game score calculator's values for the first slot. Parts in the
// order population, land, technology, wonders; only population and land
// have a vassals' share.
struct ScoreInputs {
  std::array<int32_t, 4> initial{};
  std::array<int32_t, 4> current{};  // the slot's own value
  std::array<int32_t, 4> maximal{};
  std::array<int32_t, 2> vassalShare{};
  double difficultyCoefficient = 1.0;
  // The value scored: the own value with the vassals' share, whole.
  int64_t Counted(size_t part) const;
};

// Its results, parts in the same order.
struct ScoreResults {
  std::array<int64_t, 4> game{};
  int64_t gameSum = 0;
  std::array<int64_t, 4> final{};
  int64_t finalSum = 0;
};

// The factor of a score part, in the parts' order.
int32_t& FactorOf(ScoreFactors& factors, size_t part);
int32_t FactorOf(const ScoreFactors& factors, size_t part);

// Computes the game and final scores at `turn` of a game of `limit` turns
// into `results`, part by part: a part without a value throws CalcError,
// the parts before it computed.
void CalculateScores(const ScoreInputs& in, const ScoreFactors& factors, int32_t turn, int32_t limit,
                     ScoreResults& results);

// The Kavrel calculator's values. Components in the order population,
// land, technology, wonders, culture (in hundredths of a point), modern
// technologies, turn.
struct KavrelInputs {
  static constexpr size_t kModernTechnologies = 5, kTurn = 6;
  std::array<int32_t, 7> current{};
  std::array<int32_t, 7> maximal{};
};

struct KavrelResults {
  std::array<int64_t, 7> final{};
  int64_t sum = 0;
  int64_t date = 0;  // the year of the turn component's current value
};

// Computes the Kavrel score into `results`, component by component: one
// without a value throws CalcError, the components before it computed.
// The date is the year of the turn component in a game of `gameSpeed`.
void CalculateKavrel(const KavrelInputs& in, const std::array<int32_t, 7>& factors, int32_t gameSpeed,
                     KavrelResults& results);

// The difficulty coefficient of a level 0..8; 1.0 outside.
double DiffCoeffOf(int32_t level);

// Anarchy length in turns. The three indexes are the selected items of the
// world size, game speed and starting era lists; -1 for no item.
int32_t AnarchyLength(int32_t civics, int32_t cities, int32_t worldSizeItem, int32_t gameSpeedItem,
                      int32_t startEraItem);

// The three constant attitude terms of leader 1 toward leader 2.
int32_t BaseAttitude(int32_t leaderPersonality);
int32_t HandicapAttitude(int32_t handicap);
int32_t AggressiveAIAttitude(bool aggressiveAIOption, int32_t slotStatus);

}  // namespace tolvane
