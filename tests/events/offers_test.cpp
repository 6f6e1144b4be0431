/*
 * Brings on the dancer, the special bubble and the fever, by short waits or by hand, and checks
 * what they pay, which maggots they replace and when they end. A test starts a LevelEventGame,
 * whose remote settings shorten the wait under test while the rest stay out of reach, and then
 * moves game time on with Wait and Until. Results are read from the labels and from the GameData
 * and VariableManager singletons. The replacement tests burst the bubble first and claim
 * afterwards, because the claim button belongs to the pop-up that the burst opens.
 */
#include <set>

#include "core/constant.h"
#include "engine/world/animator.h"
#include "events/level_event_game.h"
#include "events/offers/dance_rv_controller.h"
#include "events/offers/replace_maggot_rv_controller.h"
#include "events/offers/rv_special_maggot_handler.h"
#include "game/level/special_kinds.h"
#include "game/roles/decay_object.h"
#include "game/ui_controller.h"

namespace wrigglet {
namespace {

constexpr const char* kDances = R"({"DanceDollarFrequency":10})";
constexpr const char* kFevers = R"({"FeverModeFrequency":10})";

TEST(Dance, TheBubblePaysEightMaggotsOnce) {
  LevelEventGame game(1, kDances, {{"noTotalCost0", "1000-0"}});
  // With the maggots stopped nothing else earns, so any change of the balance comes from the
  // dance.
  game.FreezeColony();
  const double worth = 8 * VariableManager::Instance().NumberTotalCost.Get().RealValue();
  const double before = game.Balance();
  game.Wait(15.4s);
  EXPECT_EQ(TextOf("danceDollarValText"), "+" + IdleCurrency(worth).ToShortString());
  EXPECT_FALSE(CanTap("danceBubble"));
  // Called before the bubble is out, this must pay nothing; the balance check below would show a
  // second payment, as it would for the double tap.
  game.The<DanceRvController>().DanceEarning();

  game.Until("danceBubble", 0.6s);
  EXPECT_FALSE(GameData::Instance().isPopUp);
  game.Tap("danceBubble");
  game.Tap("danceBubble");
  game.Wait(0.6s);
  EXPECT_NEAR(game.Balance(), before + worth, 0.01);
  EXPECT_FALSE(game.The<DanceRvController>().dancingMaggotObj->IsActive());

  // The next one comes a whole wait later, and the first one's window does not cut it short.
  game.Wait(15.5s);
  EXPECT_FALSE(CanTap("danceBubble"));
  // This ends about 35.1 s after the tap. The first bubble's window of some 20 s is long over,
  // while the second bubble, which opened after 16.1 s at the earliest, is still within its own.
  game.Wait(19s);
  EXPECT_TRUE(CanTap("danceBubble"));
  EXPECT_NEAR(game.Balance(), before + worth, 0.01);
}

TEST(Dance, OnAFoodItIsWorthTheFoodPrice) {
  LevelEventGame game(1, kDances, {{"FruitNumberTapped", 2}});
  Constant::Get().DefaultFruitMagNoCosts.Costs = {{.cost = 5, .costMultiplier = 1.2F}};
  game.Tap("PressFruitToPlay");
  // The next price after two purchases is 5 x 1.2 x 1.2 = 7.2, and eight maggots at that price
  // make 57.6.
  EXPECT_NEAR(DanceRvController::DanceLogic().RealValue(), 57.6, 0.001);
}

TEST(Dance, IgnoredItWalksBackAndRestartsBothWaits) {
  LevelEventGame game(1, kDances);
  game.Until("danceBubble", 17s);
  game.Wait(20.1s);
  EXPECT_FALSE(CanTap("danceBubble"));
  // The bubble goes first and the dancer is still walking off, so the dance counts as running for
  // a few seconds more.
  EXPECT_TRUE(game.The<DanceRvController>().IsDanceRv());
  game.Wait(5s);
  EXPECT_FALSE(game.The<DanceRvController>().IsDanceRv());
  // Values this small mean that both waits began again when the dancer had gone, not when the
  // bubble closed about five seconds earlier.
  EXPECT_LT(GameData::Instance().gameDanceRVFrequency, 0.2);
  EXPECT_LT(GameData::Instance().gameBubbleFreq, 0.2);
}

/// Sends the special bubble out and taps it. Returns the kind in it.
const SpecialKind& BurstSpecialBubble(LevelEventGame& game) {
  GameData::Instance().bubbleRV = true;
  Game().replaceMaggotCon->RvSpecialBubbleMaggot();
  game.Until("rvBtn", 5s);
  game.Tap("rvBtn");
  // The index is read before the claim, as a later bubble may pick another kind. The reference
  // points into the shared table, so it outlives the bubble.
  return kSpecialMaggots.at(game.The<ReplaceMaggotRvController>().randSpclMaggot);
}

void Claim(LevelEventGame& game) {
  game.Until("rvClaim", 3s);
  game.Tap("rvClaim");
  game.Step();
}

TEST(Replacement, EachKindIsOfferedOnceAndStaysInPlaceOfANormalMaggot) {
  StoredValues save;
  {
    // The inner block ends this game before the second one starts from its save.
    LevelEventGame game(10, "{}");
    std::set<MaggotType> claimed;
    for (int claims = 1; claims <= 4; ++claims) {
      const SpecialKind& kind = BurstSpecialBubble(game);
      EXPECT_TRUE(GameData::Instance().bubbleRV);
      Claim(game);
      // A second reward for the same bubble must change nothing, or the counts below would be off
      // by one.
      game.The<ReplaceMaggotRvController>().RvSpecialMaggotReward();
      // insert reports false for a kind that is already in the set, so a repeated offer fails
      // here.
      EXPECT_TRUE(claimed.insert(kind.type).second);
      EXPECT_EQ(game.Count(kind.type), 1);
      EXPECT_EQ(game.Count(MaggotType::Normal), 10 - claims);
      EXPECT_FALSE(GameData::Instance().bubbleRV);
    }
    EXPECT_EQ(VariableManager::Instance().SpecialMaggotsApplied.Get().size(), 4);
    save = game.Close();
  }
  // Four claims leave 10 - 4 = 6 normal maggots. The colony itself comes from the save, whose
  // entries SetupFor does not overwrite.
  LevelEventGame game(6, "{}", save);
  game.Wait(1s);
  EXPECT_EQ(game.Count(MaggotType::Normal), 6);
  for (const SpecialKind& kind : kSpecialMaggots) EXPECT_EQ(game.Count(kind.type), 1);
}

TEST(Replacement, AnIgnoredBubbleEndsWithItsCrossingAndStaysOnOffer) {
  LevelEventGame game(3, R"({"AllBubbleInterval":5})");
  ASSERT_TRUE(game.WaitUntil(
      [&game] { return game.The<ReplaceMaggotRvController>().rvSpecialMaggot->IsLive(); }, 30s));
  // Together with the 0.4 s below this brackets a crossing of 35 s: still on its way at 34.8 s,
  // over by 35.2 s.
  game.Wait(34.8s);
  EXPECT_TRUE(GameData::Instance().bubbleRV);
  game.Wait(0.4s);
  EXPECT_FALSE(GameData::Instance().bubbleRV);
  EXPECT_EQ(VariableManager::Instance().SpecialMaggotsApplied.Get().size(), 4);
}

TEST(Replacement, TheLastNormalMaggotIsNeverGivenUp) {
  LevelEventGame game(1, "{}");
  const SpecialKind& kind = BurstSpecialBubble(game);
  Claim(game);
  // The special maggot comes on top here, where in a bigger colony it would take a normal one's
  // place.
  EXPECT_EQ(game.StoredColony(), 1);
  EXPECT_EQ(game.Count(MaggotType::Normal), 1);
  EXPECT_EQ(game.Count(kind.type), 1);
  // Or finishing the animal would turn it into a second normal maggot.
  EXPECT_EQ(VariableManager::Instance().*kind.replaced, 0);
}

TEST(Replacement, ClaimedOnTheMapItJoinsTheNextLevel) {
  LevelEventGame game(3, "{}");
  const SpecialKind& kind = BurstSpecialBubble(game);
  game.Tap("BackMainScreen");
  Claim(game);
  // The claim adds no maggot on the map; the exchange, three normal ones becoming two and a
  // special one, is made when the level is entered.
  EXPECT_EQ(CountMaggots(), 0);
  UIController::Instance().PressAnimalBackBtn();
  game.Wait(3s);
  EXPECT_EQ(game.Count(MaggotType::Normal), 2);
  EXPECT_EQ(game.Count(kind.type), 1);
}

TEST(Replacement, ClaimedWhileTheColonyIsStillArrivingItComesOnlyOnce) {
  LevelEventGame game(40, "{}");
  UIController::Instance().BackMainScreen();
  UIController::Instance().PressAnimalBackBtn();
  game.AwaitColony(1);
  const SpecialKind& kind = BurstSpecialBubble(game);
  Claim(game);
  // Proves that the claim fell into the arrival: 39 normal maggots are due in the end, and they
  // must not all be out yet.
  ASSERT_LT(game.LiveColony(), 39);
  game.Wait(10s);
  EXPECT_EQ(game.Count(MaggotType::Normal), 39);
  EXPECT_EQ(game.Count(kind.type), 1);
}

TEST(Replacement, AMaggotThatCannotBeMadeIsStillOwed) {
  LevelEventGame game(3, "{}", {{"specialMaggotsApplied", "3"}});
  // Without its prefab the wizard cannot be created, so the claim fails halfway. The failure is
  // caught and logged, which is why one caught error is expected.
  CurrentObject()->wizardMaggotHandlerPrefab = nullptr;
  game.expectedCaught = 1;
  BurstSpecialBubble(game);
  Claim(game);
  EXPECT_TRUE(game.log.Warnings().at(0).ends_with(" ==> Replacerv_wizard"));
  EXPECT_EQ(VariableManager::Instance().ReplaceWizardMag, 1);
  EXPECT_FALSE(GameData::Instance().bubbleRV);
}

TEST(Fever, SharesTheColonyOutAmongTheKindsUntilItsTimeIsUp) {
  // Each row is in the order of kSpecialMaggots and adds up to its colony, for example 2 + 6 + 2 +
  // 3 = 13, so rounding loses no maggot.
  const std::map<int, std::array<int, 4>> shares{
      {10, {2, 5, 1, 2}}, {13, {2, 6, 2, 3}}, {24, {4, 12, 4, 4}}};
  for (const auto& [colony, expected] : shares) {
    SCOPED_TRACE(colony);
    LevelEventGame game(colony, kFevers);
    game.Until("RVIdleSpecialMaggot", 11s);
    game.Tap("RVIdleSpecialMaggot");
    for (int i = 0; i < 4; ++i) EXPECT_EQ(game.Count(kSpecialMaggots[i].type), expected[i]);
    EXPECT_EQ(TextOf("feverTimer"), "01:09");

    // The fever runs for 70 s. At 69.5 s the timer already shows zero but the colony is still
    // transformed; 0.7 s later the normal maggots are back.
    game.Wait(69.5s);
    EXPECT_EQ(TextOf("feverTimer"), "00:00");
    EXPECT_EQ(game.Count(MaggotType::Normal), 0);
    EXPECT_TRUE(GameData::Instance().isPopUp);
    game.Wait(0.7s);
    EXPECT_EQ(TextOf("feverTimer"), "");
    EXPECT_EQ(game.Count(MaggotType::Normal), colony);
    EXPECT_FALSE(GameData::Instance().isPopUp);
  }
}

TEST(Fever, IsOfferedOnlyToABigIdleColonyWithEnoughLeftToEat) {
  LevelEventGame game(9, kFevers);
  game.FreezeColony();
  // A reference, so every later check reads the current wait.
  const float& waited = GameData::Instance().gameWriggletRVFrequency;
  game.Wait(12s);
  EXPECT_EQ(waited, 0);

  // Raises the stored number alone. The nine maggots in the level stay nine, as the count below
  // confirms.
  VariableManager::Instance().CurrentMaggotNo = 10;
  game.Wait(9s);
  // The tap starts the wait over. Without that the offer would come after 10 s, well before the 18
  // s at which it is checked to be absent.
  game.Tap("doubleProfit");
  game.Wait(9s);
  EXPECT_FALSE(CanTap("CloseFever"));
  game.Until("CloseFever", 2s);
  game.Tap("CloseFever");
  EXPECT_FALSE(GameData::Instance().isPopUp);
  EXPECT_LT(waited, 0.2);
  EXPECT_EQ(game.Count(MaggotType::Normal), 9);

  // With more than 76 percent handed out the wait is held at 0 again, although the colony is big
  // enough.
  game.SetEaten(76.1);
  game.Wait(12s);
  EXPECT_EQ(waited, 0);
}

}  // namespace
}  // namespace wrigglet
