// The bridge between the main game and the card game. Showing its node builds the card game and
// gives it the stage and the music; the ways out are in `screens/card_game_exit.h`.
#pragma once

#include "engine/world/component.h"
#include "engine/world/templates.h"

namespace wrigglet {

class ZudGameController;

class IntegrationDemo : public Component {
 public:
  /// The whole card game, held by its root.
  Template<Node> gameTemplate;

 private:
  void OnEnable() override;
  void OnDisable() override;
  void OnGameDataInitialize() const;
  void BackToHomeGame();

  Ref<Node> gameObjInstance;
  Ref<ZudGameController> zudGameController;
};

/// Starts the registered hub's game without a bridge.
class DemoStart : public Component {
 private:
  void Start() override { StartRoutine(StartSoon()); }
  static Routine StartSoon();
};

}  // namespace wrigglet
