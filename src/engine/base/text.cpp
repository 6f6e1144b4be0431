/*
 * Trims, splits and parses text. `Trimmed` and `Split` return views into the caller's text, which
 * must outlive them. The number parsers share `ParseNumber`, and text that does not parse yields
 * an empty optional, not an exception.
 */
#include "engine/base/text.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>

namespace wrigglet {
namespace {

template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
  text = Trimmed(text);
  // `from_chars` accepts no leading plus, so one is dropped; "+-5" keeps its plus and fails.
  if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
  const char* const end = text.data() + text.size();
  Number number{};
  const auto [stop, error] = std::from_chars(text.data(), end, number);
  // Stopping short of `end` rejects "12px"; `isfinite` rejects "inf" and "nan", which `from_chars`
  // reads as floating-point values.
  if (error != std::errc() || stop != end || !std::isfinite(number)) return std::nullopt;
  return number;
}

bool Spells(std::string_view text, std::string_view lowerCaseWord) {
  // `tolower` is undefined for negative values, hence `unsigned char`.
  return std::ranges::equal(text, lowerCaseWord, [](unsigned char letter, unsigned char lower) {
    return std::tolower(letter) == lower;
  });
}

}  // namespace

std::string_view Trimmed(std::string_view text) {
  constexpr std::string_view kBlanks = " \t\r\n";
  const std::size_t first = text.find_first_not_of(kBlanks);
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

std::vector<std::string_view> Split(std::string_view text, char separator) {
  std::vector<std::string_view> pieces;
  for (;;) {
    const std::size_t end = text.find(separator);
    // Without a separator `end` is `npos`, which takes all the rest; "a," gives "a", then an empty
    // piece.
    pieces.push_back(text.substr(0, end));
    if (end == std::string_view::npos) return pieces;
    text.remove_prefix(end + 1);
  }
}

std::optional<int> ParseInt(std::string_view text) { return ParseNumber<int>(text); }
std::optional<float> ParseFloat(std::string_view text) { return ParseNumber<float>(text); }
std::optional<double> ParseDouble(std::string_view text) { return ParseNumber<double>(text); }

std::optional<bool> ParseBool(std::string_view text) {
  if (Spells(Trimmed(text), "true")) return true;
  if (Spells(Trimmed(text), "false")) return false;
  return std::nullopt;
}

}  // namespace wrigglet
