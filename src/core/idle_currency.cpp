#include "core/idle_currency.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <functional>
#include <stdexcept>

namespace wrigglet {
namespace {

constexpr double kLargest = std::numeric_limits<double>::max();
constexpr int kDoubleMaxExp = std::numeric_limits<double>::max_exponent10;
constexpr int kFloatMaxExp = std::numeric_limits<float>::max_exponent10;

/// Terms whose exponents are further apart than this are not added.
constexpr int kSignificantDigits = 16;

/// 10^0 to 10^22: every one of them is exact in a double, so scaling by one rounds only once.
constexpr int kExactPowers = 22;
constexpr auto kPowersOfTen = [] {
  std::array<double, kExactPowers + 1> powers{};
  double power = 1;
  for (double& each : powers) {
    each = power;
    power *= 10;
  }
  return powers;
}();

/// Below 10^16 an amount is worked out on its worth, where every whole number is exact; above it,
/// on the mantissa. Far below 1 a worth would lose its digits.
constexpr int kLargestWorthExp = 16;
constexpr int kSmallestWorthExp = -kExactPowers;

/// Scaling any double by 10^700 overflows it, and by 10^-700 takes it to zero.
constexpr std::int64_t kFarthestScale = 700;

double Finite(double number) {
  return std::isnan(number) ? 0 : std::clamp(number, -kLargest, kLargest);
}

/// `number` x 10^`exp`, rounded once when the power is exact.
double TimesPowerOfTen(double number, std::int64_t exp) {
  exp = std::clamp(exp, -kFarthestScale, kFarthestScale);
  for (; exp > kExactPowers; exp -= kExactPowers) number *= kPowersOfTen[kExactPowers];
  for (; exp < -kExactPowers; exp += kExactPowers) number /= kPowersOfTen[kExactPowers];
  return exp >= 0 ? number * kPowersOfTen[exp] : number / kPowersOfTen[-exp];
}

/// `mantissa` x 10^`exp`. A mantissa is the double nearest to its digits, so the one of 29 lies a
/// little below 0.29; scaled up it would be 28.999999999999996. When a whole number is what the
/// mantissa was rounded from, that whole number is its worth.
double Worth(double mantissa, std::int64_t exp) {
  const double worth = TimesPowerOfTen(mantissa, exp);
  if (exp <= 0 || exp > kExactPowers) return worth;
  const double whole = std::round(worth);
  return whole / kPowersOfTen[exp] == mantissa ? whole : worth;
}

bool IsWorkedOnWorth(IdleCurrency a) {
  return a.Exp >= kSmallestWorthExp && a.Exp <= kLargestWorthExp;
}

double Worth(IdleCurrency a) { return Worth(a.Value, a.Exp); }

IdleCurrency Clamped(double mantissa, std::int64_t exp) {
  if (exp < -IdleCurrency::kMaxExp) return {};
  return {mantissa, static_cast<int>(std::min<std::int64_t>(exp, IdleCurrency::kMaxExp))};
}

/// The normal form of `number` x 10^`exp`, for a positive finite number: its mantissa is the double
/// nearest to its digits, which is also what the stored text of those digits reads back as. The
/// logarithm only guesses the number of digits; one exact division decides the mantissa.
IdleCurrency NormalForm(double number, std::int64_t exp) {
  auto digits = static_cast<std::int64_t>(std::floor(std::log10(number))) + 1;
  double mantissa = TimesPowerOfTen(number, -digits);
  if (mantissa < 0.1) mantissa = TimesPowerOfTen(number, -(--digits));
  if (mantissa >= 1) mantissa = TimesPowerOfTen(number, -(++digits));
  // Only a number a hair below a power of ten can still be outside; it is worth that power.
  mantissa = std::clamp(mantissa, 0.1, std::nextafter(1.0, 0.0));
  return Clamped(mantissa, exp + digits);
}

/// A mantissa in normal form is kept as it is; a result that is zero or negative is (0, 0).
IdleCurrency Normalised(double value, std::int64_t exp) {
  value = Finite(value);
  if (value <= 0) return {};
  if (value >= 0.1 && value < 1) return Clamped(value, exp);
  if (exp < kSmallestWorthExp || exp > kLargestWorthExp) return NormalForm(value, exp);
  const double worth = Finite(Worth(value, exp));
  return worth > 0 ? NormalForm(worth, 0) : IdleCurrency();
}

IdleCurrency Normalised(double worth) { return Normalised(worth, 0); }

/// The normal form, keeping the sign.
IdleCurrency SignedNormalForm(IdleCurrency a) {
  const IdleCurrency size = Normalised(std::abs(Finite(a.Value)), a.Exp);
  return a.Value < 0 ? -size : size;
}

[[noreturn]] void ThrowOverflow() { throw std::overflow_error("the amount is too large"); }

}  // namespace

IdleCurrency::IdleCurrency(double number) : Value(Finite(number)) {
  if (Value >= 1) *this = Normalised(Value);
}

double IdleCurrency::RealValue() const {
  if (Value == 0) return 0;
  return Exp >= kDoubleMaxExp ? kLargest : Finite(Worth(*this));
}

float IdleCurrency::GetFloat() const {
  using Limits = std::numeric_limits<float>;
  const double real = RealValue();
  if (std::abs(real) > Limits::max()) return real > 0 ? Limits::infinity() : -Limits::infinity();
  return static_cast<float>(real);
}

int IdleCurrency::ToInt() const {
  using Limits = std::numeric_limits<int>;
  return static_cast<int>(std::clamp<double>(WholePart(), Limits::min(), Limits::max()));
}

IdleCurrency::operator double() const {
  if (Value != 0 && Exp >= kDoubleMaxExp) ThrowOverflow();
  return RealValue();
}

IdleCurrency::operator float() const {
  if (Value != 0 && Exp >= kFloatMaxExp) ThrowOverflow();
  return GetFloat();
}

double IdleCurrency::WholePart() const {
  double whole = std::trunc(RealValue());
  // A last digit's rounding must not put the whole part beyond the amount, as comparing sees it.
  if (whole > 0 && IdleCurrency(whole) > *this) whole -= 1;
  if (whole < 0 && IdleCurrency(whole) < *this) whole += 1;
  return whole;
}

double IdleCurrency::WholePartWithin(double lowest, double limit) const {
  const double whole = WholePart();
  if (whole < lowest || whole >= limit) ThrowOverflow();
  return whole;
}

IdleCurrency IdleCurrency::Add(IdleCurrency a, IdleCurrency b) {
  if (a.Exp < b.Exp) std::swap(a, b);
  const std::int64_t gap = std::int64_t{a.Exp} - b.Exp;
  if (gap > kSignificantDigits) return a;
  if (IsWorkedOnWorth(a) && IsWorkedOnWorth(b)) return Normalised(Worth(a) + Worth(b));
  return Normalised(TimesPowerOfTen(b.Value, -gap) + a.Value, a.Exp);
}

IdleCurrency IdleCurrency::Multiply(IdleCurrency a, IdleCurrency b) {
  if (IsWorkedOnWorth(a) && IsWorkedOnWorth(b)) return Normalised(Worth(a) * Worth(b));
  return Normalised(a.Value * b.Value, std::int64_t{a.Exp} + b.Exp);
}

IdleCurrency IdleCurrency::Divide(IdleCurrency a, IdleCurrency b) {
  if (b.Value == 0) throw std::domain_error("an amount was divided by zero");
  if (IsWorkedOnWorth(a) && IsWorkedOnWorth(b)) return Normalised(Worth(a) / Worth(b));
  return Normalised(a.Value / b.Value, std::int64_t{a.Exp} - b.Exp);
}

void IdleCurrency::Simplify() { *this = Normalised(Value, Exp); }

IdleCurrency IdleCurrency::Format(IdleCurrency a) {
  const double m = Finite(a.Value);
  if (m == 0) return {};
  if (m < 1 && a.Exp <= 3) return {Finite(Worth(m, a.Exp)), 0};

  const IdleCurrency normal = SignedNormalForm(a);
  if (normal.Exp <= 3) return {Worth(normal), 0};
  // 1 <= mantissa < 1000, by a power of a thousand.
  const int exp = (normal.Exp - 1) / 3 * 3;
  return {Worth(normal.Value, normal.Exp - exp), exp};
}

int IdleCurrency::Compare(IdleCurrency a, IdleCurrency b) {
  a = SignedNormalForm(a);
  b = SignedNormalForm(b);
  if (a.Sign() != b.Sign()) return a.Sign() > b.Sign() ? 1 : -1;
  if (a.Sign() == 0) return 0;
  const int bySize = a.Exp != b.Exp ? (a.Exp > b.Exp ? 1 : -1)
                                    : (std::abs(a.Value) > std::abs(b.Value)) -
                                          (std::abs(a.Value) < std::abs(b.Value));
  return a.Sign() * bySize;
}

std::size_t IdleCurrency::GetHashCode() const {
  return std::hash<double>()(Value) ^ static_cast<std::size_t>(Exp);
}

}  // namespace wrigglet
