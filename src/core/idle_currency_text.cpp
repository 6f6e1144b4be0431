// The texts of an amount: for the player to read, and for the save.
#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>

#include <fmt/format.h>

#include "core/idle_currency.h"
#include "engine/base/text.h"

namespace wrigglet {
namespace {

/// The suffixes of 10^3 to 10^12; pairs of letters from "aa" to "fz" follow.
constexpr std::string_view kUnits = "KMBT";
constexpr int kLetters = 26;
constexpr int kLastLetteredExp = 482;

/// The names of 10^3, 10^6 and so on.
constexpr auto kNumberNames = std::to_array<std::string_view>({
    // clang-format off
    "Thousand", "Million", "Billion", "Trillion", "Quadrillion", "Quintillion", "Sextillion",
    "Septillion", "Octillion", "Nonillion", "Decillion", "Undecillion", "Duodecillion",
    "Tredecillion", "Quattuordecillion", "Quindecillion", "Sexdecillion", "Septendecillion",
    "Octodecillion", "Novemdecillion", "Vigintillion", "Unvigintillion", "Duovigintillion",
    "Trevigintillion", "Quattuorvigintillion", "Quinvigintillion", "Sexvigintillion",
    "Septenvigintillion", "Octovigintillion", "Novemvigintillion", "Trigintillion",
    "Untrigintillion", "Duotrigintillion", "Tretrigintillion", "Quattuortrigintillion",
    "Quintrigintillion", "Sextrigintillion", "Septentrigintillion", "Octotrigintillion",
    "Novemtrigintillion", "Quadragintillion", "Unquadragintillion", "Duoquadragintillion",
    "Trequadragintillion", "Quattuorquadragintillion", "Quinquadragintillion",
    "Sexquadragintillion", "Septenquadragintillion", "Octaquadragintillion",
    "Novemquadragintillion", "Quinragintillion", "Unquinquagintillion", "Duoquinquagintillion",
    "Trequinquagintillion", "Quattuorquinquagintillion", "Quinquinquagintillion",
    "Sexquinquagintillion", "Septenquinquagintillion", "Octoquinquagintillion",
    "Novemquinquagintillion", "Sexagintillion", "Unsexagintillion", "Duosexagintillion",
    "Tresexagintillion", "Quattuorsexagintillion", "Quinsexagintillion", "Sexsexagintillion",
    "Septsexagintillion", "Octosexagintillion", "Novemsexagintillion", "Septuagintillion",
    "Unseptuagintillion", "Duoseptuagintillion", "Treseptuagintillion", "Quattuorseptuagintillion",
    "Quinseptuagintillion", "Sexseptuagintillion", "Septseptuagintillion", "Octoseptuagintillion",
    "Novemseptuagintillion",
    // clang-format on
});

constexpr double kSmallestShown = 0.001;
constexpr std::string_view kTwoDecimals = "#.##";

/// Rounds half away from zero to as many decimals as the pattern has; needless zeros are left out,
/// even the one before the point.
std::string WithPattern(double number, std::string_view pattern) {
  const std::size_t point = pattern.find('.');
  const int decimals =
      point == std::string_view::npos ? 0 : static_cast<int>(pattern.size() - point - 1);
  const double scale = std::pow(10.0, decimals);
  // In binary 1.005 is a hair below the half that its digits promise.
  constexpr double kHair = 1 + 1e-14;
  const double rounded = std::round(number * scale * kHair) / scale;
  std::string text = fmt::format("{}", rounded);
  if (rounded < 1) text.erase(0, 1);
  return text;
}

bool IsTooSmallToShow(IdleCurrency shown) { return shown.Exp == 0 && shown.Value < kSmallestShown; }

std::string Mantissa(IdleCurrency shown, std::string_view pattern) {
  if (IsTooSmallToShow(shown)) return "0";
  return (shown.Value < 0 ? "-" : "") + WithPattern(std::abs(shown.Value), pattern);
}

std::string ExponentSuffix(int exp) { return exp < 3 ? "" : fmt::format("+e{}", exp); }

std::string ShortSuffix(int exp) {
  if (exp < 3 || exp > kLastLetteredExp) return ExponentSuffix(exp);
  const std::size_t unit = exp / 3 - 1;
  if (unit < kUnits.size()) return {kUnits[unit]};
  const std::size_t pair = unit - kUnits.size();
  return {static_cast<char>('a' + pair / kLetters), static_cast<char>('a' + pair % kLetters)};
}

std::string LongSuffix(int exp) {
  const std::size_t unit = exp / 3;
  if (unit == 0 || unit > kNumberNames.size()) return ExponentSuffix(exp);
  return fmt::format(" {}", kNumberNames[unit - 1]);
}

}  // namespace

std::string IdleCurrency::ToShortString(bool isForceDecimal, std::string_view format) const {
  const IdleCurrency shown = Format(*this);
  const bool isWhole = !isForceDecimal && shown.Exp == 0 && shown.Value <= 999;
  return Mantissa(shown, isWhole ? "#" : format) + ShortSuffix(shown.Exp);
}

std::string IdleCurrency::GetShortStringSuffix() const { return ShortSuffix(Format(*this).Exp); }

std::string IdleCurrency::ToLongString() const {
  const IdleCurrency shown = Format(*this);
  return Mantissa(shown, kTwoDecimals) + LongSuffix(shown.Exp);
}

std::string IdleCurrency::ToExponentForm() const {
  const IdleCurrency shown = Format(*this);
  return Mantissa(shown, kTwoDecimals) + ExponentSuffix(shown.Exp);
}

std::string IdleCurrency::GetStringForSave() const { return fmt::format("{:.15g},{}", Value, Exp); }

void IdleCurrency::SetValueFromString(std::string_view text) {
  const auto pieces = Split(text, ',');
  const auto value = ParseDouble(pieces[0]);
  const auto exp = pieces.size() > 1 ? ParseInt(pieces[1]) : 0;
  if (!value || !exp) throw std::invalid_argument(fmt::format("\"{}\" is not an amount", text));
  *this = {*value, *exp};
}

std::string IdleCurrency::ToStoredText() const {
  if (!std::isfinite(Value)) return IdleCurrency(Value).ToStoredText();
  IdleCurrency plain{Value > 0 ? Value : 0, std::max(Exp, 0)};
  // Rounded to 15 digits, a mantissa near the largest double would not read back.
  constexpr double kLargestPlain = 1e15;
  if (plain.Value >= kLargestPlain) plain.Simplify();
  // A mantissa this small would be written "1e-05", and its minus read as the separator.
  constexpr double kSmallestPlain = 1e-4;
  if (plain.Value > 0 && plain.Value < kSmallestPlain) {
    return fmt::format("{:.15f}-{}", plain.Value, plain.Exp);
  }
  return fmt::format("{:.15g}-{}", plain.Value, plain.Exp);
}

std::optional<IdleCurrency> IdleCurrency::FromStoredText(std::string_view text) {
  const auto pieces = Split(text, '-');
  if (pieces.size() < 2) return std::nullopt;
  const auto value = ParseDouble(pieces[0]);
  const auto exp = ParseInt(pieces[1]);
  if (!value || !exp) return std::nullopt;
  // Zero with a large exponent would swallow everything that is added to it.
  if (*value == 0) return IdleCurrency();
  return IdleCurrency(*value, std::min(*exp, kMaxExp));
}

}  // namespace wrigglet
