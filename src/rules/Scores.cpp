#include "rules/Scores.h"

#include <array>
#include <cmath>
#include <cstddef>

#include "rules/Calendar.h"

namespace tolvane {

namespace {

// The turn limit of a game that states none.
constexpr int32_t kDefaultTurnLimit = 1200;

// base to the power exp. A negative base has a power only for a whole
// exponent; a zero base with a negative exponent gives +infinity.
double Power(double base, double exp) {
  if (exp == 0.0) return 1.0;
  if (base < 0.0 && std::trunc(exp) != exp) throw CalcError();
  return std::pow(base, exp);
}

// A whole result in 64 bits; beyond that range (or none at all) it has no
// value.
int64_t ToInt64(double whole) {
  if (!(whole >= -0x1p63 && whole < 0x1p63)) throw CalcError();
  return static_cast<int64_t>(whole);
}

int64_t Truncate(double r) { return ToInt64(std::trunc(r)); }

// Halves go to the even neighbour, whatever the floating-point environment.
int64_t RoundHalfEven(double r) {
  double whole = std::floor(r);
  const double frac = r - whole;
  if (frac > 0.5 || (frac == 0.5 && std::fmod(whole, 2.0) != 0.0)) whole += 1.0;
  return ToInt64(whole);
}

int32_t TurnLimitOrDefault(int32_t limit) { return limit <= 0 ? kDefaultTurnLimit : limit; }

constexpr std::array<double, 9> kDiffCoeffs = {0.4, 0.6, 0.8, 1.0, 1.2, 1.4, 1.6, 1.8, 2.0};

}  // namespace

int64_t GameScorePart(int64_t value, int32_t maximum, int32_t factor) {
  double r = 0.0;
  if (maximum > 0) r = static_cast<double>(value) / maximum;
  r = factor * r;
  return Truncate(r);
}

// The expected value grows from `initial` at turn 0 to initial times the
// whole ratio maximum / initial at the turn limit; without an initial value
// it is a straight line from 0 to the maximum.
int64_t FinalScorePart(int64_t value, int32_t initial, int32_t maximum, int32_t factor, int32_t turn, int32_t limit,
                       double coefficient) {
  limit = TurnLimitOrDefault(limit);
  const double q = static_cast<double>(turn) / limit;
  double e;
  if (initial > 0) {
    const double ratio = std::trunc(static_cast<double>(maximum) / initial);
    e = initial * Power(ratio, q);
  } else {
    e = q * maximum;
  }
  double r = 0.0;
  // The product of two exact doubles is the whole product rounded once, as
  // a 64-bit integer product converted to a double would be, and it cannot
  // overflow.
  if (e > 0.0) r = static_cast<double>(factor) * static_cast<double>(value) / e;
  r = r * coefficient;
  return Truncate(r);
}

// The expected value grows from 1 at turn 0 to the maximum at the turn limit.
int64_t KavrelScorePart(int32_t factor, int32_t turn, double current, double maximum, int32_t limit) {
  limit = TurnLimitOrDefault(limit);
  const double d = Power(maximum, static_cast<double>(turn) / limit);
  const double r = d > 0.0 ? factor * current / d : -1.0;
  return RoundHalfEven(r);
}

int64_t ScoreSum(std::span<const int64_t> parts) {
  int64_t sum = 0;
  for (const int64_t part : parts) {
    if (part > 0 ? sum > INT64_MAX - part : sum < INT64_MIN - part) throw CalcError();
    sum += part;
  }
  return sum;
}

double ScoreShare(int64_t part, int64_t sum) { return static_cast<double>(part) * 100.0 / static_cast<double>(sum); }

double DiffCoeffOf(int32_t level) {
  if (level < 0 || level >= static_cast<int32_t>(kDiffCoeffs.size())) return 1.0;
  return kDiffCoeffs[static_cast<size_t>(level)];
}

int64_t ScoreInputs::Counted(size_t part) const {
  return part < vassalShare.size() ? int64_t{current[part]} + vassalShare[part] : current[part];
}

int32_t& FactorOf(ScoreFactors& f, size_t part) {
  const std::array<int32_t*, 4> factors = {&f.popCoeff, &f.landCoeff, &f.techCoeff, &f.wonderCoeff};
  return *factors[part];
}

int32_t FactorOf(const ScoreFactors& f, size_t part) {
  const std::array<int32_t, 4> factors = {f.popCoeff, f.landCoeff, f.techCoeff, f.wonderCoeff};
  return factors[part];
}

void CalculateScores(const ScoreInputs& in, const ScoreFactors& factors, int32_t turn, int32_t limit, ScoreResults& r) {
  for (size_t i = 0; i < r.game.size(); ++i)
    r.game[i] = GameScorePart(in.Counted(i), in.maximal[i], FactorOf(factors, i));
  r.gameSum = ScoreSum(r.game);
  for (size_t i = 0; i < r.final.size(); ++i)
    r.final[i] = FinalScorePart(in.Counted(i), in.initial[i], in.maximal[i], FactorOf(factors, i), turn, limit,
                                in.difficultyCoefficient);
  r.finalSum = ScoreSum(r.final);
}

void CalculateKavrel(const KavrelInputs& in, const std::array<int32_t, 7>& factors, int32_t gameSpeed,
                     KavrelResults& r) {
  constexpr size_t kCulture = 4;
  const size_t turn = KavrelInputs::kTurn;
  for (size_t i = 0; i < r.final.size(); ++i) {
    const double scale = i == kCulture ? 100.0 : 1.0;  // culture is kept in hundredths of a point
    r.final[i] =
        KavrelScorePart(factors[i], in.current[turn], in.current[i] / scale, in.maximal[i] / scale, in.maximal[turn]);
  }
  r.sum = ScoreSum(r.final);
  r.date = YearOfTurn(gameSpeed, in.current[turn]);
}

}  // namespace tolvane
