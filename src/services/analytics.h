// The stand-ins for the three analytics services. Each event is journalled under its own name.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "services/stand_in.h"

namespace wrigglet {

/// The main analytics service, which hears of everything.
class AnalyticsService : public StandIn {
 public:
  AnalyticsService() : StandIn("analytics") {}

  void LogEvent(std::string_view name);
  void LogEvent(std::string_view name, std::string_view parameter, std::string_view value);
};

/// The service that follows the player's level.
class UsageAnalyticsService : public StandIn {
 public:
  static constexpr int kAgentVersion = 1;
  static constexpr std::string_view kReleaseVersion = "1.0.0";

  struct SessionOptions {
    std::string apiKey;
    bool crashReporting = false;
    bool logging = false;
    int logLevel = 0;
    bool messaging = false;
  };

  enum class RecordStatus { Recorded, Failed };

  UsageAnalyticsService() : StandIn("usage-analytics") {}

  /// Journalled as "start_session", without the key.
  void StartSession(SessionOptions options);
  const std::optional<SessionOptions>& Session() const { return session_; }

  /// `listener` is given the publisher's segmentation data, which has the entry "segments".
  void FetchSegmentation(std::function<void(const EventParameters& data)> listener);
  /// Journalled as "report_location" with "enabled". No location is ever read.
  void SetReportLocation(bool enabled);
  /// Journalled as "user_property" with the one parameter `property`.
  void SetUserProperty(std::string_view property, std::string_view value);

  RecordStatus LogEvent(std::string_view name, EventParameters parameters = {});
  static std::string_view StatusName(RecordStatus status);

 private:
  std::optional<SessionOptions> session_;
};

/// The studio's own service, which takes design events.
class DesignAnalyticsService : public StandIn {
 public:
  DesignAnalyticsService() : StandIn("design-analytics") {}

  void SendDesignEvent(std::string_view name);
};

}  // namespace wrigglet
