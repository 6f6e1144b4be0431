// The flow from level to level: entering one, the dance and the panel at its end, and the maps in
// between. Each of those is a collaborator; this is how the rest of the game asks for them.
#pragma once

#include "engine/world/component.h"

namespace wrigglet {

class CompletionPanels;
class LevelEntry;
class MidLevelReward;
class VictoryDance;
class WorldMap;

class GameNewLogicController : public Component {
 public:
  Ref<LevelEntry> entry;
  Ref<VictoryDance> dance;
  Ref<CompletionPanels> completion;
  Ref<MidLevelReward> midLevel;
  Ref<WorldMap> map;
  /// The cross-promotion box of the animal completion panel.
  Ref<Node> CrosspromoGO;

  void AddCollaborators();

  /// Enters the animal `CurPlayedLevel` while the map's camera closes in on it.
  void LoadGameEnvironment();
  /// Enters the food `CurFruitsPlayed`.
  void LoadFruitGame();
  /// Goes back to the animal being played, at once.
  void LoadGameFromFlyEnv();

  /// Starts the victory dance.
  void HandleGameComplete();
  void LevelCompleted();
  void FruitCompleted();
  /// The next food's leaderboard starts over.
  void FruitCompletionDataReset();
  void TleLevelComplete();
  void InterClaimAmount();

  void ShowMainScreen();
  void ShowCloud();
  void ShowAnimals();
  void ShowFruits();
};

}  // namespace wrigglet
