// A carcass's parts, props and stored progress.
#include <array>
#include <string_view>
#include <utility>
#include <vector>

#include <gmock/gmock.h>

#include "art/model/shape.h"
#include "art/models.h"
#include "maggots/decay/animal_decays.h"
#include "scenes/level_body.h"
#include "support/test_level.h"

namespace wrigglet {
namespace {

TEST(Decay, ALevelIsUnlockedByBeingFirstByNeedingNoOfferOrByHavingBeenBegun) {
  TestLevel level;
  const auto& animals = level.data.baseDecayObjHandler;
  const auto& foods = level.data.fruitDecayObjHandler;
  // With an offer set on all six, only the first of each list can be open, which isolates the rule
  // about being first.
  for (const auto& one : {animals[0], animals[1], animals[2], animals[3], foods[0], foods[1]})
    one->SetHasRV(true);
  EXPECT_TRUE(animals[0]->IsUnlocked() && foods[0]->IsUnlocked());
  EXPECT_FALSE(animals[1]->IsUnlocked() || foods[1]->IsUnlocked());

  // One animal for each remaining way in: no offer needed, a part already eaten, and an explicit
  // unlock.
  animals[1]->SetHasRV(false);
  animals[2]->SetItemsEaten(1);
  animals[3]->SetIsUnlocked(true);
  EXPECT_TRUE(animals[1]->IsUnlocked() && animals[2]->IsUnlocked() && animals[3]->IsUnlocked());
  // The default of -1 tells a stored 0 from a key that was never written.
  EXPECT_EQ(level.Store().GetInt("RacoonHasRV", -1), 0);
  EXPECT_EQ(level.Store().GetInt("CockroachItemsEaten", -1), 1);
  EXPECT_EQ(level.Store().GetInt("BatIsUnlocked", -1), 1);
}

TEST(Decay, ABigColonyAtOneWoundEatsApartAndOutOfTheBones) {
  constexpr int kColony = 150;
  constexpr std::size_t kCrowd = 20;
  // A third of a maggot's length.
  constexpr float kApart = 0.035F;
  const std::array<std::pair<std::string_view, std::string_view>, 3> kinds{
      {{"Cat", "animals/cat"}, {"Whale", "animals/whale"}, {"Fox", "animals/fox"}}};
  for (const auto& [kind, model] : kinds) {
    TestLevel level(kind);
    const Shape& bones = LoadModel(model).remains.shape;
    level.player.CurSpeed = 20;
    level.player.CurHungerRate = 1;
    level.SetHungerTaps(1);
    for (int i = 0; i < kColony; ++i) level.Start();
    int crowdedFrames = 0;
    // Starts well above kApart and only falls, so it proves something only if crowded frames were
    // measured.
    float closest = 1;
    float deepestInBone = 0;
    // Serves as both the wait's condition and its probe: each call measures the colony, then says
    // whether the level is over.
    const auto watched = [&] {
      std::vector<Vec3> eaters;
      for (const auto& one : Ui().instantiatedNormalMaggots) {
        const RoutedMaggot& maggot = *one.As<RoutedMaggot>();
        if (IsEating(maggot)) eaters.push_back(maggot.bodyMesh->GetNode().Position());
      }
      if (eaters.size() < kCrowd) return level.data.isLevelComplete;
      ++crowdedFrames;
      for (auto one = eaters.begin(); one != eaters.end(); ++one) {
        // The distance is negative inside the bone, so -0.02 becomes a depth of 0.02, while places
        // outside never raise the maximum above 0.
        deepestInBone = std::max(deepestInBone, -bones.Distance(*one));
        // Starting after the current eater visits each pair once and never compares a maggot with
        // itself.
        for (auto other = std::next(one); other != eaters.end(); ++other)
          closest = std::min(closest, glm::distance(*one, *other));
      }
      return level.data.isLevelComplete;
    };
    ASSERT_TRUE(level.WaitUntil(watched, 300s)) << kind;
    // Without this check a colony that never crowded would pass, as closest would still be 1 and
    // deepestInBone 0.
    EXPECT_GT(crowdedFrames, 100) << kind;
    EXPECT_GT(closest, kApart) << kind;
    EXPECT_EQ(deepestInBone, 0) << kind;
  }
}

TEST(Decay, TheLastPartEndsTheLevelOnceAndUnlocksTheFirstUnfinishedAnimal) {
  // Parts count from zero: with 603 of 604 eaten, part 602 is gone and part 603 is the only one
  // left.
  TestLevel level("Cat", 603);
  EXPECT_FALSE(level.Part(602).IsActive());
  EXPECT_TRUE(level.Part(603).IsActive());
  // This makes the Racoon count as finished too, so the search passes index 1 and stops at the
  // Cockroach, index 2.
  level.Store().SetInt("RacoonItemsEaten", 603);
  level.Start();
  EXPECT_TRUE(level.data.isLevelComplete);
  EXPECT_EQ(level.player.LastUnlockedIndex, 2);
  EXPECT_EQ(level.Store().GetInt("CockroachIsUnlocked", 0), 1);

  // The flag is cleared so that a second ending would show. A finished object ignores a lower
  // count: it stays at 604 and does not end the level again.
  level.data.isLevelComplete = false;
  level.Object().SetItemsEaten(3);
  EXPECT_EQ(level.Object().ItemsEaten(), 604);
  EXPECT_FALSE(level.data.isLevelComplete);
}

TEST(Decay, AnEventObjectOrAFoodEndsItsLevelAndUnlocksNoAnimal) {
  for (const auto list : {&GameData::tleDecayObjHandler, &GameData::fruitDecayObjHandler}) {
    TestLevel level;
    const Ref<LevelObject> object = (level.data.*list)[1];
    // No maggot is involved: storing the full count is enough to end the level.
    object->SetItemsEaten(object->partsCount);
    EXPECT_TRUE(level.data.isLevelComplete);
    EXPECT_EQ(level.Store().GetInt("CatIsUnlocked", 0), 0);
  }
}

TEST(Decay, APartShrinksOverTheHungerTimeAndNeverSwells) {
  TestLevel level;
  int done = 0;
  level.player.CurHungerRate = 2;
  level.Object().HideCurParts(0, [&] { ++done; });
  level.Wait(0.5s);
  // A quarter of the two seconds has passed: 1 - 0.5 / 2 = 0.75.
  EXPECT_NEAR(level.Part(0).LocalScale().x, 0.75F, 0.02F);

  // The shorter time applies to part 1 only. Part 0 keeps the two seconds it began with;
  // recomputing its scale from the new time could make it jump.
  level.player.CurHungerRate = 1;
  level.Object().HideCurParts(1, nullptr);
  level.Step();
  EXPECT_LE(level.Part(0).LocalScale().x, 1);
  // About 1.9 seconds into part 0's shrinking its callback is still due; the next wait takes it
  // past two seconds. Part 1, begun at 0.5 with one second to go, has ended by then.
  level.Wait(1.4s);
  EXPECT_EQ(done, 0);
  level.Wait(0.2s);
  EXPECT_EQ(done, 1);
  EXPECT_FALSE(level.Part(0).IsActive() || level.Part(1).IsActive());
}

TEST(Decay, TheStartCheckLogsMissingPartsAndCountsEachPartOnce) {
  TestWorld world;
  Node& node = world.AddNode();
  auto& snake = node.Add<SnakeDecay>();
  Node& head = node.AddChild("head");
  // The head is listed twice here and once more among the old parts, while the rattle is only
  // among the old ones.
  snake.allDecayParts = {head, node.AddChild("SnakeBody_Piece_422"), node.AddChild("tail"), head};
  snake.allOldDecayParts = {head, node.AddChild("rattle")};
  world.Step();
  EXPECT_THAT(world.log.Infos(), testing::ElementsAre("head****tail", "//////rattle", "dupli3"));
}

TEST(Decay, AModelWithTheWrongPiecesOrWithoutItsPropsIsRefused) {
  using testing::HasSubstr;
  using testing::ThrowsMessage;
  TestWorld world;
  EXPECT_THAT([&] { BuildLevelBody(world.AddNode(), "animals/cat", 600); },
              ThrowsMessage<AssetError>(HasSubstr("604 pieces, not 600")));
  // Built with the right count, so the refusal below can come only from the props: the Cat's model
  // is asked for the Alien's.
  ReferenceDecayHandler& cat = BuildLevelBody(world.AddNode(), "animals/cat", 604);
  EXPECT_THAT([&] { FindLooseProps(cat, "animals/cat", AnimalType::Alien, FruitType::None); },
              ThrowsMessage<AssetError>(HasSubstr("eye")));
}

}  // namespace
}  // namespace wrigglet
