/*
 * Configures the attribution service when the component starts, and turns level and tutorial
 * milestones into tracked events. Both milestone methods look up an event token in the settings by
 * name and pass it to LogEvent, which builds the parameters and sends the event. The service and
 * the settings are fetched from the current world at each use, so no reference to them is kept.
 */
#include "core/outside/adjust_integration.h"

#include "engine/base/log.h"
#include "engine/world/world.h"
#include "services/attribution.h"
#include "services/service_settings.h"

namespace wrigglet {
namespace {

AttributionService& Attribution() { return World::Current().Service<AttributionService>(); }
const ServiceSettings& Settings() { return World::Current().Service<ServiceSettings>(); }

}  // namespace

void AdjustIntegration::Start() {
  LogInfo("Configuring attribution");
  Attribution().Start({
      .appToken = Settings().attributionAppToken,
      .environment = AttributionConfig::Environment::Production,
      .allowSuppressLogLevel = true,
      .verboseLogging = true,
      .sendInBackground = true,
      .onDeferredDeepLink = [](const std::string& link) { LogInfo("Deeplink URL: {}", link); },
  });
  LogInfo("Attribution started");
}

void AdjustIntegration::LogLevelCompleteEvent(std::string_view level) {
  LogEvent(Settings().EventToken("LEVEL_ACHIEVED"), "level", level);
}

void AdjustIntegration::LogTutorialCompletedEvent(int tutorialNumber) {
  // Tutorial 3 is sent as "tutorial 3" under the same parameter name, "level", that the level
  // event uses.
  LogEvent(Settings().EventToken("TUTORIAL_COMPLETE"), "level",
           fmt::format("tutorial {}", tutorialNumber));
}

void AdjustIntegration::LogEvent(std::string_view token, std::string_view parameter,
                                 std::string_view value) {
  EventParameters parameters;
  // Without this test an empty name would become a key of its own. A named parameter with an empty
  // value is still sent.
  if (!parameter.empty()) parameters.emplace(parameter, value);
  Attribution().TrackEvent(token, std::move(parameters));
}

}  // namespace wrigglet
