/*
 * Plays levels that crows and chickens visit, and checks what a visit takes, pays, sounds like and
 * blocks. The EachBird cases run once for each row of the Birds table and read their expected
 * numbers from it, while the other cases use crow settings or the crow tutorial. A case starts a
 * LevelEventGame with a colony size, remote settings and stored values, waits for the bird, and
 * then measures at moments derived from the handler's inSpeed and outSpeed. Those waits build on
 * each other, so changing one shifts the checks after it.
 */
#include "art/sound/sound_library.h"
#include "engine/draw/creature_renderer.h"
#include "engine/ui/text.h"
#include "events/birds/crow_handler.h"
#include "events/level_event_game.h"
#include "events/upgrades/number_upgrade.h"
#include "game/hud/hint_hands.h"
#include "support/sound_recorder.h"

namespace wrigglet {
namespace {

// Equal least and greatest times take the chance out of the wait: a bird is due after 10 s, inside
// the 11 s that AwaitBird allows.
constexpr const char* kCrows = R"({"ShowCrowAnim":1, "CrowMinTime":10, "CrowMaxTime":10})";
constexpr const char* kChickens =
    R"({"ShowChickenAnim":1, "ChickenMinTime":10, "ChickenMaxTime":10})";

struct BirdCase {
  const char* control;
  const char* remote;
  // A pointer to member, so one test body can read the crow's or the chicken's timer from the
  // GameData instance.
  float GameData::*timer;
  // The smallest colony at which the timer still runs; one maggot fewer pauses it.
  int leastColony;
  // Maggots taken by one bird, so a pair takes twice this.
  int appetite;
  int reward;
  // When false the bird crosses the screen and ends at the mirrored x.
  bool leavesWhereItCame;
  const char* call;
  // Null for a bird that leaves without a call, which ends the sound test early.
  const char* leavingCall;
};

// GoogleTest finds this by argument lookup and names a failing row by its control instead of
// dumping the struct's bytes.
void PrintTo(const BirdCase& bird, std::ostream* out) { *out << bird.control; }

class EachBird : public testing::TestWithParam<BirdCase> {
 protected:
  static BirdHandler& Handler() {
    // Compares addresses, not text. It works because the crow row stores kCrows itself; a row with
    // its own copy of that string would get the chicken handler.
    const bool isCrow = GetParam().remote == kCrows;
    return *(isCrow ? Game().crowHandler : Game().chickenHandler).As<BirdHandler>();
  }
  static float& Timer() { return GameData::Instance().*GetParam().timer; }

