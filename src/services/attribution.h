// The stand-in for the attribution service, which knows events by their secret tokens.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "services/stand_in.h"

namespace wrigglet {

struct AttributionConfig {
  enum class Environment { Sandbox, Production };

  std::string appToken;
  Environment environment = Environment::Sandbox;
  bool allowSuppressLogLevel = false;
  bool verboseLogging = false;
  bool sendInBackground = false;
  std::function<void(const std::string& link)> onDeferredDeepLink;
};

class AttributionService : public StandIn {
 public:
  AttributionService() : StandIn("attribution") {}

  /// Journalled as "start", without the token.
  void Start(AttributionConfig config);
  const std::optional<AttributionConfig>& Config() const { return config_; }

  /// Journalled under the name that the token has in the settings, or else as "event".
  void TrackEvent(std::string_view token, EventParameters callbackParameters = {});

  /// Acts as if the game had been installed through `link`.
  void DeliverDeepLink(const std::string& link) const;

 private:
  std::optional<AttributionConfig> config_;
};

}  // namespace wrigglet
