/*
 * Keeps both ad units loaded through a cycle of callbacks: a failed load is retried after a
 * growing wait, and an ad that was closed or could not be displayed is replaced by a new load.
 * Start must fill in the unit ids before KeepLoaded, since that loads at once. A reward waits in
 * reward_ between ShowRewardedAd and GrantReward.
 */
#include "core/outside/max_sdk_controller.h"

#include <algorithm>
#include <utility>

#include "services/service_settings.h"

namespace wrigglet {
namespace {

/// The wait after a failed load doubles this often, from 2 s up to 64 s.
constexpr int kMostDoublings = 6;

AdMediation& Ads() { return World::Current().Service<AdMediation>(); }

/// The kit outlives the scene, so its callbacks must check that their owner is still there.
std::function<void()> WhileAlive(Owner owner, std::function<void()> call) {
  return [owner, call = std::move(call)] {
    if (owner.Alive()) call();
  };
}

}  // namespace

void MaxSDKController::Start() {
  const ServiceSettings& settings = World::Current().Service<ServiceSettings>();
  Ads().SetSdkKey(settings.adMediationKey);
  rewarded_.id = settings.rewardedAdUnitId;
  interstitial_.id = settings.interstitialAdUnitId;
  Ads().Initialize();
  KeepLoaded(rewarded_);
  KeepLoaded(interstitial_);
}

void MaxSDKController::KeepLoaded(AdUnit& unit) {
  AdCallbacks callbacks;
  // The callbacks hold the unit by reference. It is a member of this controller, so the reference
  // is good only while the owner is alive.
  callbacks.onLoaded = WhileAlive(this, [&unit] { unit.retryAttempt = 0; });
  callbacks.onLoadFailed = WhileAlive(this, [this, &unit] { RetryLater(unit); });
  callbacks.onDisplayFailed = callbacks.onHidden = WhileAlive(this, [&unit] { Load(unit); });
  if (unit.format == AdFormat::Rewarded) {
    callbacks.onRewardReceived = WhileAlive(this, [this] { GrantReward(); });
  }
  Ads().SetCallbacks(unit.format, std::move(callbacks));
  Load(unit);
}

void MaxSDKController::Load(const AdUnit& unit) { Ads().Load(unit.format, unit.id); }

void MaxSDKController::RetryLater(AdUnit& unit) {
  // The first failure in a row waits 2 s, the second 4 s, and the sixth and later ones 64 s. The
  // limit also keeps the shift below within range.
  unit.retryAttempt = std::min(unit.retryAttempt + 1, kMostDoublings);
  After(Seconds(1 << unit.retryAttempt), [&unit] { Load(unit); });
}

void MaxSDKController::ShowRewardedAd(std::string_view placement, std::function<void()> reward) {
  if (!Ads().IsReady(rewarded_.format, rewarded_.id)) {
    // Drops a reward left from an earlier showing as well as ignoring the new one.
    reward_ = nullptr;
    return;
  }
  // Stored before Show, so that the reward callback finds it however soon it comes.
  reward_ = std::move(reward);
  IsRewardVideoCalled = true;
  Ads().Show(rewarded_.format, rewarded_.id, placement);
}

void MaxSDKController::ShowInterstitial() {
  if (Ads().IsReady(interstitial_.format, interstitial_.id)) {
    Ads().Show(interstitial_.format, interstitial_.id);
  }
}

void MaxSDKController::GrantReward() {
  // The exchange empties reward_ before the call, so one showing cannot pay twice.
  if (const auto reward = std::exchange(reward_, nullptr)) reward();
  IsRewardVideoCalled = false;
}

}  // namespace wrigglet
