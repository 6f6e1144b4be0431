// Tells the outside services what the player does. Nothing waits for them or hears back.
#pragma once

#include <string_view>

#include "core/singleton.h"

namespace wrigglet {

class AnalyticsController : public GenericSingletonClass<AnalyticsController> {
 public:
  /// An empty `parName` means that the event has no parameter.
  void LogEvent(std::string_view title, std::string_view parName = {},
                std::string_view parVal = {});
  void SendProgressionData(std::string_view title, std::string_view parName,
                           std::string_view parVal) {
    LogEvent(title, parName, parVal);
  }
  /// A bare event that the publisher hears of too.
  void SendMessageForAnalytics(std::string_view message);
  /// `status` is "Start" or "Complete".
  void SendProgressionAnalytics(std::string_view status, std::string_view level);

  /// Reports that the app is in use, starting the social network's kit first if need be.
  static void InitializeSDKs();

 private:
  void Awake() override;
  void Start() override { InitializeSDKs(); }
};

}  // namespace wrigglet
