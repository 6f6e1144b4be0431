// A level in the real game scene that starts without any maggots, so that a test brings its own.
#pragma once

#include <algorithm>
#include <cmath>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <vector>

#include "core/constant.h"
#include "core/game_data.h"
#include "core/variable_manager.h"
#include "engine/draw/creature_renderer.h"
#include "events/flies/base_fly_handler.h"
#include "game/game_controller.h"
#include "game/level/spawner.h"
#include "game/ui_data.h"
#include "maggots/decay/base_decay_obj_handler.h"
#include "maggots/routed_maggot.h"
#include "support/test_game.h"

namespace wrigglet {

/// The name of every animal, event object and food.
inline std::vector<std::string> EveryKind() {
  std::vector<std::string> kinds{"Squid", "Umbrella_Candy"};
  for (const AnimalType kind : kAnimalsInSceneOrder) kinds.emplace_back(NameOf(kind));
  for (const FruitType kind : kFoodsInSceneOrder) kinds.emplace_back(NameOf(kind));
  return kinds;
}

class TestLevel : public TestGame {
 public:
  /// `kind` is the name of an animal, an event object or a food.
  explicit TestLevel(std::string_view kind = "Cat", int eaten = 0)
      : TestGame({.save = PastTutorials()}) {
    Game().ClearLevel();
    const auto placeIn = [kind](const std::vector<Ref<LevelObject>>& levels) {
      const auto found = std::ranges::find(levels, kind, [](auto& one) { return one->KindName(); });
      return found == levels.end() ? -1 : static_cast<int>(found - levels.begin());
    };
    Store().SetInt(std::string(kind) + "ItemsEaten", eaten);
    data.isFruitScreen = placeIn(data.fruitDecayObjHandler) >= 0;
    data.isTleScreen = placeIn(data.tleDecayObjHandler) >= 0;
    player.CurFruitsPlayed = std::max(0, placeIn(data.fruitDecayObjHandler));
    player.CurTleLevel = std::max(0, placeIn(data.tleDecayObjHandler));
    player.CurPlayedLevel = std::max(0, placeIn(data.baseDecayObjHandler));
    data.isFruitScreen ? Spawner::GenerateFruitDecayedObj() : Spawner::GenerateDecayedObj();
    data.isCalled = false;
    Game().LevelEntered.Raise();
  }

  BaseDecayObjHandler& Object() { return *data.curBaseDecay.As<BaseDecayObjHandler>(); }
  Node& Part(int index) { return *Object().allDecayParts.at(index); }

  /// A maggot of the colony that has not been started yet.
  Ref<RoutedMaggot> Make(MaggotType type = MaggotType::Normal) {
    const Ref<Maggot> maggot = Instantiate(Object().TemplateFor(type), Ui().itemGenerationParent);
    Ui().instantiatedNormalMaggots.push_back(maggot);
    return maggot.As<RoutedMaggot>();
  }

  Ref<RoutedMaggot> Start(MaggotType type = MaggotType::Normal) {
    const Ref<RoutedMaggot> maggot = Make(type);
    maggot->GenerateMaggot(type, false);
    return maggot;
  }

  /// On every animal and food alike.
  void SetHungerTaps(int taps) {
    player.SavedAnimalHungerTaps = std::vector(data.allAnimalNames.size(), taps);
    player.SavedFruitHungerTaps = std::vector(data.allFruitNames.size(), taps);
  }

  GameData& data = GameData::Instance();
  VariableManager& player = VariableManager::Instance();
};

/// How large a maggot is drawn: 1 at its usual size, 0 out of sight.
inline float ShownSize(const BaseMaggotHandler& maggot) {
  return maggot.bodyMesh->GetNode().Global().scale.x;
}

inline bool IsEating(const BaseMaggotHandler& maggot) {
  return maggot.maggotAnim->CurrentState().find("Eat") != std::string::npos;
}

/// It has gone back into the ground at the end of a trip.
inline bool IsResting(const BaseMaggotHandler& maggot) {
  return maggot.GetNode().LocalScale().x == 0;
}

/// Watches the colony frame by frame for the parts that are bitten and for jumps in the picture.
class ColonyWatch {
 public:
  /// The longest step that a maggot in sight has made in one frame, and where.
  float longestStep = 0;
  std::string longestStepAt;
  /// The greatest change of size in one frame.
  float sharpestPop = 0;
  /// Each part, as often as a maggot began to eat it.
  std::multiset<int> bitten;

  void Look() {
    const auto& colony = Ui().instantiatedNormalMaggots;
    for (std::size_t i = 0; i < colony.size(); ++i) {
      const RoutedMaggot& maggot = *colony[i].As<RoutedMaggot>();
      const Glimpse now{maggot.GetNode().Position(), ShownSize(maggot), IsEating(maggot)};
      if (i == last_.size()) last_.push_back(now);
      Compare(maggot, std::exchange(last_[i], now), now);
    }
  }

