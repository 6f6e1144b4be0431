/*
 * Turns calls to three analytics services into records through their common base. Events keep the
 * name they are given, while the session start, the location switch and user properties are
 * recorded under fixed names. Only the segmentation goes through `Request`, so its answer arrives
 * in a continuation.
 */
#include "services/analytics.h"

#include <fmt/format.h>

namespace wrigglet {

void AnalyticsService::LogEvent(std::string_view name) { Record(name); }

void AnalyticsService::LogEvent(std::string_view name, std::string_view parameter,
                                std::string_view value) {
  Record(name, {{std::string(parameter), std::string(value)}});
}

void UsageAnalyticsService::StartSession(SessionOptions options) {
  // A later start replaces the options of an earlier one. The record carries none of them.
  session_ = std::move(options);
  Record("start_session");
}

void UsageAnalyticsService::FetchSegmentation(
    std::function<void(const EventParameters&)> listener) {
  // The listener moves into the continuation because it is needed after this method has returned.
  // If the fetch fails, it is not called at all.
  Request("FetchSegmentation").ContinueWith([listener = std::move(listener)](bool fetched) {
    if (fetched) listener({{"segments", "none"}});
  });
}

void UsageAnalyticsService::SetReportLocation(bool enabled) {
  Record("report_location", {{"enabled", fmt::to_string(enabled)}});
}

void UsageAnalyticsService::SetUserProperty(std::string_view property, std::string_view value) {
  Record("user_property", {{std::string(property), std::string(value)}});
}

UsageAnalyticsService::RecordStatus UsageAnalyticsService::LogEvent(std::string_view name,
                                                                    EventParameters parameters) {
  return Record(name, std::move(parameters)) ? RecordStatus::Recorded : RecordStatus::Failed;
}

std::string_view UsageAnalyticsService::StatusName(RecordStatus status) {
  return status == RecordStatus::Recorded ? "Recorded" : "Failed";
}

void DesignAnalyticsService::SendDesignEvent(std::string_view name) { Record(name); }

}  // namespace wrigglet
