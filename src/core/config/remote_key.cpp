/*
 * Builds the readers of `RemoteKey` rows that fill plain fields. The type of the field pointer
 * picks the constructor, and with it the parser. `Into` wraps that parser in a function that
 * writes into a given `Constant`, and for numbers `Sanely` first drops those out of range. When
 * parsing yields nothing, the reader returns false.
 */
#include "core/config/remote_key.h"

#include <algorithm>
#include <utility>

#include <fmt/format.h>

#include "core/state/list_text.h"
#include "engine/base/text.h"

namespace wrigglet {
namespace {

// `field` and `parse` are copied into the reader, so it can outlive this call and works on
// whichever `Constant` it is handed.
template <class Field>
RemoteKey::Reader Into(Field Constant::*field, auto parse) {
  return [=](std::string_view text, Constant& constant) {
    const std::optional<Field> value = parse(text);
    if (value) constant.*field = *value;
    return value.has_value();
  };
}

/// Yields nothing for a number that parses but lies outside `sane`.
auto Sanely(auto parse, Sane sane) {
  return [=](std::string_view text) {
    auto value = parse(text);
    // A NaN would fail the comparisons in `Holds` and be dropped too. With `From(1, 300)`, 300
    // passes and 301 becomes nothing.
    if (value && !sane.Holds(static_cast<double>(*value))) value.reset();
    return value;
  };
}

/// By its exact name or by its number.
std::optional<AnimalType> ParseAnimal(std::string_view text) {
  const std::optional<int> number = ParseInt(text);
  // A number is turned into its name first, so both forms end in the same lookup.
  return AnimalNamed(number ? NameOf(static_cast<AnimalType>(*number)) : text);
}

std::optional<std::vector<std::string>> ParseFoodOrder(std::string_view text) {
  const auto names = Split(text, ',');
  const auto isFood = [](std::string_view name) {
    return FruitNamed(name).value_or(FruitType::None) != FruitType::None;
  };
  // One real food is enough. Unknown names stay in the list, and `OrderFoods` skips those that the
  // scene lacks.
  if (std::ranges::none_of(names, isFood)) return std::nullopt;
  return std::vector<std::string>(names.begin(), names.end());
}

}  // namespace

std::string Sane::Text() const {
  return isLowAllowed ? fmt::format("from {} to {}", low, most)
                      : fmt::format("above {} and at most {}", low, most);
}

RemoteKey::RemoteKey(std::string_view key, RemoteDefault fallback, int Constant::*field, Sane sane)
    : key(key),
      fallback(std::move(fallback)),
      read(Into(field, Sanely(ParseInt, sane))),
      expected(sane.Text()) {}

RemoteKey::RemoteKey(std::string_view key, RemoteDefault fallback, float Constant::*field,
                     Sane sane)
    : key(key),
      fallback(std::move(fallback)),
      read(Into(field, Sanely(ParseFloat, sane))),
      expected(sane.Text()) {}

RemoteKey::RemoteKey(std::string_view key, RemoteDefault fallback, IdleCurrency Constant::*field,
                     Sane sane)
    : key(key),
      fallback(std::move(fallback)),
      read(Into(field, Sanely(ParseFloat, sane))),
      expected(sane.Text()) {}

RemoteKey::RemoteKey(std::string_view key, RemoteDefault fallback, bool Constant::*field)
    : key(key), fallback(std::move(fallback)), read(Into(field, ParseBool)) {}

RemoteKey::RemoteKey(std::string_view key, RemoteDefault fallback, AnimalType Constant::*field)
    : key(key), fallback(std::move(fallback)), read(Into(field, ParseAnimal)) {}

RemoteKey::RemoteKey(std::string_view key, RemoteDefault fallback,
                     std::vector<bool> Constant::*field)
    : key(key), fallback(std::move(fallback)), read(Into(field, DataSplitBool)) {}

RemoteKey::RemoteKey(std::string_view key, RemoteDefault fallback,
                     std::vector<std::string> Constant::*field)
    : key(key), fallback(std::move(fallback)), read(Into(field, ParseFoodOrder)) {}

// Returning true keeps an unread key from counting as an unusable value; no field changes.
RemoteKey::RemoteKey(std::string_view key, RemoteDefault fallback)
    : key(key),
      fallback(std::move(fallback)),
      read([](std::string_view, Constant&) { return true; }) {}

}  // namespace wrigglet
