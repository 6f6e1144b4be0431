/*
 * Runs the start-up through flags that Update polls. Init starts a routine that checks the
 * remote-config dependencies. If the check fails, the game scene is requested directly; otherwise
 * the sequence rests until isSetRemoteValues is set from outside, which sends the due retention
 * events and then requests the same scene. LogEvent sends each event twice, once to the general
 * controller and once as a design event in a stricter spelling.
 */
#include "core/outside/quenbry_analytics.h"

#include <array>
#include <string>
#include <utility>

#include "core/analytics_controller.h"
#include "core/date_text.h"
#include "core/init_manager.h"
#include "core/stored.h"
#include "services/analytics.h"
#include "services/remote_config.h"

namespace wrigglet {
namespace {

// A retention event falls due once the time since the install date reaches `after`; `sentKey`
// names the stored flag that stops it from being sent again.
struct Retention {
  std::chrono::days after;
  std::string_view event;
  std::string_view sentKey;
};

constexpr std::array kRetentions{Retention{std::chrono::days(1), "d1_retained", "IsD1Sent"},
                                 Retention{std::chrono::days(14), "d14_retained", "IsD14Sent"}};

constexpr int kAmpleMemoryMb = 4000;
constexpr int kLowMemoryQuality = 7;

/// The first day on which this was asked; a date that does not parse starts over.
LocalTime InstallDate() {
  Stored<std::string> stored("InstallDate", "");
  if (!ParseDateTime(stored.Get())) stored = DateText(World::Current().Now());
  return ParseDateTime(stored.Get()).value();
}

/// Design events may hold neither spaces nor underscores.
std::string Cleaned(std::string_view text) {
  std::string cleaned(text);
  // "d1_retained" becomes "d1retained".
  std::erase_if(cleaned, [](char letter) { return letter == ' ' || letter == '_'; });
  return cleaned;
}

}  // namespace

void QuenbryAnalytics::Init() {
  // The flag is set before the routine starts, so a second call returns here and cannot start
  // another check.
  if (std::exchange(isInitialized, true)) return;
  LogInfo("Starting Quenbry Analytics");
  StartRoutine(RegisterDefaults());
}

Routine QuenbryAnalytics::RegisterDefaults() {
  RemoteConfigService& remote = World::Current().Service<RemoteConfigService>();
  const ServiceTask check = remote.CheckDependencies();
  while (!check.IsCompleted()) co_await NextFrame();
  if (check.IsFaulted()) {
    LogError("The dependency check failed: {}", RemoteConfigService::kUnavailableStatus);
    LogInfo("SCENE LOADED WITH RC FAILED");
    // A failed check still opens the game, but no retention events are sent on this path.
    isLoadScene = true;
    co_return;
  }
  remote.SetDefaults({{"InterstitialStartTimer", 60},
                      {"abTestVariant", std::string("Default")},
                      {"abTestVariantName", std::string("Default")}});
}

void QuenbryAnalytics::Update() {
  // Tested before isLoadScene because SetRemoteConfigData sets that flag, so the scene load starts
  // in the same frame. Each exchange clears its flag, so one request is served once.
  if (std::exchange(isSetRemoteValues, false)) SetRemoteConfigData();
  if (std::exchange(isLoadScene, false)) StartRoutine(LoadScene());
}

void QuenbryAnalytics::SetRemoteConfigData() {
  LogInfo("SCENE LOADED WITH REMOTE VALUES");
  const auto installedFor = World::Current().Now() - InstallDate();
  for (const Retention& retention : kRetentions) {
    Stored<bool> isSent(std::string(retention.sentKey), false);
    // With 5 days gone only the first event is due. A player who first gets here again after 20
    // days is sent both in one pass, unless they are already marked as sent.
    if (installedFor < retention.after || isSent) continue;
    LogEvent(retention.event);
    isSent = true;
  }
  isLoadScene = true;
}

Routine QuenbryAnalytics::LoadScene() {
  LogInfo("LOADING SCENE");
  co_await 1s;
  World::Current().LoadSceneAsync(kGameSceneIndex);
}

void QuenbryAnalytics::LogEvent(std::string_view eventName, std::string_view parameterName,
                                std::string_view parameterValue) {
  AnalyticsController::Instance().LogEvent(eventName, parameterName, parameterValue);
  std::string design = Cleaned(eventName);
  if (!parameterName.empty()) {
    // An event "level_up" with "stage" and "world 2" becomes "levelup:stage:world2".
    design += fmt::format(":{}:{}", Cleaned(parameterName), Cleaned(parameterValue));
  }
  World::Current().Service<DesignAnalyticsService>().SendDesignEvent(design);
}

void QuenbryAnalytics::OnPause(bool paused) {
  // Acts on coming back from a pause, and only once Init has been called.
  if (!paused && isInitialized) AnalyticsController::InitializeSDKs();
}

int QuenbryAnalytics::SetAndroidQualitySettings(int level, int systemMemoryMb) {
  LogInfo("SYSTEM RAM: {}", systemMemoryMb);
  LogInfo("QUALITY SETTINGS: {}", level);
  // A device with 3000 MB gets 7 whatever the level, while one with exactly 4000 MB keeps its
  // level. The result is only returned, not applied here.
  return systemMemoryMb < kAmpleMemoryMb ? kLowMemoryQuality : level;
}

}  // namespace wrigglet
