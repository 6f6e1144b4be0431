/*
 * Passes the game's events on to the social network's kit and the analytics service, and some to
 * the publisher's kit, with a copy in the log. The services are looked up in the current World at
 * each call, so the controller stores none of them. Its node outlives scene changes, and Start
 * sets up the social kit through InitializeSDKs.
 */
#include "core/analytics_controller.h"

#include "engine/base/log.h"
#include "services/analytics.h"
#include "services/publisher_sdk.h"
#include "services/social_sdk.h"

namespace wrigglet {
namespace {

constexpr int kNoScore = -1;

void SendBareEvent(std::string_view title) {
  World::Current().Service<SocialSdk>().LogAppEvent(title);
  World::Current().Service<AnalyticsService>().LogEvent(title);
}

}  // namespace

void AnalyticsController::Awake() { World::Current().KeepAcrossScenes(GetNode()); }

void AnalyticsController::InitializeSDKs() {
  SocialSdk& social = World::Current().Service<SocialSdk>();
  if (social.IsInitialized()) {
    social.ActivateApp();
  } else {
    // The callback holds a reference, so the service must still exist when its start-up finishes.
    social.Initialize([&social] { social.ActivateApp(); });
  }
}

void AnalyticsController::LogEvent(std::string_view title, std::string_view parName,
                                   std::string_view parVal) {
  for (const std::string_view line : {title, parName, parVal}) LogInfo("{}", line);
  // Without a parameter name the services get the title alone, and `parVal` reaches only the log.
  if (parName.empty()) {
    LogInfo(">>>>>>>>>{}", title);
    SendBareEvent(title);
    return;
  }
  World::Current().Service<SocialSdk>().LogAppEvent(title, std::nullopt,
                                                    {{std::string(parName), std::string(parVal)}});
  World::Current().Service<AnalyticsService>().LogEvent(title, parName, parVal);
}

void AnalyticsController::SendMessageForAnalytics(std::string_view message) {
  SendBareEvent(message);
  World::Current().Service<PublisherSdk>().SendDesignEvent(message);
  LogInfo(">>>>>{}", message);
}

void AnalyticsController::SendProgressionAnalytics(std::string_view status,
                                                   std::string_view level) {
  LogInfo("{}", status);
  LogInfo("{}", level);
  World::Current().Service<PublisherSdk>().SendProgressionEvent(status, level, "", kNoScore);
}

}  // namespace wrigglet