  /// Flies eat from the same parts.
  void LookAt(std::span<const Ref<BaseFlyHandler>> flies) {
    for (std::size_t i = 0; i < flies.size(); ++i) {
      if (i == flyEating_.size()) flyEating_.push_back(false);
      if (!flies[i]) continue;
      const bool eating = flies[i]->flyAnim->CurrentState() == Constant::FlyEatAnim;
      if (eating && !flyEating_[i]) bitten.insert(flies[i]->curDecayToEat);
      flyEating_[i] = eating;
    }
  }

  void ExpectEachBittenOnce(int parts) const {
    EXPECT_EQ(std::ssize(bitten), parts);
    for (int part = 0; part < parts; ++part) ASSERT_EQ(bitten.count(part), 1U) << "part " << part;
  }

 private:
  struct Glimpse {
    Vec3 place;
    float size;
    bool eating;
  };

  void Compare(const RoutedMaggot& maggot, const Glimpse& before, const Glimpse& now) {
    constexpr float kSpeck = 0.05F;
    if (now.eating && !before.eating) bitten.insert(maggot.curDecayToEat);
    sharpestPop = std::max(sharpestPop, std::abs(now.size - before.size));
    const float step = glm::distance(before.place, now.place);
    if (before.size < kSpeck || step <= longestStep) return;
    longestStep = step;
    longestStepAt =
        fmt::format("part {}, route {}, at ({:.2f} {:.2f} {:.2f})", maggot.curDecayToEat,
                    maggot.ranPos, now.place.x, now.place.y, now.place.z);
  }

  std::vector<Glimpse> last_;
  std::vector<bool> flyEating_;
};

/// Watches the colony while the object is lifted at the level's end, for a maggot left in the air:
/// one that is seen above the ground and not on the object.
class AirWatch {
 public:
  /// The longest time in seconds that a maggot was seen so, and where.
  float longestInAir = 0;
  std::string longestInAirAt;

  void Look(const BaseDecayObjHandler& object) {
    constexpr float kLifted = 0.05F;
    constexpr float kSpeck = 0.05F;
    constexpr float kGround = 0.05F;
    const auto& colony = Ui().instantiatedNormalMaggots;
    inAir_.resize(colony.size());
    for (std::size_t i = 0; i < colony.size(); ++i) {
      const RoutedMaggot& maggot = *colony[i].As<RoutedMaggot>();
      const Vec3 seen = maggot.bodyMesh->GetNode().Position();
      const bool adrift = object.GetNode().Position().y > kLifted && ShownSize(maggot) > kSpeck &&
                          seen.y > kGround && !IsOn(object, seen);
      inAir_[i] = adrift ? inAir_[i] + TestWorld::kStep : 0;
      if (inAir_[i] <= longestInAir) continue;
      longestInAir = inAir_[i];
      longestInAirAt = fmt::format("part {} at ({:.2f} {:.2f} {:.2f})", maggot.curDecayToEat,
                                   seen.x, seen.y, seen.z);
    }
  }

 private:
  /// Near a place where a part is eaten from, wherever the object now is.
  static bool IsOn(const BaseDecayObjHandler& object, Vec3 place) {
    constexpr float kReach = 0.15F;
    return std::ranges::any_of(object.allDecayParts, [&](const Ref<Node>& part) {
      return glm::distance(part->Position(), place) < kReach;
    });
  }

  std::vector<float> inAir_;
};

/// Watches creatures frame by frame for a turn that the eye reads as a snap.
class TurnWatch {
 public:
  /// The greatest turn in degrees that a creature in sight has made in one frame, and where.
  float sharpestTurn = 0;
  std::string sharpestTurnAt;

  /// `shown` is the node that carries what is seen of each creature.
  void Look(std::span<const Ref<Node>> shown) {
    for (std::size_t i = 0; i < shown.size(); ++i) {
      if (i == last_.size()) last_.emplace_back();
      const std::optional<Vec3> now = NoseOf(*shown[i]);
      const std::optional<Vec3> before = std::exchange(last_[i], now);
      if (!now || !before) continue;
      const float turn = glm::degrees(std::acos(std::clamp(glm::dot(*before, *now), -1.0F, 1.0F)));
      if (turn <= sharpestTurn) continue;
      sharpestTurn = turn;
      const Vec3 at = shown[i]->Position();
      sharpestTurnAt =
          fmt::format("{} at ({:.2f} {:.2f} {:.2f})", shown[i]->Parent()->name, at.x, at.y, at.z);
    }
  }

 private:
  /// Which way its nose points, while it is in sight.
  static std::optional<Vec3> NoseOf(const Node& node) {
    constexpr float kSpeck = 0.05F;
    const Transform global = node.Global();
    if (!node.IsActive() || global.scale.x < kSpeck) return std::nullopt;
    return global.rotation * kForward;
  }

  std::vector<std::optional<Vec3>> last_;
};

}  // namespace wrigglet
