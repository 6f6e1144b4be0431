// Remote configuration: the tunable values of the game, with one local JSON file in place of the
// servers of both sources.
#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "services/stand_in.h"

namespace wrigglet {

using RemoteDefault = std::variant<int, float, bool, std::string>;
using RemoteDefaults = std::map<std::string, RemoteDefault, std::less<>>;
using RemoteTexts = std::map<std::string, std::string, std::less<>>;

/// A default as a source hands it back: 35, 1.2, "True" or "False", or the text itself.
std::string RemoteText(const RemoteDefault& value);

/// What "the server" holds: a flat JSON object from key to text, number, boolean or table.
class RemoteConfigFile {
 public:
  /// The file is read at the first fetch. If there is none, the server holds no values.
  void Attach(std::filesystem::path path);
  /// In place of a file.
  void SetText(std::string json);

  /// Every value as text, a table as its JSON. Nothing, and one warning, if it is no JSON object.
  const std::optional<RemoteTexts>& Values();

 private:
  std::filesystem::path path_;
  std::string text_ = "{}";
  bool read_ = false;
  std::optional<RemoteTexts> values_;
};

/// One source of remote values.
class RemoteSource : public StandIn {
 public:
  /// The activated value of `key`, or else its default, or else empty text.
  std::string GetValue(std::string_view key) const;

 protected:
  using StandIn::StandIn;
  ~RemoteSource() = default;

  void KeepDefaults(const RemoteDefaults& defaults);
  bool Download();
  void ActivateDownloaded() { active_ = downloaded_; }

 private:
  RemoteTexts defaults_;
  RemoteTexts downloaded_;
  RemoteTexts active_;
};

/// The main source, which start-up leads through its steps one by one.
class RemoteConfigService : public RemoteSource {
 public:
  /// The identifiers of the game's account; none of them is secret.
  static constexpr std::string_view kAppId = "wrigglet";
  static constexpr std::string_view kProjectId = "local";
  static constexpr std::string_view kMessageSenderId = "0";
  /// The status of a failed `CheckDependencies`.
  static constexpr std::string_view kUnavailableStatus = "Unavailable";

  RemoteConfigService() : RemoteSource("remote-config") {}

  ServiceTask CheckDependencies();
  ServiceTask SetConfigSettings(int fetchTimeoutMs, int minimumFetchIntervalMs);
  /// Adds to the defaults at once, however the task ends.
  ServiceTask SetDefaults(const RemoteDefaults& defaults);
  ServiceTask Fetch(int cacheExpirationMs = 0);
  /// Lets `GetValue` see what was fetched.
  ServiceTask Activate();
};

}  // namespace wrigglet
