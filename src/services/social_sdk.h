// The stand-in for the social network's kit, which the game uses only to report events.
#pragma once

#include <functional>
#include <optional>
#include <string_view>

#include "services/stand_in.h"

namespace wrigglet {

class SocialSdk : public StandIn {
 public:
  SocialSdk() : StandIn("social") {}

  bool IsInitialized() const { return initialized_; }
  /// `onInitialized` is called only if it succeeds.
  void Initialize(std::function<void()> onInitialized);

  /// Journalled as "activate_app".
  void ActivateApp();
  /// Journalled under its own name; `value` becomes the parameter "value".
  void LogAppEvent(std::string_view name, std::optional<float> value = {},
                   EventParameters parameters = {});

 private:
  bool initialized_ = false;
};

}  // namespace wrigglet
