/*
 * Turns the store's values into JSON text and back, telling int from float by how the number is
 * spelled. SaveText writes each value through ValueText; ReadSave parses the file and lets
 * ToStoredValue pick the type again. A member that fits no stored type is dropped alone, and the
 * rest still loads.
 */
#include "engine/store/save_format.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <vector>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/base/log.h"
#include "engine/store/json.h"

namespace wrigglet {
namespace {

/// The shortest text of the largest float lies a little above it.
constexpr double kLargestFloatText = 3.4028235e38;

struct ValueText {
  std::string operator()(int value) const { return std::to_string(value); }
  std::string operator()(const std::string& value) const { return JsonText(value); }
  std::string operator()(float value) const {
    const std::string text = fmt::to_string(value);
    // The shortest text of 1.0F is "1", which would read back as an int, so it becomes "1.0".
    return text.find_first_of(".e") == std::string::npos ? text + ".0" : text;
  }
};

std::optional<StoredValue> ToStoredValue(const nlohmann::json& value) {
  if (value.is_string()) return value.get<std::string>();
  if (!value.is_number()) return std::nullopt;

  const auto number = value.get<double>();
  if (value.is_number_float()) {
    constexpr double kLargest = std::numeric_limits<float>::max();
    if (std::abs(number) > kLargestFloatText) return std::nullopt;
    // The cast needs a value within float's range: 3.4028235e38 parses to a double just above it,
    // and is clamped instead of lost.
    return static_cast<float>(std::clamp(number, -kLargest, kLargest));
  }
  using Limits = std::numeric_limits<int>;
  // A double holds every int exactly, so 2147483647 passes and 2147483648 is refused.
  if (number < Limits::min() || number > Limits::max()) return std::nullopt;
  return static_cast<int>(number);
}

}  // namespace

std::string SaveText(const StoredValues& values) {
  std::string text = "{";
  std::string_view separator = "\n";
  for (const auto& [key, value] : values) {
    text += fmt::format("{}  {}: {}", separator, JsonText(key), std::visit(ValueText{}, value));
    // The comma goes before each later member, so none trails after the last.
    separator = ",\n";
  }
  return text + "\n}\n";
}

StoredValues ReadSave(const std::filesystem::path& path) {
  const nlohmann::json object = ReadJsonObject(path);
  StoredValues values;
  std::vector<std::string> unusable;
  for (const auto& item : object.items()) {
    if (auto value = ToStoredValue(item.value())) {
      values.emplace(item.key(), std::move(*value));
    } else {
      unusable.push_back(JsonText(item.key()));
    }
  }
  if (!unusable.empty()) {
    LogWarning("{}: using the defaults for values of the wrong type: {:.200}", path.string(),
               fmt::to_string(fmt::join(unusable, ", ")));
  }
  return values;
}

}  // namespace wrigglet
