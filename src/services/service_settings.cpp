/*
 * Fills the settings from JSON, first from the asset that ships with the game and then from an
 * optional file on top. Both passes offer each key to `Take` and warn about what it turns down.
 * They differ when the file cannot be read: the constructor throws `AssetError`, while `Override`
 * warns and keeps what is there.
 */
#include "services/service_settings.h"

#include <array>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/base/assets.h"
#include "engine/base/log.h"
#include "engine/store/json.h"

namespace wrigglet {
namespace {

constexpr std::string_view kEventTokensName = "attributionEventTokens";

// Ties a key in the file to the member it fills. A new text setting needs a row here, and the
// array's size must grow with it.
constexpr std::array<std::pair<std::string_view, std::string ServiceSettings::*>, 6> kTexts{{
    {"usageAnalyticsKey", &ServiceSettings::usageAnalyticsKey},
    {"adMediationKey", &ServiceSettings::adMediationKey},
    {"rewardedAdUnitId", &ServiceSettings::rewardedAdUnitId},
    {"interstitialAdUnitId", &ServiceSettings::interstitialAdUnitId},
    {"attributionAppToken", &ServiceSettings::attributionAppToken},
    {"storeLink", &ServiceSettings::storeLink},
}};

/// False, and no change, unless `name` is a setting and `value` is of its kind.
bool Take(ServiceSettings& settings, std::string_view name, const nlohmann::json& value) {
  if (name == kEventTokensName) {
    if (!value.is_object()) return false;
    // All tokens are checked before the first is stored, so a single number among them rejects the
    // object and leaves the map as it was.
    if (!std::all_of(value.begin(), value.end(), std::mem_fn(&nlohmann::json::is_string))) {
      return false;
    }
    for (const auto& token : value.items()) {
      // Merged by event: an override replaces the tokens it names and leaves the others.
      settings.attributionEventTokens[token.key()] = token.value().get<std::string>();
    }
    return true;
  }
  for (const auto& [textName, field] : kTexts) {
    if (name != textName || !value.is_string()) continue;
    settings.*field = value.get<std::string>();
    return true;
  }
  return false;
}

void TakeAll(ServiceSettings& settings, const std::filesystem::path& path) {
  const nlohmann::json file = ReadJsonObject(path);
  for (const auto& item : file.items()) {
    if (Take(settings, item.key(), item.value())) continue;
    // Names the key alone, cut to 80 characters, because the value may be a secret.
    LogWarning("{}: ignoring {:.80}, which is no setting or has the wrong type", path.string(),
               JsonText(item.key()));
  }
}

}  // namespace

ServiceSettings::ServiceSettings() {
  try {
    TakeAll(*this, AssetPath("settings.json"));
  } catch (const FileError& error) {
    throw AssetError("the default settings", 0, error.what());
  }
}

void ServiceSettings::Override(const std::filesystem::path& path) {
  if (!FileExists(path)) return;
  try {
    // The file is parsed as a whole before any setting is taken, so a syntax error cannot leave
    // half of it applied.
    TakeAll(*this, path);
  } catch (const FileError& error) {
    LogWarning("{}; using the default settings", error.what());
  }
}

std::string ServiceSettings::EventToken(std::string_view event) const {
  const auto found = attributionEventTokens.find(event);
  return found == attributionEventTokens.end() ? "" : found->second;
}

}  // namespace wrigglet
