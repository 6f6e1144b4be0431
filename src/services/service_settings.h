// The account settings of the outside services, and the link to the game's page in the store.
// Reach them as `World::Current().Service<ServiceSettings>()`. Keys and tokens are secrets: hand
// them to their service and never log them.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>

namespace wrigglet {

struct ServiceSettings {
  /// Starts with the settings that ship with the game.
  ServiceSettings();

  /// Takes whatever the file sets, if there is such a file. What is wrong in it gets a warning and
  /// changes nothing.
  void Override(const std::filesystem::path& path);

  /// The attribution token of an event such as "LEVEL_ACHIEVED"; empty if it has none.
  std::string EventToken(std::string_view event) const;

  std::string usageAnalyticsKey;
  std::string adMediationKey;
  std::string rewardedAdUnitId;
  std::string interstitialAdUnitId;
  std::string attributionAppToken;
  std::map<std::string, std::string, std::less<>> attributionEventTokens;
  /// Empty until the game has a page.
  std::string storeLink;
};

}  // namespace wrigglet
