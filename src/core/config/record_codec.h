// Turns any record into JSON and back. A record takes part by naming its members once, in a
// function `Members(record, member)` that calls `member(name, field)` for each.
#pragma once

#include <cmath>
#include <limits>
#include <optional>
#include <stdexcept>
#include <string>
#include <type_traits>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "core/idle_currency.h"
#include "core/kinds.h"
#include "engine/base/text.h"
#include "engine/store/json.h"

namespace wrigglet {

void Members(IdleCurrency& amount, auto member) {
  member("Value", amount.Value);
  member("Exp", amount.Exp);
}

namespace record_codec {

template <class T>
concept List = requires(T list) {
  list.push_back(typename T::value_type());
};

template <class T>
nlohmann::ordered_json Written(T value) {
  if constexpr (std::is_same_v<T, float>) {
    return ParseDouble(fmt::to_string(value)).value_or(0);  // 1.2, not 1.2000000476837158
  } else if constexpr (std::is_scalar_v<T> || std::is_same_v<T, std::string>) {
    return value;
  } else if constexpr (List<T>) {
    auto rows = nlohmann::ordered_json::array();
    for (const auto& row : value) rows.push_back(Written<typename T::value_type>(row));
    return rows;
  } else {
    nlohmann::ordered_json object;
    Members(value, [&](const char* name, const auto& field) { object[name] = Written(field); });
    return object;
  }
}

inline void Require(bool isAsExpected) {
  if (!isAsExpected) throw std::invalid_argument("not a record");
}

template <class T>
void Read(const nlohmann::json& json, T& value) {
  if constexpr (std::is_enum_v<T>) {
    int number = 0;
    Read(json, number);
    value = static_cast<T>(number);
    Require(!NameOf(value).empty());
  } else if constexpr (std::is_same_v<T, bool> || std::is_same_v<T, std::string>) {
    Require(json.type() == nlohmann::json(value).type());
    json.get_to(value);
  } else if constexpr (std::is_scalar_v<T>) {
    Require(json.is_number() && std::abs(json.get<double>()) <= std::numeric_limits<T>::max());
    value = static_cast<T>(json.get<double>());
  } else if constexpr (List<T>) {
    Require(json.is_array());
    for (const nlohmann::json& item : json) {
      typename T::value_type row{};
      Read(item, row);
      value.push_back(row);
    }
  } else {
    Require(json.is_object());
    Members(value, [&](const char* name, auto& field) {
      if (json.contains(name)) Read(json[name], field);
    });
  }
}

/// Members that the text lacks keep their defaults and unknown ones are ignored. Yields nothing
/// when the text is not such a record, or holds a number that does not fit its field.
template <class Record>
std::optional<Record> Parse(std::string_view text) {
  try {
    Record record;
    Read(ParseJsonObject(text, "record"), record);
    return record;
  } catch (const std::invalid_argument&) {
    return std::nullopt;
  } catch (const FileError&) {
    return std::nullopt;
  }
}

}  // namespace record_codec
}  // namespace wrigglet
