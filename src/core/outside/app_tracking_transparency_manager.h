// The gate behind which tracking may begin. This platform has no consent prompt, so it opens at
// once.
#pragma once

#include "core/singleton.h"
#include "engine/world/event.h"

namespace wrigglet {

class AppTrackingTransparencyManager
    : public GenericSingletonClass<AppTrackingTransparencyManager> {
 public:
  Event<> onGameReadyToInit;

  void MoveToGameInit() { onGameReadyToInit.Raise(); }

 private:
  void Awake() override {
    GenericSingletonClass::Awake();
    World::Current().KeepAcrossScenes(GetNode());
  }
  void Start() override { MoveToGameInit(); }
};

}  // namespace wrigglet
