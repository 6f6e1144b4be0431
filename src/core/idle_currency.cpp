#include "core/idle_currency.h"

#include <algorithm>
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

/// A mantissa is a binary fraction that went through a save's 15 digits, so a count of 29 may be
/// worth 28.999999999999996. A shortfall this small still counts as the whole number.
constexpr double kCountingSlack = 1e-12;

double PowerOfTen(double exp) { return std::pow(10.0, exp); }

double Finite(double number) {
  return std::isnan(number) ? 0 : std::clamp(number, -kLargest, kLargest);
}

IdleCurrency Normalised(double value, std::int64_t exp) {
  value = Finite(value);
  if (value <= 0) return {};
  // Step by step, not by a logarithm, so that a mantissa comes out the same everywhere.
  for (; value >= 1; ++exp) value /= 10;
  for (; value < 0.1; --exp) value *= 10;
  if (exp < -IdleCurrency::kMaxExp) return {};
  return {value, static_cast<int>(std::min<std::int64_t>(exp, IdleCurrency::kMaxExp))};
}

double WholePart(double number) {
  const double nearest = std::round(number);
  const bool isNearlyWhole = std::abs(number - nearest) <= kCountingSlack * std::abs(number);
  return isNearlyWhole ? nearest : std::trunc(number);
}

[[noreturn]] void ThrowOverflow() { throw std::overflow_error("the amount is too large"); }

}  // namespace

IdleCurrency::IdleCurrency(double number) : Value(Finite(number)) {
  for (; Value >= 1; ++Exp) Value /= 10;
}

double IdleCurrency::RealValue() const {
  if (Value == 0) return 0;
  return Exp >= kDoubleMaxExp ? kLargest : Finite(Value * PowerOfTen(Exp));
}

float IdleCurrency::GetFloat() const {
  using Limits = std::numeric_limits<float>;
  const double real = RealValue();
  if (std::abs(real) > Limits::max()) return real > 0 ? Limits::infinity() : -Limits::infinity();
  return static_cast<float>(real);
}

int IdleCurrency::ToInt() const {
  using Limits = std::numeric_limits<int>;
  return static_cast<int>(std::clamp<double>(WholePart(RealValue()), Limits::min(), Limits::max()));
}

IdleCurrency::operator double() const {
  if (Value != 0 && Exp >= kDoubleMaxExp) ThrowOverflow();
  return RealValue();
}

IdleCurrency::operator float() const {
  if (Value != 0 && Exp >= kFloatMaxExp) ThrowOverflow();
  return GetFloat();
}

double IdleCurrency::WholePartWithin(double lowest, double limit) const {
  const double whole = WholePart(RealValue());
  if (whole < lowest || whole >= limit) ThrowOverflow();
  return whole;
}

IdleCurrency IdleCurrency::Add(IdleCurrency a, IdleCurrency b) {
  if (a.Exp < b.Exp) std::swap(a, b);
  const std::int64_t gap = std::int64_t{a.Exp} - b.Exp;
  if (gap > kSignificantDigits) return a;
  return Normalised(b.Value / PowerOfTen(static_cast<double>(gap)) + a.Value, a.Exp);
}

IdleCurrency IdleCurrency::Multiply(IdleCurrency a, IdleCurrency b) {
  return Normalised(a.Value * b.Value, std::int64_t{a.Exp} + b.Exp);
}

IdleCurrency IdleCurrency::Divide(IdleCurrency a, IdleCurrency b) {
  if (b.Value == 0) throw std::domain_error("an amount was divided by zero");
  return Normalised(a.Value / b.Value, std::int64_t{a.Exp} - b.Exp);
}

void IdleCurrency::Simplify() { *this = Normalised(Value, Exp); }

IdleCurrency IdleCurrency::Format(IdleCurrency a) {
  double m = Finite(a.Value);
  int e = std::clamp(a.Exp, -kMaxExp, kMaxExp);
  if (m == 0) return {};
  if (m < 1 && e <= 3) return {m * PowerOfTen(e), 0};

  for (; std::abs(m) < 100 && e > 3; --e) m *= 10;
  const int excess = e >= 3 ? e % 3 : e;
  m = Finite(m * PowerOfTen(excess));
  e -= excess;
  for (; std::abs(m) >= 1000; e += 3) m /= 1000;
  // Only a mantissa far below the normal form is still under 1 here.
  if (std::abs(m) < 1 && e == 3) return {m * 1000, 0};
  return {m, e};
}

int IdleCurrency::Compare(IdleCurrency a, IdleCurrency b) {
  a.Format();
  b.Format();
  if ((a.Value < 0) != (b.Value < 0)) return a.Value < 0 ? -1 : 1;
  if (a.Exp != b.Exp) return a.Exp > b.Exp ? 1 : -1;
  return (a.Value > b.Value) - (a.Value < b.Value);
}

std::size_t IdleCurrency::GetHashCode() const {
  return std::hash<double>()(Value) ^ static_cast<std::size_t>(Exp);
}

}  // namespace wrigglet
