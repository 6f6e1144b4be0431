// A game in mid-level, in which no event comes by itself unless the test asks for it.
#pragma once

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/game_data.h"
#include "core/variable_manager.h"
#include "engine/audio/audio.h"
#include "events/birds/bird_clicker.h"
#include "game/game_controller.h"
#include "game/level/levels.h"
#include "game/ui_data.h"
#include "maggots/base_maggot_handler.h"
#include "support/test_game.h"

namespace wrigglet {

class LevelEventGame : public TestGame {
 public:
  /// Stands on the first animal, with the whole colony out. `remote` is a JSON object.
  LevelEventGame(int colony, std::string_view remote, StoredValues save = {})
      : TestGame(SetupFor(colony, remote, std::move(save))) {
    AwaitColony(colony);
  }

  void AwaitColony(int size) {
    const auto isOut = [size] { return IsLevelRunning() && LiveColony() >= size; };
    EXPECT_TRUE(WaitUntil(isOut, 60s));
  }

  template <class T>
  T& The() {
    return *world.Scene().GetInChildren<T>(true);
  }

  int TimesHeard(const std::string& sound) { return world.Service<Audio>().TimesPlayed(sound); }

  static int LiveColony() { return static_cast<int>(Ui().instantiatedNormalMaggots.size()); }
  static int StoredColony() { return VariableManager::Instance().CurrentMaggotNo.Get().ToInt(); }
  static double Balance() { return VariableManager::Instance().PlayerCurrency.Get().RealValue(); }

  static std::vector<Ref<BirdClicker>> Birds() {
    return Ui().itemGenerationParent->GetAll<BirdClicker>();
  }

  static int Count(MaggotType type) {
    const auto maggots = Ui().itemGenerationParent->GetAll<Maggot>();
    return static_cast<int>(
        std::ranges::count_if(maggots, [type](auto maggot) { return maggot->maggotType == type; }));
  }

  /// Stops every maggot where it is, so that nothing is eaten and nothing more is earned.
  void FreezeColony() {
    for (const Ref<Maggot>& maggot : Ui().instantiatedNormalMaggots) maggot->StopAllRoutines();
    Ui().animParent->DestroyChildren();
  }

  /// Makes it look as if this share of the object had been handed out.
  static void SetEaten(double percent) {
    GameData& data = GameData::Instance();
    data.curDecayInx = static_cast<int>(std::ceil(data.curBaseDecay->partsCount * percent / 100));
  }

 private:
  static GameSetup SetupFor(int colony, std::string_view wanted, StoredValues save) {
    constexpr int kNever = 1'000'000;
    nlohmann::json remote{{"ShowCrowAnim", 0},
                          {"ShowChickenAnim", 0},
                          {"FeverModeFrequency", kNever},
                          {"DanceDollarFrequency", kNever},
                          {"AllBubbleInterval", kNever},
                          {"interstitialStartTime", kNever}};
    remote.update(nlohmann::json::parse(wanted));
    save.emplace("currentMaggotNo0", std::to_string(colony) + "-0");
    save.emplace("CurrentFruitMaggot", colony);
    save.emplace("isCrowTutorialOver", 1);
    return {.save = PastTutorials(std::move(save)), .remote = remote.dump()};
  }
};

}  // namespace wrigglet
