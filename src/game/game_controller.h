// The centre of the game scene. It sets the scene up, switches between the screens, and is the way
// to every other controller. The work itself is done by the collaborators that it holds.
#pragma once

#include "core/singleton.h"
#include "engine/world/event.h"

namespace wrigglet {

class AudioController;
class BonusWave;
class Boost;
class DanceRvController;
class DataSaveLoadController;
class DecayObject;
class FeverOffer;
class FlyScreen;
class GameData;
class GameNewLogicController;
class HapticController;
class Leaderboard;
class LevelEnd;
class MainScreenCameraHandler;
class OfflineController;
class PathController;
class PlayerLevel;
class ReplacementOffer;
class RoamingBubble;
class Spawner;
class ToiletRow;
class UIData;
class VisitingBird;

class GameController : public GenericSingletonClass<GameController> {
 public:
  Ref<GameData> gameData;
  Ref<DataSaveLoadController> dataSaveCon;
  Ref<UIData> uiData;
  Ref<AudioController> audioCon;
  Ref<HapticController> hapticCon;
  Ref<OfflineController> offlineCon;
  Ref<GameNewLogicController> gameNewLogicController;
  Ref<MainScreenCameraHandler> mainScreenCamHandler;

  Ref<Spawner> spawner;
  Ref<LevelEnd> levelEnd;
  Ref<Boost> profitBoost, speedBoost;
  Ref<BonusWave> bonusWave;
  Ref<RoamingBubble> bubble;
  Ref<PlayerLevel> playerLevel;

  // The features above this floor.
  Ref<PathController> pathCon;
  Ref<FlyScreen> flyCon;
  Ref<VisitingBird> crowHandler, chickenHandler;
  Ref<ToiletRow> toilets;
  Ref<FeverOffer> rvFever;
  Ref<ReplacementOffer> replaceMaggotCon;
  Ref<DanceRvController> drCon;
  Ref<Leaderboard> leaderboard;

  /// The stored speed has changed. Every maggot and fly listens.
  Event<> SpeedDataUpdate;
  /// A level's object has been made and its progress restored; no eater has been made yet.
  Event<> LevelEntered;
  /// The level's object and creatures are about to be destroyed. Also raised if there are none.
  Event<> LevelLeft;

  /// Adds the controllers and collaborators to this one's node. The scene calls it first of all.
  void AddControllers();

  // Set-up.
  void Setup();
  void StartGame() { Setup(); }
  void SetUpgradeHandlers();
  void ShowToiletObj();

  // Screens.
  void ShowMain();
  void Game_MainScreen();
  void Game_MainFromFruitScreen();
  void Game_FlyScreen();
  /// Leaves a completed animal for the map.
  void HandleDecayedObjGeneration();
  /// Enters the animal that was chosen on the map.
  void LoadGameEnv();
  /// Ends whatever belongs to the level, and destroys its object and creatures.
  void ClearLevel();
  /// Refreshes the level's number and progress.
  void ShowLevel();

  // For maggots, flies and upgrade buttons.
  virtual void OnSpeedDataUpdate() { SpeedDataUpdate.Raise(); }
  /// After each part handed out.
  void PlayerLevelUp();
  void ShowLevelInterPopUp();
  /// Ends the level of an object whose last part has been handed out.
  void LoadNewObj(DecayObject& animal);
  void LevelComplete();
  void FruitComplete();

  // Boosts.
  void ShowDoubleProfit();
  void ShowDoubleSpeed();
  void HandleTutorialComplete();
  void HandleDoubleProfit();
  void HandleDoubleSpeed();
  void HandleBonusMaggot();

  static void StartTime();
  static void StopTime();

 private:
  void Start() override;
  void ShowFirstScreen();
  Routine HandleDoubleProfitCo();
  Routine HandleDoubleSpeedCo();
};

inline GameController& Game() { return GameController::Instance(); }

}  // namespace wrigglet
