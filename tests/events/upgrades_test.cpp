/*
 * Buys speed, hunger and number upgrades on animals and foods and checks prices, labels, effects
 * on the maggots, reported events and sounds. Shop starts a game past its tutorials in one of the
 * two modes and hands out the matching button for a Sold value. Money is set directly through
 * VariableManager, after which the tests tap a face by its name or call the handler itself. The
 * buttons check their state again at intervals, so a test that changes a value by hand waits for
 * kNextCheck or calls CheckStatus before it reads the face.
 */
#include <cmath>

#include "engine/audio/audio.h"
#include "engine/draw/particle_system.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "events/upgrades/level_upgrade_handler.h"
#include "events/upgrades/prices.h"
#include "game/ui_data.h"
#include "maggots/base_maggot_handler.h"
#include "services/analytics.h"
#include "services/publisher_sdk.h"
#include "support/test_game.h"

namespace wrigglet {
namespace {

// The values serve as indices into the three face tables and the handler lists, so all of them
// must keep this order.
enum Sold { kSpeed, kHunger, kNumber };

constexpr const char* kMainFaces[] = {"speedBtn", "hungerBtn", "itemNoBtn"};
constexpr const char* kRewardFaces[] = {"specialSpeedBtn", "specialHungerBtn", "specialItemNoBtn"};
constexpr const char* kPrestigeFaces[] = {"prestigeSpeedBtn", "prestigeHungerBtn",
                                          "prestigeItemNoBtn"};
constexpr const char* kFoodFirst = R"({"IsFruitFirst": 1})";
/// Long enough for every button to have been checked again.
constexpr Seconds kNextCheck = 1.1s;

VariableManager& Vm() { return VariableManager::Instance(); }

/// A level in which nothing is eaten or earned unless the test waits for long.
struct Shop : TestGame {
  // The stored values pass through PastTutorials, so the tutorials do not get in the way unless a
  // test switches one on again.
  explicit Shop(bool isFood, StoredValues save = {})
      : TestGame({.save = PastTutorials(std::move(save)), .remote = isFood ? kFoodFirst : "{}"}),
        isFood(isFood) {
    // Gives the level time to start before a test reads its buttons.
    Wait(0.5s);
  }

  // Animals and foods have handler lists of their own; a wrong choice here would test the buttons
  // of the other mode.
  LevelUpgradeHandler& operator[](Sold sold) const {
    const auto& buttons = isFood ? Ui().fruitUpgradeHandlers : Ui().allUpgradeHandlers;
    return *buttons.at(sold).As<LevelUpgradeHandler>();
  }

  /// Buys every level that is for sale.
  void BuyOut(Sold sold) {
    // A sum no regular price reaches, so the loop ends because the button leaves Affordable at its
    // limit and not for want of money.
    Vm().PlayerCurrency = IdleCurrency(1, 30);
    while ((*this)[sold].State() == UpgradeState::Affordable) (*this)[sold].Tap();
  }

