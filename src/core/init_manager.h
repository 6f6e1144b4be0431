// Start-up: fills `Constant` from both remote sources behind the loading screen, then opens the
// game scene. A source that fails or keeps the player waiting is done without.
#pragma once

#include <memory>
#include <vector>

#include "core/config/remote_config.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/world/world.h"

namespace wrigglet {

inline constexpr int kStartupSceneIndex = 0;
inline constexpr int kGameSceneIndex = 1;

/// How much of the first screen a window has made ready while it keeps the loading screen up over
/// it, from 0 to 1: the bar's last stretch.
struct FirstScreenMade {
  float share = 0;
};

class InitManager : public Component {
 public:
  /// How long the services get, all told.
  static constexpr Seconds kPatience = 3s;

  Ref<Image> progressSlider;
  Ref<Text> progressText;

  /// Starts fetching from the remote-configuration service; after a success there is nothing to do.
  void InitGame();

 private:
  void Awake() override;
  void Start() override;
  void Update() override;
  void LateUpdate() override;

  Routine StartFetchingData();
  Routine InitFirebase(double deadline);
  void AfterFirebaseInitialized();
  Routine FetchRemoteValues(double deadline);
  Routine FetchPublisherValues();
  void GetListRemoteConfigData();
  RemoteDefaults GetDefaultRemoteConfigData();
  ServiceTask SetupRemoteConfigData();
  ServiceTask InitializeRemoteConfigData();
  void SetRemoteConfigData();
  void MoveToGame();

  bool ISFirebaseInit = false;    ///< The service's dependency check has succeeded.
  bool firebaseRCLoaded = false;  ///< The service's share of `Constant` is in place.
  bool corvaneRCLoaded = false;   ///< So is the publisher's.
  std::vector<std::unique_ptr<IRemoteConfigBaseClass>> remoteConfigBases;
  std::shared_ptr<const SceneLoad> asyncOperation;
};

}  // namespace wrigglet
