/*
 * Runs the start-up step against a world in memory and a temporary folder. Each test first sets
 * stored values, remote settings or an old save file, then calls Setup and looks at the lists, the
 * player's values and the events that came out of it. The order matters, because Setup reads the
 * settings once and reorders the level lists in place.
 */
#include "core/data_save_load_controller.h"

#include <gmock/gmock.h>

#include "core/core_world.h"
#include "engine/store/data_folder.h"

namespace wrigglet {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

class GameStart : public CoreWorld {
 protected:
  // Points the storage at the temporary folder before a test body can read or write a file.
  GameStart() { world->Service<PersistentData>().path = folder.path; }

  TempFolder folder;
  DataSaveLoadController& controller = world.AddNode().Add<DataSaveLoadController>();
};

TEST_F(GameStart, RemoteValuesOverwriteStoredOnesAndThenTheMusicStarts) {
  // A stale stored value; the default remote setting is 10.
  player.RvSpeedRewardFrequency = 99;
  float frequencyAtMusic = 0;
  // Copies the value at the moment of the event, which proves that the remote values were in place
  // before the music was due.
  controller.MusicDue.Subscribe(controller,
                                [&] { frequencyAtMusic = player.RvSpeedRewardFrequency; });
  controller.Setup();
  EXPECT_EQ(frequencyAtMusic, 10);
  EXPECT_EQ(player.LcMultiplier, 15);
  EXPECT_EQ(player.IsDataSynced, 1);
  EXPECT_THAT(store.Snapshot(), SizeIs(17));
}

TEST_F(GameStart, TheFirstAnimalMovesToTheFrontOfEveryList) {
  constant.firstAnimalToPlay = AnimalType::Cockroach;
  // Flags for the first two animals in scene order, Cat and Racoon. The other animals have none
  // and must end up false, although the fake levels start as true.
  constant.hasRvAnimals = {false, true};
  std::vector<std::string> labels = data.allAnimalNames;
  // A listener that applies the announced order to its own list must arrive at the same order as
  // the game data.
  controller.AnimalsOrdered.Subscribe(controller,
                                      [&](const PlayOrder& order) { order.Apply(labels); });
  controller.Setup();

  EXPECT_EQ(labels, data.allAnimalNames);
  labels.resize(4);
  EXPECT_THAT(labels, ElementsAre("Cockroach", "Cat", "Racoon", "Bat"));
  for (std::size_t i = 0; i < kAnimalsInSceneOrder.size(); ++i) {
    const LevelObject& animal = *data.baseDecayObjHandler.at(i);
    EXPECT_EQ(animal.KindName(), data.allAnimalNames.at(i));
    EXPECT_EQ(animal.HasRV(), animal.animalType == AnimalType::Racoon) << "flags go by scene order";
  }
}

TEST_F(GameStart, AFirstAnimalThatIsNoLevelChangesNothing) {
  constant.firstAnimalToPlay = AnimalType::Squid;
  const auto before = data.allAnimalNames;
  controller.Setup();
  EXPECT_EQ(data.allAnimalNames, before);
}

TEST_F(GameStart, OnlyTheListedFoodsArePlayedEachOnce) {
  constant.foodItemOrders = {"Pear", "Cake", "Apple", "Pear"};
  // Pads the list with blank names, which must be skipped like the unknown Cake and the second
  // Pear.
  constant.foodItemOrders.resize(12);
  constant.foodItemOrders.emplace_back("Meat");
  // Flag i goes to level i of the scene, but only if name i of the list is a known food. Cake
  // stands at 1, so level 1 keeps its starting true.
  constant.hasRvFruits = {false, false, false};
  // A copy in scene order, since Setup rearranges the original.
  const auto scene = data.fruitDecayObjHandler;
  // Beyond the three foods that remain, so it is pulled back to the last index, 2.
  player.CurFruitsPlayed = 9;
  controller.Setup();

  EXPECT_THAT(data.allFruitNames, ElementsAre("Pear", "Apple", "Meat"));
  EXPECT_TRUE(data.fruitDecayObjHandler == (std::vector{scene[4], scene[0], scene[7]}));
  EXPECT_FALSE(scene[0]->HasRV());
  EXPECT_TRUE(scene[1]->HasRV()) << "the unknown name's flag is skipped";
  EXPECT_FALSE(scene[2]->HasRV());
  EXPECT_EQ(player.CurFruitsPlayed, 2);
  EXPECT_TRUE(controller.GetFruit("Apple") == scene[0]);
  EXPECT_FALSE(controller.CheckExist("Grape"));
}

TEST_F(GameStart, ALegacyFileIsReadAndCanBeMigratedOnce) {
  FileClass::SaveData(R"({"playerCurrency": {"Value": 0.5, "Exp": 6}, "isFirstRun": true,
                          "speedData": {"tapped": 4}, "itemPartsEaten": [100, 30]})");
  controller.Setup();
  EXPECT_THAT(world.log.Warnings(), IsEmpty());
  EXPECT_TRUE(controller.player.isFirstRun);
  // The file does not mention this field, so it has its default.
  EXPECT_EQ(controller.player.offlineMultiplier, 1);
  EXPECT_EQ(player.PlayerCurrency.Get().ToInt(), 2000) << "start-up only reads the file";

  controller.SetPlayerPrefsData();
  // Only this call moves the file's values into the game: 0.5 with exponent 6 is 500,000.
  EXPECT_EQ(player.PlayerCurrency.Get().ToInt(), 500'000);
  EXPECT_EQ(data.baseDecayObjHandler[1]->ItemsEaten(), 30);
  // Progress after the migration. The second call must not put the file's 4 back over the 5.
  player.SpeedTapped += 1;
  controller.SetPlayerPrefsData();
  EXPECT_EQ(player.SpeedTapped, 5);

  controller.SaveData();
  EXPECT_EQ(PlayerDetails::FromJson(FileClass::LoadData()).value().speedData.tapped, 4);
}

TEST_F(GameStart, ABrokenLegacyFileIsSkippedAndLeftAlone) {
  FileClass::SaveData("{\"playerCurrency\": ");
  controller.Setup();
  EXPECT_THAT(world.log.Warnings(), SizeIs(1));
  // The unreadable text stays on disk byte for byte.
  EXPECT_EQ(ReadFile(folder.path / "Wrigglet"), "{\"playerCurrency\": ");
  EXPECT_EQ(player.LcMultiplier, 15) << "the set-up went on";
}

}  // namespace
}  // namespace wrigglet
