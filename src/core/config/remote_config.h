// The groups of remote keys that fill `Constant`. The first four come from the remote-configuration
// service and the last from the publisher's kit; no two share a key.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/config/remote_key.h"

namespace wrigglet {

class IRemoteConfigBaseClass {
 public:
  virtual ~IRemoteConfigBaseClass() = default;

  /// Adds the keys and their defaults to `dict`, and puts the defaults in `Constant`.
  virtual void Before(RemoteDefaults& dict) = 0;
  /// Puts the source's values in `Constant`. One that the game cannot use gets a warning and its
  /// default, and does not affect the others.
  virtual void After() = 0;
};

class RemoteConfigGroup : public IRemoteConfigBaseClass {
 public:
  void Before(RemoteDefaults& dict) override;
  void After() override;
  void UseDefaults();

 protected:
  RemoteConfigGroup(const RemoteSource& source, std::vector<RemoteKey> keys);

  /// The value as its source has it.
  std::string TextOf(std::string_view key) const { return source_.GetValue(key); }

 private:
  const RemoteSource& source_;
  std::vector<RemoteKey> keys_;
};

struct GeneralRemoteConfig : RemoteConfigGroup {
  GeneralRemoteConfig();
  void After() override;
};

struct EnvironmentCostRemoteConfig : RemoteConfigGroup {
  EnvironmentCostRemoteConfig();
};

struct HungerTimeRemoteConfig : RemoteConfigGroup {
  HungerTimeRemoteConfig();
  void Before(RemoteDefaults& dict) override;
};

struct EarningRemoteConfig : RemoteConfigGroup {
  EarningRemoteConfig();
};

struct AllVariablesRemoteConfig : RemoteConfigGroup {
  AllVariablesRemoteConfig();
};

/// Fills all of `Constant` with the built-in defaults, for a world that skips start-up.
void UseDefaultRemoteConfig();

}  // namespace wrigglet
