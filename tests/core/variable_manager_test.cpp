/*
 * Writes to a player's values in a simulated world and checks what reaches the store, the
 * analytics service, the log and subscribed handlers. The later tests do the same for two timed
 * events, with a caption that follows their open and closed signals. Stored amounts read as a
 * mantissa, a dash and a power of ten: "0.11-4" is 0.11 x 10^4, or 1100.
 */
#include <gmock/gmock.h>

#include "core/core_world.h"
#include "services/analytics.h"

namespace wrigglet {
namespace {

using testing::Contains;
using testing::ElementsAre;
using VariableManagerTest = CoreWorld;

// A write is compared with the balance before it: falls and equal values are stored as given, a
// rise is multiplied. From 1000, writing 1100 is a gain of 100 that lands as 230.
TEST_F(VariableManagerTest, OnlyGainsAreMultiplied) {
  player.PlayerCurrency = 1000;
  player.PlayerCurrency += 100;
  EXPECT_EQ(store.GetString("playerCurrency"), "0.11-4");

  data.doubleProfit = true;
  player.CurrentFlyNo = 3;
  player.PlayerCurrency -= 100;
  player.PlayerCurrency = player.PlayerCurrency.Get();
  EXPECT_EQ(store.GetString("playerCurrency"), "0.1-4");
  player.PlayerCurrency = 1100;
  EXPECT_NEAR(player.PlayerCurrency.Get().RealValue(), 1230, 0.001);
}

TEST_F(VariableManagerTest, TheDisplayIsRefreshedOnceTheValueIsStored) {
  std::vector<int> seen;
  // Reads the balance while the signal is raised, so a refresh sent before the store would record
  // the old amount.
  player.DisplayChanged.Subscribe(player,
                                  [&] { seen.push_back(player.PlayerCurrency.Get().ToInt()); });
  player.PlayerCurrency = 30;
  player.SpeedTapped = 1;
  player.CurrentMaggotNo += 1;
  EXPECT_THAT(seen, ElementsAre(30, 30));
}

TEST_F(VariableManagerTest, CountersRollToTheBalanceEvenBeyondTheFloatRange) {
  std::string shown;
  player.CounterRolled.Subscribe(player, [&](const std::string& text) { shown = text; });
  // The roll goes from 0.1 x 10^400 to 0.3 x 10^400, past a double's range; halfway, at 0.25 s, it
  // is at 2 x 10^399, shown as "2ey".
  store.SetString("playerCurrency", "0.1-400");
  player.PlayerCurrency = IdleCurrency(0.3, 400);
  world.Wait(0.25s);
  EXPECT_EQ(shown, "2ey");
  world.Wait(0.3s);
  EXPECT_EQ(shown, "3ey");

  shown.clear();
  world.Step();
  EXPECT_EQ(shown, "") << "the roll has ended";
}

TEST_F(VariableManagerTest, LevelAndEnvironmentFollowTheFinishedAnimals) {
  constexpr int kEnvironmentAfter[] = {0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 2, 2, 2, 2, 2, 2};
  for (int level = 0; level < 17; ++level) {
    EXPECT_EQ(player.CurLevelNo(), 17) << "nothing is both unlocked and unfinished";
    // The levels before this one are finished, so unlocking it makes it the current one until its
    // parts are eaten.
    data.baseDecayObjHandler[level]->SetIsUnlocked(true);
    EXPECT_EQ(player.CurLevelNo(), level);
    EXPECT_EQ(player.CurOriginalLevelNo(), level);
    EXPECT_EQ(player.CurrentEnv(), kEnvironmentAfter[level]);
    data.baseDecayObjHandler[level]->SetItemsEaten(kParts);
  }
}

TEST_F(VariableManagerTest, PlayerLevelsAreReported) {
  player.PlayerLevel = 35;
  player.PlayerLevel += 1;
  const auto sent = world->Service<UsageAnalyticsService>().Sent();
  ASSERT_EQ(sent.size(), 3U);
  EXPECT_EQ(sent[0].name, "LevelCompleted_35");
  EXPECT_EQ(sent[1].name, "LevelCompleted");
  EXPECT_EQ(sent[1].parameters.at("levelName"), "35");
  EXPECT_EQ(sent[2].parameters.at("levelName"), "36");
}

TEST_F(VariableManagerTest, EarningAndHungerStartFromTheLevelsRow) {
  EXPECT_EQ(player.CurrencyPerItem.Get().ToInt(), 20);
  EXPECT_EQ(player.FruitCurrencyPerItem.Get().ToInt(), 15);

  player.CurPlayedLevel = 1;
  // Each saved tap takes a tenth off the row's rate: two taps on level 1 give 2.5 x 0.9 x 0.9 =
  // 2.025.
  player.SavedAnimalHungerTaps = {0, 2};
  data.curBaseDecay = data.baseDecayObjHandler[1];
  EXPECT_FLOAT_EQ(player.CurHungerRate, 2.5F * 0.81F);
  player.CurrencyPerItem *= 2;
  EXPECT_EQ(store.GetString("RacooncurrencyPerItem"), "0.2-2");

  player.CurFruitsPlayed = 2;
  player.SavedFruitHungerTaps = {0, 0, 1};
  data.curBaseDecay = data.fruitDecayObjHandler[2];
  EXPECT_FLOAT_EQ(player.CurHungerRate, 3.6F * 0.9F);
  player.FruitCurrencyPerItem *= 3;
  EXPECT_EQ(store.GetString("GrapeFruitCurrencyPerItem"), "0.3-2");
}

TEST_F(VariableManagerTest, OlderKeysMoveToTheCurrentAnimal) {
  store.Restore({{"currencyPerItem", "0.42-2"}, {"curHungerRate0", 1.25F}});
  data.curBaseDecay = data.fruitDecayObjHandler[0];
  EXPECT_EQ(player.CurHungerRate, 2) << "a food leaves the older key alone";

  data.curBaseDecay = data.baseDecayObjHandler[0];
  EXPECT_EQ(player.CurrencyPerItem.Get().ToInt(), 42);
  EXPECT_EQ(player.CurHungerRate, 1.25F);
  const StoredValues moved{{"CatcurrencyPerItem", "0.42-2"}, {"CatcurHungerRate", 1.25F}};
  // Compared whole: the older keys are gone, and reading the food's rate stored nothing.
  EXPECT_EQ(store.Snapshot(), moved);
  EXPECT_THAT(world.log.Infos(), Contains("CatbeforeHungerRate1.25"));
}

class EventCountdownTest : public CoreWorld {
 protected:
  EventCountdownTest() {
    for (EventCountdown* event : {&player.squid, &player.honeyComb}) {
      event->Open.Subscribe(player, [this](const std::string& left) { button = left; });
      event->Closed.Subscribe(player, [this] { button = "hidden"; });
    }
  }