  /// Waits for a visit, and sends the second bird of a pair away unseen.
  static Ref<BirdClicker> AwaitBird(LevelEventGame& game) {
    // A fatal assertion cannot be used in a function that returns a value. If no bird came, at(0)
    // below throws and still ends the test.
    EXPECT_TRUE(game.WaitUntil([] { return !LevelEventGame::Birds().empty(); }, 11s));
    const auto birds = LevelEventGame::Birds();
    if (birds.size() > 1) birds.back()->GetNode().Destroy();
    return birds.at(0);
  }
};

INSTANTIATE_TEST_SUITE_P(Birds, EachBird,
                         testing::Values(BirdCase{"chickenObj", kChickens,
                                                  &GameData::gameChickenTime, 6, 2, 200, true,
                                                  "chicken_come", nullptr},
                                         BirdCase{"crowObj", kCrows, &GameData::gameCrowTime, 5, 1,
                                                  100, false, "crow_come", "crow_go"}));

TEST_P(EachBird, IgnoredItCarriesOffTheOldestMaggots) {
  const int appetite = GetParam().appetite;
  // With 19 bought levels among 20 maggots, the whole loss falls on bought ones and
  // NormalMagDecreased equals the appetite.
  LevelEventGame game(20, GetParam().remote, {{"NumberTapped0", 19}});
  // The oldest maggots stand first in the list, so the one at index appetite has to be at the
  // front after the meal.
  const Ref<Maggot> firstSpared = Ui().instantiatedNormalMaggots.at(appetite);
  const Ref<BirdClicker> bird = AwaitBird(game);
  const float cameFrom = bird->GetNode().Position().x;
  EXPECT_TRUE(GameData::Instance().isPopUp);
  EXPECT_GE(game.TimesHeard(GetParam().call), 1);

  // Just after the landing the maggots are already gone from the colony and the store, but the
  // bird does not show them yet. Two seconds later it carries one renderer for each.
  game.Wait(Handler().inSpeed + 0.1s);
  EXPECT_EQ(CountMaggots(), 20 - appetite);
  EXPECT_EQ(game.StoredColony(), 20 - appetite);
  EXPECT_EQ(VariableManager::Instance().NormalMagDecreased, appetite);
  EXPECT_EQ(Ui().instantiatedNormalMaggots.front(), firstSpared);
  EXPECT_FALSE(CanTap(GetParam().control));
  EXPECT_TRUE(bird->GetNode().GetAll<CreatureRenderer>().empty());

  game.Wait(2s);
  EXPECT_EQ(std::ssize(bird->GetNode().GetAll<CreatureRenderer>()), appetite);
  EXPECT_FALSE(GameData::Instance().isPopUp);
  EXPECT_LT(Timer(), 0.2);

  game.Wait(Handler().outSpeed);
  EXPECT_FLOAT_EQ(bird->GetNode().Position().x,
                  GetParam().leavesWhereItCame ? cameFrom : -cameFrom);
  game.Wait(0.6s);
  EXPECT_FALSE(bird);
}

TEST_P(EachBird, IsHeardFromWhereItFlies) {
  LevelEventGame game(8, GetParam().remote);
  game.FreezeColony();
  const SoundRecorder& speakers = SoundRecorder::Attach();
  // Makes the samples ready beforehand, so that loading them does not fall into the flight whose
  // panning is measured.
  for (const char* call : {"crow_come", "crow_go", "chicken_come"}) LoadSound(call)->samples.Get();
  const Ref<BirdClicker> bird = AwaitBird(game);
  const float cameFrom = bird->isRight ? 1 : -1;
  game.Wait(Handler().inSpeed + 3s + Handler().outSpeed);

  // True if neighbouring pan values differ by no more than 0.02, which rules out audible jumps. A
  // list of one value passes.
  const auto glides = [](const std::vector<float>& pans) {
    for (std::size_t i = 1; i < pans.size(); ++i) {
      if (std::abs(pans[i] - pans[i - 1]) > 0.02F) return false;
    }
    return true;
  };
  const auto calls = speakers.Of(GetParam().call);
  ASSERT_EQ(calls.size(), 1);
  const std::vector<float>& coming = calls[0].pans;
  // Multiplying by the side folds left and right into one case: a pan of -0.8 from the left counts
  // as 0.8. The call must start beyond 0.5 and move at least 0.1 towards the other side.
  EXPECT_GT(coming.front() * cameFrom, 0.5F);
  EXPECT_LT(coming.back() * cameFrom, coming.front() * cameFrom - 0.1F);
  EXPECT_TRUE(glides(coming));

  if (GetParam().leavingCall == nullptr) return;
  const auto leaving = speakers.Of(GetParam().leavingCall);
  ASSERT_EQ(leaving.size(), 1);
  const float goesTo = GetParam().leavesWhereItCame ? cameFrom : -cameFrom;
  EXPECT_GT(leaving[0].pans.back() * goesTo, leaving[0].pans.front() * goesTo + 0.05F);
  EXPECT_TRUE(glides(leaving[0].pans));
}

TEST_P(EachBird, TappedItTakesNothingAndPaysOnce) {
  LevelEventGame game(8, GetParam().remote);
  game.FreezeColony();
  AwaitBird(game);
  game.Wait(3s);
  const double before = game.Balance();
  game.Tap(GetParam().control);
  EXPECT_FALSE(CanTap(GetParam().control));
  EXPECT_FALSE(GameData::Instance().isPopUp);

  // The reward is not booked at once. After 1.3 s the balance is unchanged, and after 7 s more it
  // has risen by one reward, not two.
  game.Wait(1.3s);
  EXPECT_EQ(game.Balance(), before);
  game.Wait(7s);
  EXPECT_NEAR(game.Balance(), before + GetParam().reward, 0.01);
  EXPECT_EQ(CountMaggots(), 8);
  EXPECT_TRUE(game.Birds().empty());
  EXPECT_EQ(Ui().animParent->ChildCount(), 0);
}

TEST_P(EachBird, WaitPausesForASmallColonyAndStartsOverNearTheEnd) {
  LevelEventGame game(GetParam().leastColony, GetParam().remote);
  game.FreezeColony();
  const float waited = Timer();
  EXPECT_GT(waited, 0);
  // One below the limit freezes the timer at its value and does not reset it, which is why it
  // later continues from waited.
  VariableManager::Instance().CurrentMaggotNo = GetParam().leastColony - 1;
  game.Wait(20s);
  EXPECT_EQ(Timer(), waited);

  VariableManager::Instance().CurrentMaggotNo = GetParam().leastColony;
  game.SetEaten(75.5);
  game.Wait(1s);
  EXPECT_NEAR(Timer(), waited + 1, 0.05);
  // Between 75.5 and 76.1 the behaviour flips from counting on to standing at zero.
  game.SetEaten(76.1);
  game.Wait(20s);
  EXPECT_EQ(Timer(), 0);
  EXPECT_TRUE(game.Birds().empty());
}

TEST_P(EachBird, EachOfAPairTakesItsShareButNeverTheLastMaggot) {
  LevelEventGame game(GetParam().leastColony, GetParam().remote,
                      {{"NumberTapped0", GetParam().leastColony - 1}});
  Handler().HandleMultiple();
  ASSERT_EQ(game.Birds().size(), 2);
  EXPECT_NE(game.Birds()[0]->isRight, game.Birds()[1]->isRight);
  game.Wait(Handler().inSpeed + 0.1s);
  // Six maggots less two chickens' shares leave 2; five less two crows' shares leave 3.
  EXPECT_EQ(game.StoredColony(), GetParam().leastColony - 2 * GetParam().appetite);

  // These visits ask for more than is left, so the loss has to stop at one maggot.
  for (int visit = 0; visit < 2; ++visit) Handler().HandleMultiple();
  game.Wait(15s);
  EXPECT_EQ(game.StoredColony(), 1);
  EXPECT_EQ(CountMaggots(), 1);
  EXPECT_EQ(VariableManager::Instance().NormalMagDecreased, GetParam().leastColony - 1);
}

TEST_P(EachBird, OnAFoodItTakesFromTheFoodColony) {
  LevelEventGame game(8, GetParam().remote, {{"FruitNumberTapped", 7}});
  game.Tap("PressFruitToPlay");
  AwaitBird(game);
  game.Wait(Handler().inSpeed + 0.1s);
  const auto& vm = VariableManager::Instance();
  // The food colony shrinks while the stored normal colony stays at 8.
  EXPECT_EQ(vm.CurrentFruitMaggot, 8 - GetParam().appetite);
  EXPECT_EQ(vm.FruitMagDecreased, GetParam().appetite);
  EXPECT_EQ(game.StoredColony(), 8);
}

TEST_P(EachBird, ItTakesBackOnlyTheUpgradeLevelsThatWereBought) {
  // Eleven of these maggots came otherwise than by the upgrade.
  LevelEventGame game(12, GetParam().remote, {{"NumberTapped0", 1}});
  game.FreezeColony();
  AwaitBird(game);
  game.Wait(Handler().inSpeed + 1s);
  EXPECT_EQ(game.StoredColony(), 12 - GetParam().appetite);
  // A chicken takes two maggots, but one level was bought, so the count stops at 1 and the label
  // falls to level 0.
  EXPECT_EQ(VariableManager::Instance().NormalMagDecreased, 1);
  EXPECT_EQ(game.The<ItemNoUpgradeHandler>().lvlText->text, "Lvl 0/20");
}

TEST(Birds, ALossAboveTheUpgradeLimitIsNotCounted) {
  LevelEventGame game(30, kCrows);
  // A visit leaves 28 or 29 maggots, still more than the 20 levels on the upgrade's label.
  ASSERT_TRUE(game.WaitUntil([&game] { return game.StoredColony() < 30; }, 20s));
  EXPECT_EQ(VariableManager::Instance().NormalMagDecreased, 0);
}

TEST(Birds, ABirdWaitsWhileTheCardsAreOpen) {
  LevelEventGame game(8, kCrows);
  // The cards open when the crow can already be tapped, so it is a visit under way that has to
  // wait.
  game.Until("crowObj", 15s);
  game.Tap("PressZudBtn");
  game.Wait(30s);
  EXPECT_EQ(game.StoredColony(), 8);
}

TEST(Birds, AVisitAndAPanelEachKeepTheirHoldOnTheScreen) {
  LevelEventGame game(8, kCrows);
  game.Until("crowObj", 15s);
  game.Tap("PressSettings");
  game.Until("CloseSettings", 1s);
  // Closing the panel must not release the visit's hold, and below, the end of the visit must not
  // release the panel's. A single flag that either side clears would fail one half.
  game.Tap("CloseSettings");
  EXPECT_TRUE(GameData::Instance().isPopUp);

  game.Tap("PressSettings");
  game.Wait(15s);
  EXPECT_TRUE(game.Birds().empty());
  EXPECT_TRUE(GameData::Instance().isPopUp);
}

TEST(Birds, AVisitThatCannotStartIsDroppedAndHoldsNothing) {
  LevelEventGame game(8, kCrows);
  // Without its object the visit throws as it begins. The 12 s leave room for one attempt at the
  // 10 s mark, matching the one expected catch.
  game.The<CrowHandler>().birdObj = nullptr;
  game.expectedCaught = 1;
  game.Wait(12s);
  EXPECT_TRUE(game.log.Warnings().at(0).ends_with(" ==> crowhandler_crowmovement_catch"));
  EXPECT_FALSE(GameData::Instance().isPopUp);
}

TEST(CrowTutorial, ComesLateKeepsChickensAwayAndCountsDown) {
  LevelEventGame game(8, R"({"ShowCrowAnim":1, "ShowChickenAnim":1, "ChickenMaxTime":50})",
                      {{"isCrowTutorialOver", 0}});
  // A chicken would be due within 50 s, so an empty sky at 88 s shows that the tutorial holds it
  // back.
  game.Wait(88s);
  EXPECT_TRUE(game.Birds().empty());
  game.Wait(6s);
  EXPECT_EQ(game.Birds().size(), 1);
  EXPECT_FALSE(CanTap("crowObj"));

  game.Until("crowObj", 3s);
  EXPECT_EQ(TextOf("progressText"), "4");
  // The digits last a second each: "4" at the start, "0" after 4.8 s, and nothing after 5.2 s,
  // when the tap is gone too.
  game.Wait(4.8s);
  EXPECT_EQ(TextOf("progressText"), "0");
  game.Wait(0.4s);
  EXPECT_EQ(TextOf("progressText"), "");
  EXPECT_FALSE(CanTap("crowObj"));
  EXPECT_EQ(VariableManager::Instance().IsCrowTutorialOver, 1);

  game.Wait(8s);
  EXPECT_EQ(game.StoredColony(), 7);
  // The next wait has to lie between 30 and 35 s.
  EXPECT_NEAR(game.The<CrowHandler>().randTime, 32.5, 2.5);
}

TEST(CrowTutorial, PutsTheNurserysHintAsideWhileItPoints) {
  LevelEventGame game(8, R"({"ShowCrowAnim":1})", {{"isCrowTutorialOver", 0}});
  const Ref<Node> nursery = Ui().growTutorial;
  ShowHint(nursery);
  game.Until("crowObj", 100s);
  EXPECT_FALSE(nursery->IsActiveSelf());
  EXPECT_TRUE(game.The<CrowHandler>().crowTutorial->IsActiveSelf());
  // Longer than the five second countdown, so the crow's hint has gone and the nursery's must be
  // back without a new call.
  game.Wait(6s);
  EXPECT_FALSE(game.The<CrowHandler>().crowTutorial->IsActiveSelf());
  EXPECT_TRUE(nursery->IsActiveSelf());
}

}  // namespace
}  // namespace wrigglet
