// Keeps one rewarded and one interstitial ad loaded. The game's offers pay out at once, so play
// never depends on it.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "core/singleton.h"
#include "services/ad_mediation.h"

namespace wrigglet {

class MaxSDKController : public GenericSingletonClass<MaxSDKController> {
 public:
  void LoadRewardedAd() { Load(rewarded_); }
  void LoadInterstitial() { Load(interstitial_); }

  /// Each does nothing unless its ad is loaded. `reward` is called if the ad is watched to its end.
  void ShowRewardedAd(std::string_view placement, std::function<void()> reward);
  void ShowInterstitial();

  /// From showing a rewarded ad until its reward.
  bool IsRewardVideoCalled = false;

 private:
  struct AdUnit {
    AdFormat format;
    std::string id;
    int retryAttempt = 0;  ///< Failed loads in a row.
  };

  void Start() override;
  void KeepLoaded(AdUnit& unit);
  static void Load(const AdUnit& unit);
  void RetryLater(AdUnit& unit);
  void GrantReward();

  AdUnit rewarded_{AdFormat::Rewarded};
  AdUnit interstitial_{AdFormat::Interstitial};
  std::function<void()> reward_;
};

}  // namespace wrigglet
