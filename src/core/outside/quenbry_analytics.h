// The studio's own analytics: retention events, and design events beside the usual ones. It lies
// dormant until `Init` is called, which the game does not do.
#pragma once

#include <string_view>

#include "core/singleton.h"

namespace wrigglet {

class QuenbryAnalytics : public GenericSingletonClass<QuenbryAnalytics> {
 public:
  /// Set this to have `SetRemoteConfigData` run in the next frame.
  bool isSetRemoteValues = false;

  void Init();
  /// Sends the retention events that have come due, each once, and then opens the game scene.
  void SetRemoteConfigData();
  static void LogEvent(std::string_view eventName, std::string_view parameterName = {},
                       std::string_view parameterValue = {});

  /// The graphics quality for a device with this much memory: `level`, unless memory is short.
  static int SetAndroidQualitySettings(int level, int systemMemoryMb);

 private:
  void Update() override;
  void OnPause(bool paused) override;
  Routine RegisterDefaults();
  Routine LoadScene();

  bool isInitialized = false;
  bool isLoadScene = false;
};

}  // namespace wrigglet