  void CountSquidFor(Seconds duration) {
    // Rounding keeps a quotient just short of a whole number from losing a frame.
    for (long frame = std::lround(duration.count() / TestWorld::kStep); frame > 0; --frame) {
      world.Step();
      player.CheckSquid();
    }
  }

  std::string button;
};

TEST_F(EventCountdownTest, WaitsOpensClosesAndWaitsAgain) {
  for (int round = 0; round < 2; ++round) {
    player.WatchedSquidRv = true;
    CountSquidFor(29.9s);
    EXPECT_EQ(button, "hidden");
    EXPECT_FALSE(player.WatchedSquidRv);

    CountSquidFor(0.3s);
    EXPECT_THAT(button, testing::StartsWith("00:59:5"));
    EXPECT_TRUE(player.IsSquidEnabled);

    // Passes the end without stepping a frame, so a single check has to notice it.
    world.clockStart += 1h;
    player.CheckSquid();
    EXPECT_EQ(button, "hidden");
    EXPECT_FALSE(player.IsSquidEnabled);
  }
  EXPECT_FALSE(player.IsHoneyCombEnabled);
}

TEST_F(EventCountdownTest, ShowsTheTimeLeft) {
  player.IsHoneyCombEnabled = true;
  // The world's clock stands at noon. Hours run past 24 rather than turning into days, and a far
  // end is cut to 2147483647 seconds, the largest 32-bit int: 596523 x 3600 + 14 x 60 + 7.
  const std::pair<const char*, const char*> cases[] = {{"01/15/2030 13:02:05", "01:02:05"},
                                                       {"01/15/2030 12:00:59", "00:00:59"},
                                                       {"01/16/2030 15:00:00", "27:00:00"},
                                                       {"12/31/9999 23:59:59", "596523:14:07"}};
  for (const auto& [end, left] : cases) {
    store.SetString("HoneyCombEndTime", end);
    player.CheckHoneyComb();
    EXPECT_EQ(button, left);
  }
}

TEST_F(EventCountdownTest, AnOpenEventWithoutAnEndGetsOne) {
  // This end can't be read as a time, so the open event gets a new one, 3630 seconds ahead.
  store.Restore({{"IsSquidEnabled", 1}, {"SquidEndTime", "never"}});
  player.CheckSquid();
  EXPECT_EQ(button, "01:00:30");
  world.clockStart += 2h;
  player.CheckSquid();
  EXPECT_EQ(button, "hidden");
}

}  // namespace
}  // namespace wrigglet
