// The three calculators of the window as pure functions: the game score,
// the Kavrel score and the length of anarchy.
#pragma once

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
