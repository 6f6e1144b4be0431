/*
 * Checks the offers that come up during play: boosts, the mid-level reward, level gifts, bubbles,
 * bonus waves and the fly button. Most games start from a balance of 1000 with remote values that
 * keep other events away, so a changed balance can be traced to one reward. The tests wait until
 * an offer is due, press it, often twice to show that it pays once, and wait for its animation
 * before reading the balance. Several leave the level in between, since timers and flags live on
 * outside the screen that started them.
 */
#include <algorithm>

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/world/animator.h"
#include "game/flow_fixture.h"
#include "game/rewards/bonus_wave.h"
#include "game/rewards/offer_timers.h"
#include "game/rewards/roaming_bubble.h"
#include "game/roles/features.h"

namespace wrigglet {
namespace {

TEST(Boost, AddsTimeBelowItsCeilingAndRunsOutOnAnyScreen) {
  struct Case {
    const char* button;
    const char* clock;
    // A pointer to member lets one loop check the flag of either boost.
    bool GameData::*isOn;
  };
  for (const Case& each : {Case{"doubleProfit", "dbProfitRemainingTime", &GameData::doubleProfit},
                           Case{"doubleSpeed", "dbSpeedRemainingTime", &GameData::doubleSpeed}}) {
    TestGame game({.save = Idle(), .remote = Calm()});
    game.Wait(2s);
    // The limit of 20 ends the loop even if the button never refuses.
    int presses = 0;
    while (presses < 20 && game.TryTap(each.button)) ++presses;
    EXPECT_EQ(presses, 6) << "45 s a press, under 300 s";
    // Six presses make 270 s, of which a moment has already run. A seventh would make 315, over
    // the ceiling of 300.
    EXPECT_EQ(TextOf(each.clock), "04 min 29 sec");
    // Once 15 s have run, 255 are left and another 45 fit exactly, so the button is back within 16
    // s.
    game.Until(each.button, 16s);

    game.Tap("BackMainScreen");
    // With the 15 s or so before it this makes about 265 of the 270 s, so the boost is still on.
    // The 6 s that follow carry it past the end.
    game.Wait(250s);
    EXPECT_TRUE(Data().*each.isOn);
    game.Wait(6s);
    EXPECT_FALSE(Data().*each.isOn);
  }
}

TEST(Boost, DoubleProfitShowsInTheCashMultiplier) {
  TestGame game({.save = Idle()});
  EXPECT_EQ(TextOf("cashMultiplierObj"), "");
  Buttons().PressDoubleProfit();
  Vm().CurrentFlyNo = 3;
  // Gives the text a frame to take in the new number of flies, which together with the boost makes
  // 2.3.
  game.Step();
  EXPECT_EQ(TextOf("cashMultiplierObj"), "2.3x");
  EXPECT_EQ(TextOf("dbProfitAddTime"), "+45sec");
}

TEST(OfferTimers, WaitBehindAPopUpWhileTheFlyCoolsDown) {
  TestGame game(
      {.save = Idle({{"currentFlyNo", 1}, {"TotalFlyNo", 1}, {"GrowFlyCoolingTimer", 50.F}}),
       .remote = Calm()});
  game.Tap("PressSettings");
  game.Wait(10s);
  // The offer clock has hardly moved in 10 s behind the settings, while the cool-down went from 50
  // to 40.
  EXPECT_LT(Data().gameInterstitialStartTime, 0.5F);
  EXPECT_NEAR(Vm().GrowFlyCoolingTimer, 40, 0.5);
}

TEST(OfferTimers, StandStillWithTimeAndCanBeStartedOver) {
  TestGame game({.save = Idle(), .remote = Calm(R"("AllBubbleInterval": 5)")});
  GameController::StopTime();
  // Frames pass but time stands still, so none of these steps may count toward the 5 s interval.
  game.Step(400);
  GameController::StartTime();
  game.Wait(4s);
  // Without this, the 4 s before and the 4 s after would add up to 8 and bring the bubble early.
  // Counted from here it is due only after 5.
  OfferTimers::ResetTimer();
  game.Wait(4s);
  EXPECT_FALSE(Data().bubbleRV);
  game.Wait(1.1s);
  EXPECT_TRUE(Data().bubbleRV);
}

TEST(MidLevelReward, ComesDueAfterAllThreeWaitsAndPaysOnce) {
  // Half of the cat's 604 parts, which the pop-up reports as 50%.
  TestGame game({.save = Idle({{"CatItemsEaten", 302}}), .remote = Calm()});
  game.Wait(119s);
  EXPECT_FALSE(Data().canShowAd);
  game.Wait(2s);
  ASSERT_TRUE(Data().canShowAd);

  Game().ShowLevelInterPopUp();
  game.Wait(0.5s);
  EXPECT_EQ(TextOf("animalName") + TextOf("animalCompletion"), "CAT50%");
  game.Tap("LevelInterClaim");
  // The second tap must add nothing: the balance rises by 25 once.
  game.Tap("LevelInterClaim");
  game.Wait(2s);
  EXPECT_NEAR(Balance(), 1025, 0.01);
  EXPECT_FALSE(Data().canShowAd || Data().isPopUp || Data().interClaim);
  EXPECT_TRUE(Ui().bottomObj->IsActive());
}

// Puts the progress just below 100 so that the next per cent eaten completes the level. The given
// parts must reach a per cent that has not been counted yet, or nothing is gained.
void GainALevel(int parts) {
  Vm().PlayerLevelProgress = 99.5F;
  EatUpTo(parts);
  Game().PlayerLevelUp();
}

TEST(PlayerLevel, RisesWithEachPerCentAndLeavesAGiftWhenItMayNotInterrupt) {
  TestGame game({.save = Idle(), .remote = Calm()});
  // One per cent of 604 parts is 6.04, so parts 7 and 13 each complete one, and the progress rises
  // twice by 1.1 to 2.2.
  for (int part = 1; part <= 13; ++part) {
    EatUpTo(part);
    Game().PlayerLevelUp();
  }
  EXPECT_FLOAT_EQ(Vm().PlayerLevelProgress, 2.2F);

  GainALevel(20);
  EXPECT_EQ(TextOf("pluLevelNoGP"), "Level 2");
  // The progress starts over at 0 without carrying the surplus, while the bar still shows the
  // completed level as full.
  EXPECT_EQ(Vm().PlayerLevelProgress, 0);
  EXPECT_EQ(Ui().pluFillBar->fillAmount, 1);
  // Too early in the level for the panel to open by itself, so a gift waits in its place. Tests
  // that want the panel let at least 15 s go by first.
  EXPECT_FALSE(Data().isPopUp);
  game.Until("pluGift", 1s);
  game.Tap("pluGift");
  game.Wait(0.5s);
  game.Tap("PluNoThanks");
  // The panel has already been answered, so only the 10 of the refusal is paid. Taken on its own
  // further down, this button pays 100.
  game.Tap("PluEarnedCash");
  game.Wait(2s);
  EXPECT_NEAR(Balance(), 1010, 0.01);
  EXPECT_FALSE(CanTap("pluGift"));

  game.Wait(15s);
  GainALevel(40);
  game.Wait(0.5s);
  game.Tap("PluEarnedCash");
  game.Tap("PluEarnedCash");
  game.Wait(2s);
  EXPECT_NEAR(Balance(), 1110, 0.01);
  EXPECT_FALSE(Data().isPopUp);
}

TEST(PlayerLevel, TheCounterRollsInAsTheCoinsArrive) {
  TestGame game({.save = Idle(), .remote = Calm()});
  game.Wait(16s);
  GainALevel(20);
  game.Wait(0.5s);
  // Kept because the balance and its text part ways: the text changes only between 0.6 and 1.25 s
  // after the press.
  const std::string before = TextOf("playerCurrencyText");
  game.Tap("PluNoThanks");
  game.Wait(0.6s);
  EXPECT_EQ(TextOf("playerCurrencyText"), before) << "the coins are still on their way";
  game.Wait(0.65s);
  EXPECT_EQ(TextOf("playerCurrencyText"), Vm().PlayerCurrency.Get().ToShortString());
  EXPECT_NE(TextOf("playerCurrencyText"), before);
}

TEST(PlayerLevel, ItsButtonsLookSpentFromThePressUntilItOpensAgain) {
  TestGame game({.save = Idle(), .remote = Calm()});
  const auto spentButtons = [] {
    const auto buttons = Ui().playerLevelUp->GetAll<Button>(true);
    return std::ranges::count_if(buttons, [](const Ref<Button>& button) { return button->spent; });
  };
  game.Wait(16s);
  GainALevel(20);
  game.Wait(0.5s);
  EXPECT_EQ(spentButtons(), 0);
  game.Tap("PluNoThanks");
  EXPECT_EQ(spentButtons(), std::ssize(Ui().playerLevelUp->GetAll<Button>(true)));
  // With fewer than two buttons the comparison above would not show that one press marks the
  // others as well.
  EXPECT_GE(spentButtons(), 2);

  game.Wait(17s);
  GainALevel(40);
  game.Wait(0.5s);
  EXPECT_TRUE(Ui().playerLevelUp->IsActive());
  EXPECT_EQ(spentButtons(), 0);
}

TEST(PlayerLevel, APanelThatTheLevelsEndClosesLeavesItsGift) {
  TestGame game({.save = Idle(), .remote = Calm()});
  game.Wait(16s);
  // Leaves only the last few parts of 604, so that the level can end while the panel is open.
  GainALevel(600);
  ASSERT_TRUE(Ui().playerLevelUp->IsActive());
  EatEverything();
  EXPECT_FALSE(Ui().playerLevelUp->IsActive());
  // Asks for the gift's own flag, whatever state its parents are in at the end of the level.
  EXPECT_TRUE(Ui().pluGift->IsActiveSelf());
}

TEST(Bubble, TakesTurnsWithTheReplacementOfferWhenThatCanBeMade) {
  // Counts the requests and restarts the bubble's wait, which would otherwise never begin again
  // after its turn.
  struct Offer : Component, ReplacementOffer {
    void RvSpecialBubbleMaggot() override {
      ++sent;
      RoamingBubble::StartWaitOver();
    }
    int sent = 0;
  };
  for (const int maggots : {1, 2}) {
    TestGame game({.save = Idle(), .remote = Calm(R"("AllBubbleInterval": 5)")});
    auto& offer = game.AddNode().Add<Offer>();
    Game().replaceMaggotCon = offer;
    Vm().CurrentMaggotNo = maggots;
    game.Wait(22s);
    EXPECT_TRUE(Ui().rvNormal->IsActive());
    game.Wait(2s);
    EXPECT_FALSE(Ui().rvNormal->IsActive());
    game.Wait(5s);
    // With one maggot the offer is never asked and the bubble comes a second time. With two, the
    // second turn goes to the offer and the bubble stays away.
    EXPECT_EQ(offer.sent, maggots - 1);
    EXPECT_EQ(Ui().rvNormal->IsActive(), maggots == 1);
  }
}

TEST(Bubble, PaysFiveMaggotsWorthOnceAndThenComesAgain) {
  TestGame game(
      {.save = Idle({{"noTotalCost0", Amount(40)}}), .remote = Calm(R"("AllBubbleInterval": 5)")});
  game.Until("rvNormal", 15s);
  game.Tap("rvNormal");
  game.Wait(20s);
  // Five times the stored cost of 40, which takes the balance from 1000 to 1200.
  EXPECT_EQ(TextOf("timeTravelText"), "200");
  game.Tap("Claim");
  game.Tap("Claim");
  game.Wait(2s);
  EXPECT_NEAR(Balance(), 1200, 0.01);
  game.Until("rvNormal", 15s);
}

TEST(Bubble, OneThatIsLeftInFlightDoesNotHoldUpTheNext) {
  TestGame game({.save = Idle(), .remote = Calm(R"("AllBubbleInterval": 5)")});
  game.Until("rvNormal", 15s);
  game.Tap("BackMainScreen");
  game.Wait(20s);
  Buttons().PressAnimalBackBtn();
  game.Wait(4s);
  // The interval of 5 s starts over on the return, so after 4 s there is no bubble, neither the
  // old one nor a new one.
  EXPECT_FALSE(Ui().rvNormal->IsActive());
  game.Until("rvNormal", 10s);
}

TEST(Bubble, TheTutorialsOneIsWorth500AndEndsThatTutorial) {
  TestGame game({.save = Idle({{"isRvTutorialOver", 0}})});
  Show(Ui().rvForced, Ui().rvTutorial);
  game.Tap("rvForced");
  game.Until("Claim", 1s);
  game.Tap("Claim");
  game.Wait(1.4s);
  EXPECT_NEAR(Balance(), 1500, 0.01);
  EXPECT_EQ(game.Store().GetInt("isRvTutorialOver"), 1);
  EXPECT_FALSE(CanTap("rvForced") || Data().isPopUp);
}

GameSetup Colony(int maggots) {
  // Idle only adds keys that are not there yet, so the colony given here wins over its zero.
  return {.save = Idle({{"currentMaggotNo0", Amount(maggots)}}), .remote = Calm()};
}

TEST(BonusWave, IsFourFifthsOfTheColonyAndIsOfferedAgainOnceItHasGone) {
  TestGame game(Colony(3));
  game.Wait(14s);
  EXPECT_FALSE(CanTap("bonusMaggot"));
  game.Until("bonusMaggot", 3s);
  // Four fifths of 3 is 2.4. The text shows the fraction, but two whole maggots come, which makes
  // 5 on the field.
  EXPECT_EQ(TextOf("bonusMaggotText"), "+2.4");
  game.Tap("bonusMaggot");
  // A second press of the same offer, sent past the button, must not bring a second wave.
  Buttons().PressBonusMaggot();
  game.Wait(1s);
  EXPECT_EQ(CountMaggots(), 5);
  game.Until("bonusMaggot", 80s);
  EXPECT_EQ(CountMaggots(), 3);
}

TEST(BonusWave, LapsesAfterHalfAMinute) {
  TestGame game(Colony(2));
  game.Until("bonusMaggot", 17s);
  game.Wait(15s);
  // Half of the 30 s have gone, and so has half of the bar.
  EXPECT_NEAR(Ui().bonusMaggotFillBar->fillAmount, 0.5, 0.05);
  game.Wait(17s);
  EXPECT_FALSE(CanTap("bonusMaggot"));
  game.Until("bonusMaggot", 16s);
}

TEST(BonusWave, AnOfferStandsThroughAVisitToTheMap) {
  TestGame game(Colony(2));
  game.Until("bonusMaggot", 17s);
  game.Tap("BackMainScreen");
  game.Wait(5s);
  Buttons().PressAnimalBackBtn();
  game.Until("bonusMaggot", 1s);
}

TEST(BonusWave, CanTakeTurnsWithTheDoubleSpeedButton) {
  for (const int maggots : {1, 2}) {
    TestGame game(Colony(maggots));
    Hide(Ui().doubleSpeed);
    Game().bonusWave->Show_Speed_MaggotBonus();
    EXPECT_TRUE(CanTap("doubleSpeed") && !CanTap("bonusMaggot"));
    // Hidden again so that whatever shows next comes from the second call. It is the bonus's turn,
    // which falls back to the speed button when there is only one maggot.
    Hide(Ui().doubleSpeed);
    Game().bonusWave->Show_Speed_MaggotBonus();
    EXPECT_EQ(CanTap("bonusMaggot"), maggots == 2);
    EXPECT_EQ(CanTap("doubleSpeed"), maggots == 1);
  }
}

TEST(BonusWave, MaggotsThatDieWithTheirLevelDoNotHoldUpLaterWaves) {
  TestGame game(Colony(5));
  game.Until("bonusMaggot", 17s);
  game.Tap("bonusMaggot");
  // Long enough for the wave to begin but not to finish, so maggots that are there and maggots
  // still to come are both cut off.
  game.Wait(0.25s);
  Buttons().PressSquidBtn();
  Buttons().ReturnToAnimal();
  game.Wait(2s);
  EXPECT_TRUE(Data().specialMaggots.empty());
  EXPECT_EQ(CountMaggots(), 5);

  game.Until("bonusMaggot", 17s);
  game.Tap("bonusMaggot");
  // Maggots of the first wave still on the books would keep this flag set for good.
  EXPECT_TRUE(game.WaitUntil([] { return !Data().bonusMagApplied; }, 60s));
}

TEST(GrowFlyButton, IsEarnedForGoodAndHidesNearTheLevelsEnd) {
  TestGame game({.save = Idle()});
  // The button follows the assignment itself, with no step in between. 2050 is not enough yet and
  // 2051 is.
  Vm().PlayerCurrency = 2050;
  EXPECT_FALSE(Ui().growFlyBtn->IsActive());
  Vm().PlayerCurrency = 2051;
  EXPECT_TRUE(Ui().growTutorial->IsActive());
  EatUpTo(567);
  // Far below the price of entry, yet the button stays because it was earned once.
  Vm().PlayerCurrency = 10;
  EXPECT_TRUE(Ui().growFlyBtn->IsActive());
  // 567 of 604 parts is 93.9% and 568 is just over 94%, where the button and its tutorial give
  // way.
  EatUpTo(568);
  Ui().ShowUIData();
  EXPECT_FALSE(Ui().growFlyBtn->IsActive() || Ui().growTutorial->IsActive());
}

TEST(GrowFlyButton, AsksOnceDuringACoolDownAndThenSkipsIt) {
  TestGame game({.save = Idle()});
  Vm().GrowFlyCoolingTimer = 50;
  Buttons().PressGrowFly();
  game.Wait(0.5s);
  game.Tap("DeclineRVFly");
  EXPECT_EQ(CurrentScreen(), Screen::Animal);
  // The question was asked and declined, so this press goes straight to the fly screen and clears
  // what is left of the cool-down.
  Buttons().PressGrowFly();
  EXPECT_EQ(CurrentScreen(), Screen::Fly);
  EXPECT_EQ(Vm().GrowFlyCoolingTimer, 0);
}

}  // namespace
}  // namespace wrigglet