  bool isFood;
};

TEST(Upgrades, SellALevelForExactlyItsPriceAndNotForLess) {
  // The expected labels before and after one purchase. Speed on a food begins at level 1, the
  // others at 0.
  const struct {
    bool isFood;
    Sold sold;
    const char *price, *level, *nextPrice, *nextLevel, *event;
  } cases[] = {
      {false, kSpeed, "10", "Lvl 0/20", "21", "Lvl 1/20", "SpeedButtonPressed"},
      {false, kHunger, "200", "Lvl 0/20", "1K", "Lvl 1/20", "HungerButtonPressed"},
      {false, kNumber, "5", "Lvl 0/20", "11", "Lvl 1/20", "NumberButtonPressed"},
      {true, kSpeed, "10", "Lvl 1/20", "22", "Lvl 2/20", "FruitSpeedButtonPressed"},
      {true, kHunger, "300", "Lvl 0/20", "1.2K", "Lvl 1/20", "FruitHungerButtonPressed"},
      {true, kNumber, "5", "Lvl 0/20", "11", "Lvl 1/20", "FruitNumberButtonPressed"},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(each.event);
    Shop shop(each.isFood);
    LevelUpgradeHandler& button = shop[each.sold];
    EXPECT_EQ(button.costText->text, each.price);

    // One less than the price must be refused and leave both level and balance as they are.
    const IdleCurrency tooLittle = button.costUpgrade - 1;
    Vm().PlayerCurrency = tooLittle;
    shop.Tap(kMainFaces[each.sold]);
    EXPECT_EQ(button.lvlText->text, each.level);
    EXPECT_EQ(Vm().PlayerCurrency.Get().ToShortString(), tooLittle.ToShortString());
    EXPECT_EQ(shop->Service<Audio>().TimesPlayed("no_coin"), 1);

    // Exactly the price must be enough and leave nothing over.
    Vm().PlayerCurrency = button.costUpgrade;
    shop.Tap(kMainFaces[each.sold]);
    EXPECT_EQ(Vm().PlayerCurrency.Get().ToShortString(), "0");
    EXPECT_EQ(button.costText->text, each.nextPrice);
    EXPECT_EQ(button.lvlText->text, each.nextLevel);
    // The event counts taps, not sales: one was sent for the refused tap and one for the purchase.
    EXPECT_EQ(shop->Service<PublisherSdk>().TimesSent(each.event), 2);
  }
}

TEST(Upgrades, ReachTheMaggotsInTheLevel) {
  for (const bool isFood : {false, true}) {
    Shop shop(isFood);
    // Holds the first maggot of the level, whose arrows show whether an upgrade reached it.
    const auto& first = *Ui().instantiatedNormalMaggots.at(0).As<BaseMaggotHandler>();
    EXPECT_FALSE(CanTap("prestigeSpeedBtn"));

    shop.Tap("itemNoBtn");
    shop.Tap("itemNoBtn");
    // The level starts with one maggot, and two taps in a row add two.
    EXPECT_EQ(CountMaggots(), 3) << "quick taps are not throttled";

    shop.Tap("speedBtn");
    EXPECT_FLOAT_EQ(Vm().CurSpeed, 7.14F);
    EXPECT_TRUE(first.speedArrowEffect->IsPlaying());
    // Each upgrade lights its own arrow, so hunger must stay dark until it is bought.
    EXPECT_FALSE(first.hungerArrowEffect->IsPlaying());

    shop.Tap("hungerBtn");
    EXPECT_FLOAT_EQ(Vm().CurHungerRate, 1.8F);
    EXPECT_TRUE(first.hungerArrowEffect->IsPlaying());

    EXPECT_EQ(Vm().NumberTapped, isFood ? 0 : 2) << "each mode has upgrades of its own";
    EXPECT_EQ(Vm().FruitNumberTapped, isFood ? 2 : 0);
  }
}

TEST(Upgrades, GiveALevelForNothingByTheRewardFaceWhichEveryCheckPutsAway) {
  const struct {
    bool isFood;
    Sold sold;
    const char *nextLevel, *event, *sound;
    // A pointer to the GameData member that this upgrade's reward resets, so one test body serves
    // all three timers.
    float GameData::*offerTimer;
  } cases[] = {
      {false, kSpeed, "Lvl 1/20", "Rv_upgradespeed", "upgrade", &GameData::gameSpeedRVFrequency},
      {false, kHunger, "Lvl 1/20", "Rv_upgradehunger", "upgrade", &GameData::gameHungryRVFrequency},
      {false, kNumber, "Lvl 1/20", "Rv_upgradeitemno", "number_upgrade",
       &GameData::gameItemNoRVFrequency},
      {true, kSpeed, "Lvl 2/20", "Rv_upgradeFruitspeed", "upgrade",
       &GameData::gameSpeedRVFrequency},
      {true, kHunger, "Lvl 1/20", "Rv_upgradeFruitHunger", "upgrade",
       &GameData::gameHungryRVFrequency},
      {true, kNumber, "Lvl 1/20", "Rv_upgradeFruitNo", "number_upgrade",
       &GameData::gameItemNoRVFrequency},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(each.event);
    Shop shop(each.isFood);
    LevelUpgradeHandler& button = shop[each.sold];
    GameData& data = GameData::Instance();
    // Too little for any first price, so a level gained must have come from the reward; the 1 must
    // still be there afterwards.
    Vm().PlayerCurrency = 1;
    // All three timers get a value that the reward has to clear, and their sum is compared with 0
    // further down.
    data.*each.offerTimer = data.gameRewardedFrequency = data.gameInterstitialFrequency = 30;
    data.canShowAd = true;

    button.special.button->Show();
    ASSERT_TRUE(CanTap(kRewardFaces[each.sold]));
    // The click is raised on the button itself, since the face was shown by hand and the next
    // check will hide it again.
    button.special.button->Get<Button>()->onClick.Raise();
    EXPECT_EQ(button.special.levelText->text, each.nextLevel);
    EXPECT_EQ(Vm().PlayerCurrency.Get().ToShortString(), "1");
    EXPECT_EQ(data.*each.offerTimer + data.gameRewardedFrequency + data.gameInterstitialFrequency,
              0);
    EXPECT_FALSE(data.canShowAd);
    EXPECT_EQ(shop->Service<AnalyticsService>().TimesSent(each.event), 1);
    EXPECT_EQ(shop->Service<Audio>().TimesPlayed(each.sound), 1);

    // The check that comes round by itself must put the face away again.
    shop.Wait(kNextCheck);
    EXPECT_FALSE(CanTap(kRewardFaces[each.sold]));
  }
}

TEST(Upgrades, LeaveOnlyTheAnimalsHungerFaceAloneWhileItIsOutOfReachInTheTutorial) {
  for (const bool isFood : {false, true}) {
    Shop shop(isFood);
    Vm().IsRvTutorialOver = false;
    Vm().PlayerCurrency = 0;
    for (const Sold sold : {kSpeed, kHunger, kNumber}) {
      LevelUpgradeHandler& button = shop[sold];
      // Sets both faces the opposite way round from what CheckStatus should leave, so a button
      // that is skipped can be told from one that is updated.
      button.special.button->Show();
      button.originalBg->Hide();
      button.CheckStatus();
      // Hunger on an animal is the one exception; its faces keep the state given above, though its
      // icon still turns to the inactive colour.
      const bool isLeftAlone = sold == kHunger && !isFood;
      EXPECT_EQ(button.special.button->IsActive(), isLeftAlone) << kMainFaces[sold];
      EXPECT_NE(button.originalBg->IsActive(), isLeftAlone) << kMainFaces[sold];
      EXPECT_EQ(button.itemIcon->color, button.inactiveColor);
    }
  }
}

TEST(Upgrades, GivePrestigeStepsAwayPastTheLimitUntilTheyAreDone) {
  // How many prestige steps each upgrade gives until it is completed, the same on animals as on
  // foods.
  const struct {
    Sold sold;
    const char* name;
    int steps;
  } cases[] = {{kSpeed, "Speed", 21}, {kHunger, "Hunger", 6}, {kNumber, "Number", 50}};
  for (const bool isFood : {false, true}) {
    for (const auto& each : cases) {
      SCOPED_TRACE(testing::Message() << kMainFaces[each.sold] << (isFood ? " on food" : ""));
      Shop shop(isFood);
      LevelUpgradeHandler& button = shop[each.sold];
      // Prestige is offered once the regular levels are sold out, so these are bought first.
      shop.BuyOut(each.sold);
      shop.Wait(kNextCheck);
      EXPECT_FALSE(CanTap(kMainFaces[each.sold]));
      EXPECT_EQ(TextOf("costPrestigeText"), "PRESTIGE");
      EXPECT_EQ(TextOf("prestigeMultiplierText"), "+5%");

      // With no money left, a step that succeeds must have been free.
      Vm().PlayerCurrency = 0;
      GameData::Instance().gameRewardedFrequency = 30;
      shop.Tap(kPrestigeFaces[each.sold]);
      EXPECT_LT(GameData::Instance().gameRewardedFrequency, 1);
      EXPECT_EQ(shop->Service<AnalyticsService>().TimesSent(
                    std::string(isFood ? "Rv_PrestigeFruit" : "Rv_Prestige") + each.name),
                1);
      // Starts at 1 because the tap above was the first step. Speed therefore takes 20 more calls
      // here to make 21.
      for (int step = 1; step < each.steps; ++step) {
        ASSERT_EQ(button.State(), UpgradeState::PrestigeOffer) << step;
        button.PrestigeTap();
      }
      ASSERT_EQ(button.State(), UpgradeState::Completed);

      const int colony = CountMaggots();
      const int canEat = Vm().CanEat;
      // Once completed, both ways of buying must do nothing, or the colony and CanEat would differ
      // from the values just noted.
      button.PrestigeTap();
      button.Tap();
      EXPECT_EQ(CountMaggots(), colony) << "neither face gives any more";
      EXPECT_EQ(Vm().CanEat, canEat);
      if (each.sold == kSpeed) {
        // The values at which the upgrades stop: speed ends at 50, the hunger rate at 1, and the
        // colony has at least 150.
        EXPECT_EQ(Vm().CurSpeed, 50);
      } else if (each.sold == kHunger) {
        EXPECT_EQ(Vm().CurHungerRate, 1);
      } else {
        EXPECT_GE(colony, 150);
      }

      shop.Wait(0.6s);
      EXPECT_FALSE(button.prestige.button->IsActive());
      EXPECT_EQ(button.costText->text, "Maxed");
    }
  }
}

TEST(Upgrades, SellLostMaggotsAgainButShowNoPriceWhileTheColonyIsFull) {
  Shop shop(false);
  shop.BuyOut(kNumber);
  // A maggot is recorded as lost while the stored colony is still full, so there is nothing to
  // sell back yet.
  Vm().NormalMagDecreased += 1;
  shop.Wait(kNextCheck);
  EXPECT_EQ(shop[kNumber].costText->text, "Maxed");

  // Now the colony itself is one short. The label counts one less than the colony, so 20 maggots
  // read as level 19, and one purchase brings back the 21st.
  Vm().CurrentMaggotNo = 20;
  shop.Wait(kNextCheck);
  EXPECT_EQ(shop[kNumber].lvlText->text, "Lvl 19/20");
  shop.Tap("itemNoBtn");
  EXPECT_EQ(Vm().CurrentMaggotNo.Get().ToInt(), 21);
}

TEST(Upgrades, OfferNoPrestigeOnAFoodEnteredFromAnAnimalOrTheMap) {
  for (const bool isByMap : {false, true}) {
    // One case starts on an animal and enters the food from there; the other, with -1, begins on
    // the map and picks the food there.
    TestGame game({.save = PastTutorials(), .remote = isByMap ? R"({"IsFruitFirst": -1})" : "{}"});
    // Enough money to buy upgrades, so the missing prestige faces cannot be put down to an empty
    // purse.
    Vm().PlayerCurrency = 1000;
    game.Wait(1s);
    if (isByMap) game.Tap("fruitMainBtn");
    game.Tap(isByMap ? "Apple" : "PressFruitToPlay");
    game.Wait(2s);
    ASSERT_EQ(CurrentScreen(), Screen::Food);
    for (const char* face : kPrestigeFaces) EXPECT_FALSE(CanTap(face)) << face;
  }
}

TEST(Upgrades, StartTheNextAnimalsHungerOverAtThePriceReached) {
  Shop shop(false, {{"CatItemsEaten", 604},
                    {"CatIsUnlocked", 1},
                    {"curPlayedLevel", 1},
                    {"HungerTapped0", 2},
                    {"SavedAnimalHungerTaps", "2"}});
  // Makes sure that the stored values really led to the second animal before its button is judged.
  ASSERT_EQ(Vm().CurPlayedLevel, 1);
  shop[kHunger].SetData();
  EXPECT_EQ(shop[kHunger].lvlText->text, "Lvl 0/20");
  // The level starts again at 0, but the price keeps the two purchases made earlier: 200 x 5 x 5 =
  // 5000.
  EXPECT_EQ(shop[kHunger].costText->text, "5K");
}

TEST(Upgrades, IgnoreAllButTheAnimalsSpeedInTheRewardTutorial) {
  Shop shop(false);
  // Switched on after the start, since Shop has already put the tutorials behind it.
  GameData::Instance().isRvTutorial = true;
  for (const char* face : kMainFaces) shop.Tap(face);
  EXPECT_EQ(Vm().SpeedTapped, 1);
  EXPECT_EQ(Vm().HungerTapped + Vm().NumberTapped, 0);
  // A tap that is ignored must not be reported either.
  EXPECT_EQ(shop->Service<PublisherSdk>().TimesSent("NumberButtonPressed"), 0);
}

TEST(Upgrades, TeachANewPlayerOnAnAnimalOrAFood) {
  for (const char* remote : {"{}", kFoodFirst}) {
    SCOPED_TRACE(remote);
    // Unlike Shop this passes no stored values, so the game begins as for a new player.
    TestGame game({.remote = remote});
    // Three purchases of a maggot finish the tutorial. The hand must point again before each one,
    // and the other two buttons stay closed until the end.
    for (int tap = 0; tap < 3; ++tap) {
      ASSERT_TRUE(game.WaitUntil([] { return Ui().hand1->IsActive(); }, 3s));
      EXPECT_FALSE(CanTap("speedBtn") || CanTap("hungerBtn"));
      game.Tap("itemNoBtn");
    }
    EXPECT_TRUE(Vm().IsTutorialOver);
    EXPECT_TRUE(CanTap("speedBtn") && CanTap("hungerBtn"));
    EXPECT_TRUE(Ui().maggotTutorial->IsActive());
    // The second lesson, about the maggots, needs no tap here and ends by itself within 10 s.
    EXPECT_TRUE(game.WaitUntil([] { return Vm().IsMaggotTutorialOver.Get(); }, 10s));
    EXPECT_FALSE(Ui().handMaggotTutorial->IsActive());
  }
}

TEST(UpgradePrices, GoOnGrowingBeyondTheRangeOfAFloat) {
  // 5 to the power of 55 is about 2.8e38 and still fits a float, 56 is the first power that does
  // not, and 100 lies far beyond.
  for (const int steps : {55, 56, 100}) {
    // Compares the ratio with 1, because at sizes such as 1.6e72 a fixed difference would mean
    // nothing.
    EXPECT_NEAR(Grown(200, 5, steps).RealValue() / (200 * std::pow(5.0, steps)), 1, 1e-5) << steps;
  }
}

}  // namespace
}  // namespace wrigglet
