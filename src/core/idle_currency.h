// An amount that can grow without bound: the balance, a price, a reward, the size of a colony.
#pragma once

#include <compare>
#include <concepts>
#include <cstddef>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

namespace wrigglet {

/// Worth `Value` x 10^`Exp`. Arithmetic yields the normal form, 0.1 <= `Value` < 1, and never goes
/// below zero: a negative result is (0, 0). A term over 16 digits smaller than the other is
/// ignored. Whole numbers up to 10^15 are exact: made from a number, worked out, compared, counted
/// or read back from the save, 14 stays 14.
struct IdleCurrency {
  /// Exponents stop here, so that no sum of two can overflow.
  static constexpr int kMaxExp = 1'000'000'000;

  double Value = 0;
  int Exp = 0;

  constexpr IdleCurrency() = default;
  /// Kept as given, not normalised.
  constexpr IdleCurrency(double value, int exp) : Value(value), Exp(exp) {}
  /// A number below 1 becomes (number, 0). NaN counts as zero, infinity as the largest double.
  IdleCurrency(double number);
  template <std::same_as<bool> Flag>
  constexpr IdleCurrency(Flag flag) : Value(flag ? 1 : 0) {}
  void ConvertFromDouble(double number) { *this = number; }

  /// The largest double when the amount is beyond it.
  double RealValue() const;
  /// Infinite when the amount is beyond the float range.
  float GetFloat() const;
  /// The whole part, or the nearest int when that does not fit.
  int ToInt() const;

  /// These throw `std::overflow_error` when the amount does not fit.
  explicit operator double() const;
  explicit operator float() const;
  template <std::integral Whole>
  explicit operator Whole() const {
    using Limits = std::numeric_limits<Whole>;
    return static_cast<Whole>(
        WholePartWithin(Limits::min(), static_cast<double>(Limits::max()) + 1));
  }
  explicit operator bool() const { return Value != 0; }

  static IdleCurrency Add(IdleCurrency a, IdleCurrency b);
  static IdleCurrency Subtract(IdleCurrency a, IdleCurrency b) { return Add(a, -b); }
  static IdleCurrency Multiply(IdleCurrency a, IdleCurrency b);
  /// Throws `std::domain_error` when `b` is zero.
  static IdleCurrency Divide(IdleCurrency a, IdleCurrency b);
  static IdleCurrency Abs(IdleCurrency a) { return a.Value < 0 ? -a : a; }
  IdleCurrency ToAbs() const { return Abs(*this); }
  void Negate() { Value = -Value; }
  /// Brings the amount into normal form.
  void Simplify();
  int Sign() const { return (Value > 0) - (Value < 0); }

  /// -1, 0 or 1, by worth.
  static int Compare(IdleCurrency a, IdleCurrency b);
  int CompareTo(IdleCurrency other) const { return Compare(*this, other); }
  /// Field by field: (0.5, 4) and (5, 3) are `==` but not `Equals`.
  bool Equals(IdleCurrency other) const { return Value == other.Value && Exp == other.Exp; }
  std::size_t GetHashCode() const;

  /// The display form: the amount itself below 1000, else 1 <= `Value` < 1000 with an exponent
  /// that is a multiple of 3.
  static IdleCurrency Format(IdleCurrency a);
  void Format() { *this = Format(*this); }
  /// "950", "12.34K", "1.5M", "1aa". Amounts up to 999 are whole unless `isForceDecimal`.
  std::string ToShortString(bool isForceDecimal = false, std::string_view format = "#.##") const;
  std::string GetShortStringSuffix() const;
  /// "12.34 Thousand".
  std::string ToLongString() const;
  /// "12.34+e3".
  std::string ToExponentForm() const;

  /// "0.15,4", and back; a text that does not parse throws `std::invalid_argument`.
  std::string GetStringForSave() const;
  void SetValueFromString(std::string_view text);

  /// "0.15-4", the form in which `Stored<IdleCurrency>` keeps an amount. It has no room for a sign,
  /// so a negative mantissa or exponent is written as 0.
  std::string ToStoredText() const;
  static std::optional<IdleCurrency> FromStoredText(std::string_view text);
  /// For a key that is touched only once; any other is better declared as a `Stored`.
  static void SetIdleCurrency(std::string key, IdleCurrency amount);
  static IdleCurrency GetIdleCurrency(std::string key, IdleCurrency fallback);

  IdleCurrency operator+() const { return *this; }
  IdleCurrency operator-() const { return {-Value, Exp}; }
  IdleCurrency& operator+=(IdleCurrency other) { return *this = Add(*this, other); }
  IdleCurrency& operator-=(IdleCurrency other) { return *this = Subtract(*this, other); }
  IdleCurrency& operator*=(IdleCurrency other) { return *this = Multiply(*this, other); }
  IdleCurrency& operator/=(IdleCurrency other) { return *this = Divide(*this, other); }
  /// These step the mantissa, not the amount; to count up, add 1.
  IdleCurrency& operator++() { return *this = {Value + 1, Exp}; }
  IdleCurrency& operator--() { return *this = {Value - 1, Exp}; }

  friend IdleCurrency operator+(IdleCurrency a, IdleCurrency b) { return Add(a, b); }
  friend IdleCurrency operator-(IdleCurrency a, IdleCurrency b) { return Subtract(a, b); }
  friend IdleCurrency operator*(IdleCurrency a, IdleCurrency b) { return Multiply(a, b); }
  friend IdleCurrency operator/(IdleCurrency a, IdleCurrency b) { return Divide(a, b); }
  /// Lets a stored multiplier stand as the factor.
  friend IdleCurrency operator*(IdleCurrency a, double b) { return Multiply(a, b); }
  friend IdleCurrency operator*(double a, IdleCurrency b) { return Multiply(a, b); }
  friend bool operator==(IdleCurrency a, IdleCurrency b) { return Compare(a, b) == 0; }
  friend std::weak_ordering operator<=>(IdleCurrency a, IdleCurrency b) {
    return Compare(a, b) <=> 0;
  }

 private:
  /// Truncated toward zero.
  double WholePart() const;
  /// The whole part, which must be at least `lowest` and less than `limit`.
  double WholePartWithin(double lowest, double limit) const;
};

}  // namespace wrigglet
