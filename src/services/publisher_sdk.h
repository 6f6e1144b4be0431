// The stand-in for the publisher's kit: the second source of remote values, design and progression
// events, and cross-promotion.
#pragma once

#include <functional>
#include <string_view>

#include "services/remote_config.h"

namespace wrigglet {

class PublisherSdk : public RemoteSource {
 public:
  PublisherSdk() : RemoteSource("publisher") {}

  /// Registers `defaults` at once, then fetches and activates. Read the values with `GetValue`.
  ServiceTask FetchRemoteConfig(const RemoteDefaults& defaults);

  /// Journalled under its own name, with the parameter "value" unless that is empty.
  void SendDesignEvent(std::string_view name, std::string_view value = {});
  /// Journalled as "progression", with "status", "level", "subLevel" and "score".
  void SendProgressionEvent(std::string_view status, std::string_view level,
                            std::string_view subLevel, int score);

  void InitializeCrossPromo(std::function<void(bool ready)> onInitialized);
  /// There is no video to show: it ends in the next frame.
  void PlayCrossPromoVideo(std::function<void()> onEnded);
};

}  // namespace wrigglet
