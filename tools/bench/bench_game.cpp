#include "bench/bench_game.h"

#include "app/launch.h"
#include "core/game_data.h"
#include "engine/store/stored_settings.h"
#include "game/game_controller.h"
#include "game/level/spawner.h"
#include "game/roles/decay_object.h"
#include "services/remote_config.h"

namespace wrigglet {
namespace {

constexpr Seconds kBetweenMaggots = 0.2s;
constexpr Seconds kBetweenBonusMaggots = 0.1s;
constexpr int kRewindAtPercent = 80;

}  // namespace

BenchGame::BenchGame(int colony) : world_(1, SystemLocalTime), colony_(colony) {
  if (colony > 0) {
    world_.Service<StoredSettings>().Restore(
        {{"isTutorialOver", 1},
         {"isRvTutorialOver", 1},
         {"isMaggotTutorialOver", 1},
         {"rateUsDone", 1},
         {"EnvTutorial", 1},
         {"currentMaggotNo0", IdleCurrency(colony).ToStoredText()}});
    world_.Service<RemoteConfigFile>().SetText(
        R"({"ShowCrowAnim": 0, "ShowChickenAnim": 0, "interstitialStartTime": 1e9})");
  }
  LoadStartupScene();
}

void BenchGame::StepFrame() {
  if (endlessMeal && EatenPercent() >= kRewindAtPercent) GameData::Instance().curDecayInx = 0;
  world_.Step(kStep);
}

void BenchGame::AwaitColony() {
  AwaitFirstScreen();
  Pass(kBetweenMaggots * (colony_ + 1));
}

void BenchGame::SendWave(int size) {
  GameData::Instance().bonusMaggotNo = size;
  Game().spawner->GeneralSpecialMaggot();
  Pass(kBetweenBonusMaggots * (size + 1));
}

}  // namespace wrigglet
