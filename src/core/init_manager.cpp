/*
 * Runs two fetches side by side as routines, one from the remote-configuration service and one
 * from the publisher's SDK, and opens the game scene once both have raised their flags. Each
 * routine spreads its waits over frames through AnswerTo, which throws GivenUp at a deadline; the
 * routine catches that and raises its flag all the same. Update polls the flags and starts the
 * load. The handle of that load then blocks a second one and switches LateUpdate from a slow creep
 * to real progress.
 */
#include "core/init_manager.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "core/analytics_controller.h"
#include "core/stored.h"
#include "engine/base/log.h"
#include "services/publisher_sdk.h"

namespace wrigglet {
namespace {

constexpr float kCreepPerSecond = 0.001F;
constexpr float kFillWhileWaiting = 0.4F;
constexpr float kFillWhileLoading = 0.8F;

/// Start-up goes on without a service.
struct GivenUp : std::runtime_error {
  using std::runtime_error::runtime_error;
};

RemoteConfigService& Remote() { return World::Current().Service<RemoteConfigService>(); }

double Deadline() { return World::Current().UnscaledTime() + InitManager::kPatience.count(); }

/// Waits for a request to end either way. Throws `GivenUp` once the deadline has passed.
Routine AnswerTo(ServiceTask request, double deadline) {
  // The clock is read only while the request is open, so an answer already there is taken even
  // after the deadline, and without losing a frame.
  while (!request.IsCompleted()) {
    if (World::Current().UnscaledTime() >= deadline) throw GivenUp("it does not answer");
    co_await NextFrame();
  }
}

void GreetNewUser() {
  Stored<bool, OnlyOneIsTrue> isNewUser("NewUser", true);
  if (!isNewUser) return;
  AnalyticsController::Instance().LogEvent("new_user");
  isNewUser = false;
}

}  // namespace

// The node has to outlive the start-up scene, since LateUpdate goes on drawing the bar after the
// game scene is built.
void InitManager::Awake() { World::Current().KeepAcrossScenes(GetNode()); }

void InitManager::Start() {
  InitGame();
  StartRoutine(FetchPublisherValues());
}

void InitManager::InitGame() { StartRoutine(StartFetchingData()); }

Routine InitManager::StartFetchingData() {
  const double deadline = Deadline();
  co_await NextFrame();
  if (ISFirebaseInit) {
    firebaseRCLoaded = true;
    co_return;
  }

  // Built before the try block, because the handler walks the same list to put the defaults in
  // place.
  GetListRemoteConfigData();
  try {
    co_await InitFirebase(deadline);
    co_await FetchRemoteValues(deadline);
    SetRemoteConfigData();
  } catch (const GivenUp& reason) {
    LogWarning("Starting without the remote configuration: {}", reason.what());
    LogInfo("Game continue with local value");
    GetDefaultRemoteConfigData();  // Also puts the defaults in `Constant`.
  }
  GreetNewUser();
  firebaseRCLoaded = true;
}

Routine InitManager::InitFirebase(double deadline) {
  const ServiceTask check = Remote().CheckDependencies();
  co_await AnswerTo(check, deadline);
  if (check.IsFaulted()) {
    LogError("The dependency check failed: {}", RemoteConfigService::kUnavailableStatus);
    throw GivenUp("it is unavailable");
  }
  AfterFirebaseInitialized();
}

void InitManager::AfterFirebaseInitialized() {
  ISFirebaseInit = true;
  LogInfo("App id: {}", RemoteConfigService::kAppId);
  LogInfo("Project id: {}", RemoteConfigService::kProjectId);
  LogInfo("Message sender id: {}", RemoteConfigService::kMessageSenderId);
}

// The requests go strictly one after another against one shared deadline, so a slow step leaves
// less time for the rest. A fetch that fails returns normally and SetRemoteConfigData still runs;
// one that is late throws past it.
Routine InitManager::FetchRemoteValues(double deadline) {
  const ServiceTask settings = Remote().SetConfigSettings(0, 0);
  co_await AnswerTo(settings, deadline);

  const ServiceTask defaults = SetupRemoteConfigData();
  co_await AnswerTo(defaults, deadline);

  const ServiceTask fetch = Remote().Fetch();
  co_await AnswerTo(fetch, deadline);
  if (fetch.IsFaulted()) {
    LogInfo("Game continue with local value");
    co_return;
  }

  const ServiceTask activation = Remote().Activate();
  co_await AnswerTo(activation, deadline);
  LogInfo("Game continue with remote value");
}

Routine InitManager::FetchPublisherValues() {
  AllVariablesRemoteConfig config;
  RemoteDefaults defaults;
  config.Before(defaults);
  const ServiceTask fetch = World::Current().Service<PublisherSdk>().FetchRemoteConfig(defaults);
  try {
    co_await AnswerTo(fetch, Deadline());
    // Reached after a failed fetch too, since AnswerTo throws only for lateness.
    config.After();
  } catch (const GivenUp& reason) {
    LogWarning("Starting without the publisher's configuration: {}", reason.what());
  }
  corvaneRCLoaded = true;
}

void InitManager::GetListRemoteConfigData() {
  // Without this, a repeated InitGame could add the same groups again.
  remoteConfigBases.clear();
  remoteConfigBases.push_back(std::make_unique<GeneralRemoteConfig>());
  remoteConfigBases.push_back(std::make_unique<EnvironmentCostRemoteConfig>());
  remoteConfigBases.push_back(std::make_unique<HungerTimeRemoteConfig>());
  remoteConfigBases.push_back(std::make_unique<EarningRemoteConfig>());
}

RemoteDefaults InitManager::GetDefaultRemoteConfigData() {
  RemoteDefaults defaults;
  for (const auto& group : remoteConfigBases) group->Before(defaults);
  return defaults;
}

ServiceTask InitManager::SetupRemoteConfigData() {
  LogInfo("SetupRemoteConfigData");
  return InitializeRemoteConfigData();
}

ServiceTask InitManager::InitializeRemoteConfigData() {
  LogInfo("InitializeRemoteConfig");
  return Remote().SetDefaults(GetDefaultRemoteConfigData());
}

void InitManager::SetRemoteConfigData() {
  LogInfo("LoadRemoteConfigValues");
  for (const auto& group : remoteConfigBases) group->After();
}

void InitManager::Update() {
  if (!asyncOperation && firebaseRCLoaded && corvaneRCLoaded) MoveToGame();
}

void InitManager::MoveToGame() {
  asyncOperation = World::Current().LoadSceneAsync(kGameSceneIndex);
}

void InitManager::LateUpdate() {
  if (!progressSlider) return;
  float& fill = progressSlider->fillAmount;
  if (asyncOperation) {
    // Progress 0.5 after a creep to 0.4 gives 0.5, and progress 1 stops at 0.8. The clamp also
    // takes back the last stretch drawn in the previous frame, so it is worked out afresh below
    // from the current share.
    fill = std::clamp(std::max(fill, asyncOperation->progress), 0.0F, kFillWhileLoading);
    // Once the game scene is built, this screen is up only where a window keeps it over the first
    // screen, and the bar shows how far that has got.
    if (asyncOperation->progress >= 1) {
      // A share of 0.5 puts the bar at 0.8 + 0.2 * 0.5 = 0.9.
      const float made = World::Current().Service<FirstScreenMade>().share;
      fill = std::max(fill, kFillWhileLoading + (1 - kFillWhileLoading) * made);
    }
  } else {
    fill =
        std::min(fill + kCreepPerSecond * World::Current().UnscaledDeltaTime(), kFillWhileWaiting);
  }
  progressText->SetText(fmt::format("{}%", std::lround(fill * 100)));
}

}  // namespace wrigglet
