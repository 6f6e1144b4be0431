// The stand-in for the ad-mediation kit. It goes through the motions and never shows anything.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <string_view>

#include "services/stand_in.h"

namespace wrigglet {

enum class AdFormat { Rewarded, Interstitial };

/// Any of these may be left empty.
struct AdCallbacks {
  std::function<void()> onLoaded;
  std::function<void()> onLoadFailed;
  std::function<void()> onDisplayed;
  std::function<void()> onDisplayFailed;
  std::function<void()> onRewardReceived;
  std::function<void()> onHidden;
};

class AdMediation : public StandIn {
 public:
  AdMediation() : StandIn("ad-mediation") {}

  void SetSdkKey(std::string key) { sdkKey_ = std::move(key); }
  const std::string& SdkKey() const { return sdkKey_; }
  /// Journalled as "initialize".
  void Initialize();

  void SetCallbacks(AdFormat format, AdCallbacks callbacks);

  /// Journalled as "load_rewarded" or "load_interstitial". Ends as loaded or as failed to load.
  void Load(AdFormat format, std::string_view unitId);
  bool IsReady(AdFormat format, std::string_view unitId) const;
  /// Journalled as "show_rewarded" or "show_interstitial". A loaded ad is displayed, gives its
  /// reward if it has one, and is hidden, all in one frame; any other fails to display.
  void Show(AdFormat format, std::string_view unitId, std::string_view placement = {});

  /// Journalled as "show_mediation_debugger".
  void ShowMediationDebugger();

  /// Counts failed loads too, which the journal of a failing service would miss.
  int LoadsRequested(AdFormat format) const;

 private:
  struct Slot {
    AdCallbacks callbacks;
    std::string loadedUnitId;
    bool loaded = false;
    int loadsRequested = 0;
  };

  Slot& SlotOf(AdFormat format);
  const Slot& SlotOf(AdFormat format) const;

  std::string sdkKey_;
  std::array<Slot, 2> slots_;
};

}  // namespace wrigglet
