/*
 * Opens a usage-analytics session on start, and afterwards sends single events and logs the status
 * that the service returns for each. The session is opened before segmentation is requested and
 * the user properties are set. The segmentation result goes to LogSegments, which does nothing but
 * log it.
 */
#include "core/outside/flurry_controller.h"

#include "engine/base/log.h"
#include "services/analytics.h"
#include "services/service_settings.h"

namespace wrigglet {
namespace {

constexpr int kVerboseLogLevel = 2;

UsageAnalyticsService& Usage() { return World::Current().Service<UsageAnalyticsService>(); }

void LogSegments(const EventParameters& data) {
  // Looked up with find because the key may be absent; an empty text is logged then, and the end
  // iterator is never dereferenced.
  const auto segments = data.find("segments");
  LogInfo("Publisher segmentation: {}", segments != data.end() ? segments->second : "");
}

}  // namespace

void FlurryController::Start() {
  Usage().StartSession({.apiKey = World::Current().Service<ServiceSettings>().usageAnalyticsKey,
                        .crashReporting = true,
                        .logging = true,
                        .logLevel = kVerboseLogLevel,
                        .messaging = true});
  LogInfo("AgentVersion: {}", UsageAnalyticsService::kAgentVersion);
  LogInfo("ReleaseVersion: {}", UsageAnalyticsService::kReleaseVersion);
  Usage().FetchSegmentation(LogSegments);
  Usage().SetReportLocation(true);
  Usage().SetUserProperty("registered_user", "True");
}

void FlurryController::LogEvent(std::string_view title, std::string_view parName,
                                std::string_view parVal) {
  EventParameters parameters;
  // With no name, parVal is ignored and the event goes out without parameters.
  if (!parName.empty()) parameters.emplace(parName, parVal);
  const auto status = Usage().LogEvent(title, std::move(parameters));
  LogInfo("Usage event {} : {}", title, UsageAnalyticsService::StatusName(status));
}

}  // namespace wrigglet
