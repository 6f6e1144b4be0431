/*
 * Checks how the player's properties are turned into store entries and back, and what becomes of
 * damaged saves. A read takes what the store holds under the property's key at that moment, or
 * else a default. The key can depend on CurPlayedEnv or on data.curBaseDecay, so changing either
 * one points the same property at another entry. Many tests therefore compare whole snapshots of
 * the store, which also reveal an entry written under a wrong key.
 */
#include <gmock/gmock.h>

#include "core/core_world.h"
#include "core/date_text.h"
#include "core/state/list_text.h"

namespace wrigglet {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;
using StoredTest = CoreWorld;

TEST_F(StoredTest, DefaultsAreReadButNeverWritten) {
  EXPECT_EQ(player.PlayerCurrency.Get().ToInt(), 2000);
  EXPECT_EQ(player.CurrentMaggotNo.Get().ToInt(), 1);
  EXPECT_EQ(player.CurSpeed, 7);
  EXPECT_EQ(player.GrowFlyCoolingTimer, 120);
  EXPECT_TRUE(player.IsMusicOn);
  EXPECT_THAT(player.SavedFruitHungerTaps.Get(), SizeIs(11));
  EXPECT_EQ(player.FruitList.Get().back(), 10);
  // The test clock stands at 12:00:00, and the default lies 3630 s ahead of it.
  EXPECT_EQ(DateTimeText(player.SquidEndTime), "01/15/2030 13:00:30");
  EXPECT_THAT(store.Snapshot(), IsEmpty());
}

TEST_F(StoredTest, WritesUseTheSaveFormat) {
  player.IsTutorialOver = true;
  player.TargetSpeed = 2.5F;
  player.OfflineCells = 1500;
  player.SavedFruitHungerTaps = {4, 0, 12};
  player.HasRvAnimals = {true, false, true};
  player.HungerTime = {1.5F, 2};
  player.FlyTextureList = std::vector<int>();
  player.SquidEndTime = world->Now() + 25h;
  player.NumberTapped += 3;
  EXPECT_EQ(IdleCurrency::GetIdleCurrency("offlineCells", 5).ToInt(), 1500);
  EXPECT_EQ(IdleCurrency::GetIdleCurrency("absent", 5).ToInt(), 5);

  // Flags become 1 or 0, lists are joined with commas, and 1500 becomes "0.15-4", that is 0.15
  // times 10 to the 4th. NumberTapped carries the environment's number in its key.
  const StoredValues expected{{"isTutorialOver", 1},      {"targetSpeed", 2.5F},
                              {"offlineCells", "0.15-4"}, {"SavedFruitHungerTaps", "4,0,12"},
                              {"hasRVAnimals", "1,0,1"},  {"hungerTime", "1.5,2"},
                              {"FlyTextureList", ""},     {"SquidEndTime", "01/16/2030 13:00:00"},
                              {"NumberTapped0", 3}};
  EXPECT_EQ(store.Snapshot(), expected);
  EXPECT_THAT(player.FlyTextureList.Get(), SizeIs(6)) << "an emptied list starts over";
  EXPECT_EQ(player.SquidEndTime.Get(), world->Now() + 25h);
}

TEST_F(StoredTest, ReadsFollowWhateverIsDoneToTheStore) {
  EXPECT_EQ(player.SpeedTapped, 0);
  // Written straight to the store, past the property, so a value remembered from an earlier read
  // would show up as stale.
  store.SetInt("SpeedTapped0", 4);
  EXPECT_EQ(player.SpeedTapped, 4);
  store.Restore({{"SpeedTapped0", 5}, {"SpeedTapped1", 9}});
  EXPECT_EQ(player.SpeedTapped, 5);
  store.SetInt("CurPlayedEnv", 1);
  EXPECT_EQ(player.SpeedTapped, 9);
  store.DeleteKey("SpeedTapped1");
  EXPECT_EQ(player.SpeedTapped, 0);

  // 2 reads as off for the music but as done for the tutorial, so the two flags are not tested in
  // the same way.
  store.Restore({{"isMusicOn", 2}, {"isTutorialOver", 2}, {"hasRVAnimals", "1,0,x"}});
  EXPECT_FALSE(player.IsMusicOn);
  EXPECT_TRUE(player.IsTutorialOver);
  EXPECT_THAT(player.HasRvAnimals.Get(), ElementsAre(true, false, true));
}

TEST_F(StoredTest, EachEnvironmentHasItsOwnKeysAndDefaults) {
  player.SpeedTotalCost = 77;
  player.CurPlayedEnv = 1;
  EXPECT_EQ(player.SpeedTotalCost.Get().ToInt(), 100);
  EXPECT_EQ(player.HungerUpgradeMultiplier, 4);
  EXPECT_EQ(player.NormalMagDecreased, 0);

  // Numbers above and below the known environments must still give usable costs and multipliers.
  for (const int unknown : {5, -1}) {
    player.CurPlayedEnv = unknown;
    EXPECT_EQ(player.SpeedTotalCost.Get().ToInt(), 10);
    EXPECT_EQ(player.NumberTotalCost.Get().ToInt(), 5);
    EXPECT_EQ(player.GrowFlyBaseCost.Get().ToInt(), 100);
    EXPECT_EQ(player.SpeedUpgradeMultiplier, 5);
    EXPECT_EQ(player.NormalMagDecreased, 1);
  }

  player.CurPlayedEnv = 0;
  EXPECT_EQ(player.SpeedTotalCost.Get().ToInt(), 77);
}

TEST_F(StoredTest, SpeedAndHungerAreKeyedByTheCurrentObject) {
  player.CurPlayedEnv = 1;
  data.curBaseDecay = data.baseDecayObjHandler[6];
  player.CurSpeed = 9;
  player.CanEat = 2;
  player.CurHungerRate = 1.5F;
  data.curBaseDecay = data.fruitDecayObjHandler[9];
  player.CurSpeed = 8;
  player.CanEat = 3;
  player.CurHungerRate = 2.5F;

  // CurPlayedEnv is 1 throughout, yet only the animal's speed and eating keys end in 1; the food's
  // have no suffix. Hunger rates are told apart by the object's name in front.
  const StoredValues expected{{"CurPlayedEnv", 1},          {"curSpeed1", 9.0F}, {"canEat1", 2},
                              {"WhalecurHungerRate", 1.5F}, {"curSpeed", 8.0F},  {"canEat", 3},
                              {"HotDogcurHungerRate", 2.5F}};
  EXPECT_EQ(store.Snapshot(), expected);

  data.curBaseDecay = nullptr;
  // Without an object the key without a suffix is read, which holds the 8 written for the food.
  EXPECT_EQ(player.CurSpeed, 8);
  EXPECT_EQ(player.CurHungerRate, 2) << "between levels, the animal last played";
}

TEST_F(StoredTest, NonsenseReadsAsTheDefaultWithOneWarning) {
  const StoredValues nonsense{{"specialMaggotsApplied", "1,,x"},
                              {"SquidEndTime", "02/30/2030 10:00:00"},
                              {"AvailableToilet", "three"},
                              {"offlineCells", 12}};
  store.Restore(nonsense);
  for (int frame = 0; frame < 3; ++frame) {
    // Changes the store between the reads, and the bad entries must still give one warning each,
    // not one per frame.
    player.UserClicked += 1;
    EXPECT_THAT(player.SpecialMaggotsApplied.Get(), ElementsAre(0, 1, 2, 3));
    EXPECT_EQ(player.SquidEndTime.Get(), world->Now() + 3630s);
    // The default happens to be 3; the word "three" is not understood.
    EXPECT_EQ(player.AvailableToilet, 3);
    EXPECT_EQ(player.OfflineCells.Get().ToInt(), 1);
  }
  EXPECT_THAT(world.log.Warnings(), SizeIs(nonsense.size()));
  for (const auto& [key, value] : nonsense) {
    EXPECT_THAT(world.log.Warnings(), Contains(HasSubstr(key)));
    // Bad entries stay in the store as they were; reading does not repair them.
    EXPECT_EQ(*store.Find(key), value);
  }

  // Stands for -500. A negative balance falls back to the default too, but is reported as an info
  // line and not as a warning.
  store.SetString("playerCurrency", "-0.5-3");
  EXPECT_EQ(player.PlayerCurrency.Get().ToInt(), 2000);
  EXPECT_THAT(world.log.Infos(), Contains("Caught Exception --> -0.5-3"));
}

TEST_F(StoredTest, HostileIndexesAndCountsAreHeldToWhatTheGameCanBear) {
  constexpr int kHuge = std::numeric_limits<int>::max();
  store.Restore({{"curPlayedLevel", kHuge},
                 {"CurFruitsPlayed", -4},
                 {"CurTleLevel", 7},
                 {"curDecayedInx", -1},
                 {"superMaggot", kHuge},
                 {"currentMaggotNo0", "0.5-2000000000"},
                 {"SavedAnimalHungerTaps", "3,-2"},
                 {"UnlockedFlyTexture", "2,-1,6,5"},
                 {"curSpeed", -3.0F},
                 {"playerCurrency", "0-900"},
                 {"currentFlyNo", -3}});
  // Numbers too high end at the last valid index, here 16 for 17 animals, and negative ones at 0.
  EXPECT_EQ(player.CurPlayedLevel, 16);
  EXPECT_EQ(player.CurFruitsPlayed, 0);
  EXPECT_EQ(player.CurTleLevel, 1);
  EXPECT_EQ(player.CurDecayedInx, 0);
  EXPECT_EQ(player.SuperMaggot, kMostOfOneKind);
  EXPECT_EQ(static_cast<int>(player.CurrentMaggotNo.Get()), kMostMaggots);
  // The negative entry becomes 0 and the missing ones are filled with 0, up to one for each
  // animal.
  EXPECT_EQ(ParsedDataInt(player.SavedAnimalHungerTaps), "3,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0");
  // Entries outside 0 to 5 are dropped rather than moved into range, which could unlock a texture
  // twice.
  EXPECT_THAT(player.UnlockedFlyTexture.Get(), ElementsAre(2, 5));
  EXPECT_EQ(player.CurSpeed, 7);
  EXPECT_EQ(player.CurHungerRate, 10);
  EXPECT_EQ(player.CurrentFlyNo, 0);
  // The corrected count is in the store as well; the fallback of -1 would reveal a missing entry.
  EXPECT_EQ(store.GetInt("currentFlyNo", -1), 0);
  // The saved balance is zero with an exponent of 900. Adding to it must give 5, not lose the 5
  // beside a huge power of ten.
  player.PlayerCurrency += 5;
  EXPECT_EQ(player.PlayerCurrency.Get().ToInt(), 5);
}

TEST(DateText, ReadsOnlyRealDatesAndWritesOnlyWhatItCanRead) {
  EXPECT_EQ(DateTimeText(ParseDateTime("2/29/2032 7:05:09").value()), "02/29/2032 07:05:09");
  for (const char* text :
       {"", "soon", "13/01/2030", "01/01/2030 24:00:00", "01/01/2030 10:00", "1/1/-5"}) {
    EXPECT_FALSE(ParseDateTime(text)) << text;
  }
  // A time far beyond the calendar is held to the last second of year 9999, which still has the
  // four-digit year of the format.
  EXPECT_EQ(DateTimeText(LocalTime(LocalTime::duration(1e30))), "12/31/9999 23:59:59");
}

TEST(ListText, AnimalsGoByName) {
  EXPECT_EQ(ParsedDataAnimal(DataSplitAnimal("T_Rex,Rat").value()), "T_Rex,Rat");
  // Names are case-sensitive, and one unknown name makes the whole list fail.
  EXPECT_FALSE(DataSplitAnimal("Rat,rat"));
}

}  // namespace
}  // namespace wrigglet
