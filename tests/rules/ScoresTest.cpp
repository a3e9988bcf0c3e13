/*
 * Checks the score formulas one by one: game and final score parts, the Kavrel part, sums and
 * shares, the difficulty coefficient, anarchy length and the constant attitude terms. Each test
 * lists input rows with their expected whole result, including results past the 32-bit range. A
 * result with no value, or a sum past the 64-bit range, throws CalcError.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "rules/Scores.h"

namespace tolvane {
namespace {

// The int32 maximum, used to push values and factors to the edge of 32 bits.
constexpr int32_t kMax = std::numeric_limits<int32_t>::max();

TEST(GameScorePart, PartOfTheGameScore) {
  struct Case {
    int64_t value;
    int32_t maximum, factor;
    int64_t expected;
  };
  // The part is value * factor / maximum, truncated toward zero: 10 * 2000 / 3 is 6666.67, kept as
  // 6666. A maximum of zero or below gives 0.
  const Case cases[] = {
      {1200, 5000, 5000, 1200},  // 1200/5000 is inexact, the product is exactly 1200.0
      {10, 3, 2000, 6666},
      {-10, 3, 2000, -6666},  // truncated toward zero
      {777, 777, 5000, 5000},
      {500, 0, 5000, 0},
      {500, -5, 5000, 0},
      {3, 1, 1 << 30, 3221225472},              // whole beyond the 32-bit range
      {kMax, 1, kMax, 4611686014132420608},     // 2^62 - 2^32 after rounding to a double
      {int64_t{kMax} + 100, 1, 1, 2147483747},  // a value counted with its vassals' share
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.value << " " << c.maximum << " " << c.factor);
    EXPECT_EQ(GameScorePart(c.value, c.maximum, c.factor), c.expected);
  }
}

TEST(FinalScorePart, PartOfTheFinalScore) {
  struct Case {
    const char* what;
    int64_t value;
    int32_t initial, maximum, factor, turn, limit;
    double coefficient;
    int64_t expected;
  };
  // The expectation is initial * (maximum / initial, cut to a whole number) ^ (turn / limit). The
  // part is factor * value / expectation times the coefficient, then truncated. For example, 10 *
  // 40^0.5 is 63.25, and 500000 / 63.25 gives 7905. Without an initial value the expectation is
  // maximum * turn / limit: 400 at turn 460 gives 1250, and a limit of 0 counts as 1200. An
  // expectation of 0 gives 0.
  const Case cases[] = {
      {"worked example, e = 10 * 40^0.5", 100, 10, 400, 5000, 230, 460, 1.0, 7905},
      {"ratio 41.9 cut to 41 before the power", 100, 10, 419, 5000, 230, 460, 1.0, 7808},
      {"difficulty coefficient applies last", 100, 10, 400, 5000, 230, 460, 2.0, 15811},
      {"turn 0 expects the initial value", 100, 10, 400, 5000, 0, 460, 1.0, 50000},
      {"turn limit expects initial times the whole ratio", 100, 10, 419, 5000, 460, 460, 1.0, 1219},
      {"no initial value: straight line to the maximum", 100, 0, 400, 5000, 460, 460, 1.0, 1250},
      {"no initial value at turn 0 expects nothing", 100, 0, 400, 5000, 0, 460, 1.0, 0},
      {"non-positive maximum on the straight line", 100, 0, -400, 5000, 230, 460, 1.0, 0},
      {"ratio 0 after turn 0", 100, 10, 5, 5000, 230, 460, 1.0, 0},
      {"ratio 0 before turn 0: infinite expectation", 100, 10, 5, 5000, -230, 460, 1.0, 0},
      {"turn limit 0 counts as 1200", 100, 0, 400, 5000, 600, 0, 1.0, 2500},
      {"negative ratio with a whole exponent", 100, 10, -400, 5000, 460, 460, 1.0, 0},
      {"factor * value whole beyond the 32-bit range", 100000, 0, 1, 100000, 460, 460, 1.0, 10000000000},
      {"factor * value of two 32-bit extremes", int64_t{kMax} * 2, 0, 1, kMax, 460, 460, 1.0, 9223372028264841216},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(FinalScorePart(c.value, c.initial, c.maximum, c.factor, c.turn, c.limit, c.coefficient), c.expected);
  }
}

// A negative ratio under a fractional exponent throws, and so does a coefficient that leaves the
// result NaN, infinite or past the int64 range.
TEST(FinalScorePart, ThrowsWhereThereIsNoValue) {
  // A negative ratio has no square root.
  EXPECT_THROW(FinalScorePart(100, 10, -400, 5000, 230, 460, 1.0), CalcError);
  // Far beyond the range of a 64-bit integer, or no number at all.
  EXPECT_THROW(FinalScorePart(100, 10, 400, 5000, 0, 460, 1e30), CalcError);
  EXPECT_THROW(FinalScorePart(100, 10, 400, 5000, 0, 460, std::nan("")), CalcError);
  EXPECT_THROW(FinalScorePart(100, 10, 400, 5000, 0, 460, std::numeric_limits<double>::infinity()), CalcError);
  // The thrown error carries this exact text.
  try {
    FinalScorePart(100, 10, -400, 5000, 230, 460, 1.0);
  } catch (const CalcError& e) {
    EXPECT_STREQ(e.what(), "Invalid floating point operation");
  }
}

TEST(KavrelScorePart, ComponentOfTheKavrelScore) {
  struct Case {
    const char* what;
    int32_t factor, turn;
    double current, maximum;
    int32_t limit;
    int64_t expected;
  };
  // The part is factor * current / maximum^(turn / limit), rounded half to even. At the turn
  // limit, 2500 * 300 / 1000 gives 750. At turn 0 the power is 1, so 2500 * 12.34 gives 30850. A
  // maximum of 0 or below gives -1 where the power has a value.
  const Case cases[] = {
      {"at the turn limit: factor * current / maximum", 2500, 1000, 300, 1000, 1000, 750},
      {"whole beyond the 32-bit range", 5000, 0, 2000000000, 1000, 460, 10000000000000},
      {"turn 0: factor times current", 2500, 0, 12.34, 500, 460, 30850},
      {"turn component at turn 0", 2500, 0, 0, 460, 460, 0},
      {"turn 230 of 460: 26809.51", 2500, 230, 230, 460, 460, 26810},
      {"halves to even: 122.5", 1, 0, 122.5, 10, 460, 122},
      {"halves to even: 123.5", 1, 0, 123.5, 10, 460, 124},
      {"halves to even: 2.5", 1, 0, 2.5, 10, 460, 2},
      {"halves to even: -2.5", 1, 0, -2.5, 10, 460, -2},
      {"halves to even: -3.5", 1, 0, -3.5, 10, 460, -4},
      {"just above a half", 1, 0, 2.5000001, 10, 460, 3},
      {"maximum 0 after turn 0", 2500, 230, 300, 0, 460, -1},
      {"maximum 0 before turn 0: infinite power", 2500, -230, 300, 0, 460, 0},
      {"negative maximum at the turn limit", 2500, 460, 300, -1000, 460, -1},
      {"turn limit 0 counts as 1200", 2500, 1200, 300, 1000, 0, 750},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(KavrelScorePart(c.factor, c.turn, c.current, c.maximum, c.limit), c.expected);
  }
}

TEST(KavrelScorePart, ThrowsWhereThereIsNoValue) {
  // A negative maximum under the exponent 0.5 has no value.
  EXPECT_THROW(KavrelScorePart(2500, 230, 300, -1000, 460), CalcError);
  // A maximum below 1 raised to the 7th power leaves a divisor of 1e-14.
  EXPECT_THROW(KavrelScorePart(2500, 7, 300, 0.01, 1), CalcError);
}

TEST(ScoreSum, WholeAndWithoutValueBeyondTheRange) {
  const int64_t kMax64 = std::numeric_limits<int64_t>::max();
  // Sums are added in order in 64 bits. Two int32 maxima plus 2 give 2^32, and kMax64 - 1 + 1
  // stays in range. kMax64 + 1 and -kMax64 - 1 - 1 throw, and an empty list sums to 0.
  EXPECT_EQ(ScoreSum(std::vector<int64_t>{kMax, kMax, 2}), 4294967296);
  EXPECT_EQ(ScoreSum(std::vector<int64_t>{kMax64, -1, 1}), kMax64);
  EXPECT_EQ(ScoreSum(std::vector<int64_t>{}), 0);
  EXPECT_THROW(ScoreSum(std::vector<int64_t>{kMax64, 1}), CalcError);
  EXPECT_THROW(ScoreSum(std::vector<int64_t>{-kMax64, -1, -1}), CalcError);
}

TEST(ScoreShare, PartOfTheSumInPercent) {
  // The share is part * 100 / sum as a double. The hundredfold part may pass the 32-bit or 64-bit
  // range without changing the result.
  EXPECT_EQ(ScoreShare(625, 3750), 625 * 100 / 3750.0);
  // A hundredfold part past the 32-bit range.
  EXPECT_EQ(ScoreShare(30000000, 40000000), 75.0);
  EXPECT_EQ(ScoreShare(int64_t{1} << 62, int64_t{1} << 62), 100.0);
}

TEST(DiffCoeffOf, TableOfLevels) {
  // Levels 0 to 8 step by 0.2 from 0.4; any other level gets 1.0.
  const double expected[] = {0.4, 0.6, 0.8, 1.0, 1.2, 1.4, 1.6, 1.8, 2.0};
  for (int32_t level = 0; level < 9; ++level) EXPECT_EQ(DiffCoeffOf(level), expected[level]) << level;
  EXPECT_EQ(DiffCoeffOf(-1), 1.0);
  EXPECT_EQ(DiffCoeffOf(9), 1.0);
}

TEST(AnarchyLength, TurnsOfAnarchy) {
  struct Case {
    const char* what;
    int32_t civics, cities, world, speed, era, expected;
  };
  // Civics and cities are clamped to 0..5 and 0..1000, so 7 and 5000 give the same 116 as 5 and
  // 1000. An era, speed or world size of -1 is read as 0, 2 and 8.
  const Case cases[] = {
      {"initial values", 0, 10, 3, 2, 0, 0},
      {"two civics", 2, 10, 3, 2, 0, 1},
      {"largest", 5, 1000, 0, 0, 0, 116},
      {"7 civics count as 5, 5000 cities as 1000", 7, 5000, 0, 0, 0, 116},
      {"negative counts count as 0", -3, -3, 3, 2, 0, 0},
      {"raised to one turn", 1, 10, 5, 3, 6, 1},
      {"typed era: e = 0, with civics", 1, 10, 3, 2, -1, 1},
      {"typed era: e = 0, without civics", 0, 10, 3, 2, -1, 0},
      {"typed speed: s = 2", 5, 1000, 0, -1, 0, 1},
      {"typed world size: w = 8", 0, 1000, -1, 0, 0, 81},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(AnarchyLength(c.civics, c.cities, c.world, c.speed, c.era), c.expected);
  }
}

TEST(Attitudes, ConstantTerms) {
  // A row below 0 is read as row 0, and a row past the table as the barbarian row, whose term is
  // 0.
  EXPECT_EQ(BaseAttitude(11), 2);
  EXPECT_EQ(BaseAttitude(5), -1);
  EXPECT_EQ(BaseAttitude(0), 0);
  EXPECT_EQ(BaseAttitude(-4), 0);  // counts as row 0
  EXPECT_EQ(BaseAttitude(2), 1);
  EXPECT_EQ(BaseAttitude(37), 0);  // beyond the table: the barbarian row

  // The handicap term is 2 - level for levels 0 to 2, and -1 from level 3 on and for -1.
  const int32_t handicap[][2] = {{0, 2}, {1, 1}, {2, 0}, {3, -1}, {8, -1}, {9, -1}, {-1, -1}};
  for (const auto& [level, term] : handicap) EXPECT_EQ(HandicapAttitude(level), term) << level;

  // Only an aggressive AI gets a nonzero term, and only for 3 among the values shown.
  EXPECT_EQ(AggressiveAIAttitude(true, 3), -2);
  EXPECT_EQ(AggressiveAIAttitude(true, 1), 0);
  EXPECT_EQ(AggressiveAIAttitude(false, 3), 0);
}

}  // namespace
}  // namespace tolvane
