// A maggot's kinds, speeds, appetite and pay.
#include <gmock/gmock.h>

#include "art/models.h"
#include "core/constant.h"
#include "engine/ui/text.h"
#include "maggots/animal_maggots.h"
#include "maggots/animation_instancing.h"
#include "support/test_course.h"

namespace wrigglet {
namespace {

using enum MaggotType;
using testing::Contains;
using testing::EndsWith;

// The result must be checked by the caller, since a maggot that never arrives only makes the wait
// run out.
bool AwaitBite(TestLevel& level, Ref<RoutedMaggot> maggot) {
  return level.WaitUntil([&] { return IsEating(*maggot); }, 30s);
}

// Allows more time than a single bite, because a trip may take in several parts before the maggot
// is home.
bool AwaitRest(TestLevel& level, Ref<RoutedMaggot> maggot) {
  return level.WaitUntil([&] { return IsResting(*maggot); }, 120s);
}

TEST(Maggot, TheFirstBiteOfANewGameComesWithinTwentySeconds) {
  TestGame game;
  const auto bitten = [] {
    // There may be no current object in the first frames. A scale below 1 is the earliest sign of
    // a bite, as a part shrinks while it is eaten.
    return CurrentObject() && CurrentObject()->allDecayParts[0]->LocalScale().x < 1;
  };
  EXPECT_TRUE(game.WaitUntil(bitten, 20s));
}

TEST(Maggot, EachKindHasItsSpeed) {
  const struct {
    MaggotType type;
    float lowest, highest, afterUpgrade;
  } cases[] = {{Normal, 9, 10, 45},   {Robot, 9, 10, 45},     {Ninja, 9, 10, 45},
               {Special, 12, 12, 12}, {Super, 100, 100, 100}, {Wizard, 20, 20, 90}};
  TestLevel level;
  for (const auto& [type, lowest, highest, afterUpgrade] : cases) {
    level.player.CurSpeed = 10;
    const auto maggot = level.Start(type);
    // AnyOf accepts just the two values, not the range between them: 9 or 10 passes for a normal
    // maggot, 9.5 does not.
    EXPECT_THAT(maggot->speed, testing::AnyOf(lowest, highest)) << NameOf(type);
    level.player.CurSpeed = 45;
    // Carries the new speed to maggots that are already out. A Wizard goes from 20 to 90, twice
    // the player's speed each time, while Special and Super keep what they had.
    Game().OnSpeedDataUpdate();
    EXPECT_FLOAT_EQ(maggot->speed, afterUpgrade) << NameOf(type);
  }
  // A Special maggot takes its speed when it starts: the one above stayed at 12, but a new one at
  // player speed 45 gets 50.
  EXPECT_EQ(level.Start(Special)->speed, 50);
}

TEST(Maggot, BoostsHurryANormalMaggotUpToFiftyAndOnlyTapsHurryTheOthers) {
  // For a normal maggot a tap gives a tenth more, 10 to 11, and adds nothing to a doubling, which
  // gives 20 and not 22. At 30 either boost gives 50. Doubling leaves the Robot at 10, and the
  // Super gets only the tap's tenth, 110, beyond the limit of fifty.
  const struct {
    MaggotType type;
    float speed;
    bool doubled, pressed;
    float rate;
  } cases[] = {{Normal, 10, false, true, 11},    {Normal, 10, true, true, 20},
               {Normal, 25, false, true, 27.5F}, {Normal, 30, false, true, 50},
               {Normal, 30, true, false, 50},    {Robot, 10, true, false, 10},
               {Super, 100, true, true, 110}};
  TestLevel level;
  for (const auto& [type, speed, doubled, pressed, rate] : cases) {
    const auto maggot = level.Make(type);
    maggot->speed = speed;
    maggot->isPressed = pressed;
    level.data.doubleSpeed = doubled;
    EXPECT_FLOAT_EQ(maggot->Rate(), rate);
  }
}

TEST(Maggot, AFeverChangesItsBodyAndSpeedAndGivesItsColourBack) {
  TestLevel level;
  level.player.CurSpeed = 10;
  const auto maggot = level.Start();
  // Body and tint are kept from before the fever, as they are what the change back has to restore.
  const auto plain = maggot->bodyMesh->model;
  const Color colour = maggot->bodyMesh->tint;

  maggot->TurnToSpecialMaggots(Normal, Wizard);
  EXPECT_EQ(maggot->speed, 20);
  EXPECT_TRUE(maggot->bodyMesh->model == level.Make(Wizard)->bodyMesh->model);
  EXPECT_FALSE(maggot->bodyMesh->model == plain);
  // The bite is awaited while the fever lasts, because the eating animation depends on the kind
  // the maggot is at that moment.
  ASSERT_TRUE(AwaitBite(level, maggot));
  EXPECT_EQ(maggot->maggotAnim->CurrentState(), "SpecialMaggotEat");

  maggot->TurnToSpecialMaggots(Wizard, Normal);
  EXPECT_EQ(maggot->speed, 10);
  EXPECT_TRUE(maggot->bodyMesh->model == plain);
  EXPECT_EQ(maggot->bodyMesh->tint, colour);
}

TEST(Maggot, EatsOnePartMoreThanItsHungerUpgradesAndAnEliteRatThreeTimesThat) {
  // Two taps allow 2 + 1 = 3 parts. Under MaggotHandler the Ninja and the Wizard get three times
  // that, so 0 taps give 3 and 2 taps give 9, but the Robot stays at 3.
  const struct {
    decltype(TripCase::send) send;
    MaggotType type;
    int taps, parts;
  } cases[] = {{kSend<CatMaggotHandler>, Normal, 0, 1},
               {kSend<CatMaggotHandler>, Wizard, 2, 3},
               {kSend<MaggotHandler>, Robot, 2, 3},
               {kSend<MaggotHandler>, Ninja, 0, 3},
               {kSend<MaggotHandler>, Wizard, 2, 9}};
  TestCourse course;
  for (const auto& [send, type, taps, parts] : cases) {
    course.SetHungerTaps(taps);
    // Each case starts again at part 0, so curDecayInx afterwards is the number of parts taken on
    // this one trip.
    const Ref<RoutedMaggot> maggot = (course.*send)(0, -1, type);
    ASSERT_TRUE(AwaitRest(course, maggot));
    EXPECT_EQ(course.data.curDecayInx, parts);
    // Removed so that the next case counts the parts of its own maggot alone.
    maggot->GetNode().Destroy();
  }
}

TEST(Maggot, AnUpgradeCountsInMidBiteAndADroppedAllowanceEndsTheTrip) {
  TestLevel level;
  const auto maggot = level.Start();
  ASSERT_TRUE(AwaitBite(level, maggot));
  level.SetHungerTaps(5);
  ASSERT_TRUE(level.WaitUntil([&] { return maggot->hasEat == 3; }, 60s));
  // The allowance falls to 1 when three parts are already eaten, so a test for exact equality
  // would never end the trip. The count stops at 4, short of the 6 that five taps allowed.
  level.SetHungerTaps(0);
  ASSERT_TRUE(AwaitRest(level, maggot));
  EXPECT_EQ(level.data.curDecayInx, 4);
}

TEST(Maggot, ANewTripEndsTheWalkThatWasRunning) {
  TestLevel level;
  const auto maggot = level.Start();
  level.Wait(2s);
  // Sent again in mid-walk. The first walk must stop, or two walks would move the same maggot and
  // both would bite.
  maggot->GenerateMaggot(Normal, false);
  ColonyWatch watch;
  // The comma runs the watch on every poll and then yields the resting check as the condition.
  ASSERT_TRUE(level.WaitUntil([&] { return watch.Look(), IsResting(*maggot); }, 60s));
  // Only part 1 is bitten, and once. Part 0, claimed by the abandoned walk, is simply hidden, so
  // that it does not stay on the carcass for good.
  EXPECT_EQ(watch.bitten, std::multiset{1});
  EXPECT_LT(watch.longestStep, 0.02F);
  EXPECT_FALSE(level.Part(0).IsActive()) << "nobody else will come for it";
}

TEST(Maggot, TheAnimationFallbackRestartsOnlyAMaggotThatIsOnATrip) {
  TestLevel level;
  const auto idle = level.Make();
  const auto walking = level.Start();
  EXPECT_TRUE(walking->bodyMesh->instanced);
  Instancing().Disable();
  // The second call must change nothing, or the walking maggot would be restarted twice.
  Instancing().Disable();
  const auto later = level.Make();
  // The walker first claimed part 0 and took part 1 on its restart, which leaves the next index at
  // 2. A second restart, or one of the idle maggot, would push it to 3.
  EXPECT_EQ(walking->curDecayToEat, 1);
  EXPECT_EQ(level.data.curDecayInx, 2);
  for (const auto& maggot : {idle, walking, later}) EXPECT_FALSE(maggot->bodyMesh->instanced);
}

TEST(Maggot, ANewTripDropsWhatItCarriedAndADisabledPartShrinksAway) {
  TestLevel level;
  const auto maggot = level.Make();
  const Ref<Node> carried = maggot->eatenParts->AddChild();
  const Ref<Node> part = level.AddNode();
  maggot->GenerateMaggot(Normal, false);
  BaseMaggotHandler::DisableParts(*part, 2s);
  level.Wait(1s);
  // A Ref tests false once its node has been destroyed, which is how this file sees that something
  // is gone.
  EXPECT_FALSE(carried);
  EXPECT_NEAR(part->LocalScale().x, 0.5F, 0.02F);
  level.Wait(1.1s);
  EXPECT_FALSE(part);
}

TEST(Maggot, NoneStandsStillAtTheLowestSpeed) {
  TestLevel level;
  level.player.CurSpeed = 1;
  // At speed 10 a normal maggot gets 9 or 10. One less than the lowest speed would be 0, so
  // several are started to let the lower pick come up.
  for (int i = 0; i < 20; ++i) EXPECT_GT(level.Start()->speed, 0);
}

TEST(Maggot, WaitsWhileTheOfflinePanelOrTheCardGameIsOpen) {
  for (bool GameData::*open : {&GameData::isOfflinePopUp, &GameData::isZudGame}) {
    TestLevel level;
    const auto maggot = level.Start();
    // Pauses at each step of the way, not just once: two frames with the flag set, then one frame
    // of progress. The loop has no time limit of its own and ends with the bite or a failed
    // assertion.
    while (!IsEating(*maggot)) {
      const Vec3 place = maggot->GetNode().Position();
      level.data.*open = true;
      level.Step(2);
      ASSERT_EQ(maggot->GetNode().Position(), place);
      ASSERT_EQ(level.Part(0).LocalScale().x, 1);
      level.data.*open = false;
      level.Step();
    }
  }
}

TEST(Maggot, ABoughtMaggotClaimsAtOnceAndLandsThreeSecondsLater) {
  TestLevel level;
  const auto maggot = level.Make();
  maggot->InitialGenerate(Normal);
  // Checked before any time passes: the part is claimed at the purchase, so no other maggot can
  // take it during the jump.
  EXPECT_EQ(level.Object().ItemsEaten(), 1);
  level.Wait(2.9s);
  const Ref<Node> jumper = Ui().itemGenerationParent->Find("jumpMaggot");
  const Vec3 landing = jumper->Position();
  const CreatureRenderer& standIn = *jumper->GetInChildren<CreatureRenderer>();
  EXPECT_TRUE(standIn.model == maggot->bodyMesh->model);
  EXPECT_EQ(standIn.tint, maggot->bodyMesh->tint);
  EXPECT_EQ(ShownSize(*maggot), 0);
  level.Wait(0.2s);
  EXPECT_FALSE(jumper);
  EXPECT_EQ(ShownSize(*maggot), 1);
  EXPECT_LT(glm::distance(maggot->GetNode().Position(), landing), 0.03F);
  EXPECT_TRUE(AwaitBite(level, maggot));
}

TEST(Maggot, ABirdsCatchTakesTheHeldPartAndAnyStandIn) {
  TestLevel level;
  const auto walking = level.Start();
  const auto jumping = level.Make();
  jumping->InitialGenerate(Normal);
  level.Wait(1s);
  // Part 0 belongs to the walker and part 1 to the jumper. Removing the jumper must hide part 1 as
  // well, since nobody is left to eat it.
  jumping->CompleteForReplace();
  level.Step();
  EXPECT_FALSE(jumping);
  EXPECT_FALSE(Ui().itemGenerationParent->Find("jumpMaggot"));
  EXPECT_FALSE(level.Part(1).IsActive());

  // This maggot was never sent and holds no part, so its removal must not hide part 0.
  level.Make()->CompleteForReplace();
  EXPECT_TRUE(level.Part(0).IsActive()) << "it belongs to the maggot that is walking";
  EXPECT_THAT(Ui().instantiatedNormalMaggots, testing::ElementsAre(Ref<Maggot>(walking)));
}

TEST(Maggot, WithNothingLeftItWalksOutAndStays) {
  TestCourse course;
  // The course starts at its part count, so there is nothing to claim and the index must not move
  // past the end.
  const auto maggot = course.Send<CatMaggotHandler>(TestCourse::kParts, -1, Super);
  EXPECT_EQ(course.Trace(maggot), "catExitPaths|*");
  EXPECT_EQ(ShownSize(*maggot), 1);
  EXPECT_EQ(course.data.curDecayInx, TestCourse::kParts);

  // Once the level is complete a maggot is not sent at all: it rests at once and part 0 stays
  // unclaimed.
  course.data.isLevelComplete = true;
  EXPECT_TRUE(IsResting(*course.Send<CatMaggotHandler>(0)));
  EXPECT_EQ(course.data.curDecayInx, 0);
}

TEST(Maggot, ANormalRatSitsOutTheFeverAndStartsWhenItEnds) {
  TestCourse course;
  course.data.specialMaggotEffectApplied = true;
  // Neither another handler's normal maggot nor a Robot under MaggotHandler waits; only the pair
  // of MaggotHandler and Normal does.
  EXPECT_FALSE(IsResting(*course.Send<CowMaggotHandler>(0)));
  EXPECT_FALSE(IsResting(*course.Send<MaggotHandler>(0, -1, Robot)));
  const auto rat = course.Send<MaggotHandler>(7);
  course.Wait(3s);
  EXPECT_TRUE(IsResting(*rat));
  course.data.specialMaggotEffectApplied = false;
  ASSERT_TRUE(AwaitBite(course, rat));
  // The part that was next when the rat was sent is still the one it takes after the wait.
  EXPECT_EQ(rat->curDecayToEat, 7);
}

TEST(Maggot, TheBonusWaveEndsWithTheOneTripOfItsLastMaggot) {
  TestLevel level;
  const auto first = level.Start(Special);
  // The gap makes the two trips end apart, so that the flags can be checked between them.
  level.Wait(3s);
  const auto second = level.Start(Special);
  level.data.specialMaggots = {first, second};
  level.data.bonusMagApplied = level.data.bonus_Rv = true;
  // A Special maggot is destroyed after its trip instead of resting. The wave stays on while one
  // of the listed maggots is left.
  ASSERT_TRUE(level.WaitUntil([&] { return !first; }, 60s));
  EXPECT_TRUE(level.data.bonusMagApplied);
  ASSERT_TRUE(level.WaitUntil([&] { return !second; }, 60s));
  EXPECT_FALSE(level.data.bonusMagApplied || level.data.bonus_Rv);
  EXPECT_EQ(level.data.curDecayInx, 2);
}

TEST(Maggot, ABiteRaisesTheEarningAndItsCoinShowsWhatIsCredited) {
  for (const MaggotType type : {Normal, Wizard}) {
    TestLevel level;
    level.player.CurrencyPerItem = 100;
    level.data.doubleProfit = true;
    // The bite adds the first animal's multiplier to the 100. If that were 5, the earning would be
    // 105, and the doubled profit would make the coin read and pay 210.
    const double earning = 100 + Constant::Get().AnimalEarning.At(0).multiplier;
    const double before = level.player.PlayerCurrency.Get().RealValue();
    const auto gain = [&] { return level.player.PlayerCurrency.Get().RealValue() - before; };

    const auto maggot = level.Start(type);
    ASSERT_TRUE(AwaitBite(level, maggot));
    ASSERT_TRUE(level.WaitUntil([&] { return !IsEating(*maggot); }, 10s));
    EXPECT_NEAR(level.player.CurrencyPerItem.Get().RealValue(), earning, 1e-3);
    EXPECT_EQ(Ui().animParent->GetInChildren<Text>()->text,
              "+" + IdleCurrency(2 * earning).ToShortString());
    // The money arrives with the coin, not with the bite: nothing after 1.4 seconds, the full sum
    // by 1.6.
    level.Wait(1.4s);
    EXPECT_EQ(gain(), 0);
    // A coin in flight is still worth the animal's earning once the level has been left.
    Game().ClearLevel();
    level.Wait(0.2s);
    EXPECT_NEAR(gain(), 2 * earning, 1e-2);
  }
}

TEST(Maggot, AStepThatFailsIsLoggedUnderItsTagAndEndsOnlyThatTrip) {
  TestLevel level;
  const auto unlucky = level.Start();
  const auto other = level.Start();
  // The first maggot has already claimed this part, so its trip fails when it comes to use it.
  level.Part(0).Destroy();
  // Announces the one caught failure to the fixture.
  level.expectedCaught = 1;
  ASSERT_TRUE(AwaitRest(level, other));
  EXPECT_THAT(level.log.Warnings(), Contains(EndsWith(" ==> catmaggot_senddecay_catch")));
  EXPECT_FALSE(IsResting(*unlucky));
}

TEST(Maggot, ShowsOneSmileyForTwoSecondsAndItIsSeldomAngry) {
  TestLevel level;
  const auto maggot = level.Start();
  int angry = 0;
  for (int i = 0; i < 400; ++i) {
    maggot->ShowSmiley();
    // Just one of the two faces may be visible, even when a new smiley replaces one that is still
    // showing.
    ASSERT_NE(maggot->g_AngrySmiley->IsActive(), maggot->g_HappySmiley->IsActive());
    angry += maggot->g_AngrySmiley->IsActive() ? 1 : 0;
  }
  // About one in eight is angry: 400 / 8 = 50, with wide room for chance.
  EXPECT_NEAR(angry, 50, 25);
  level.Wait(2.1s);
  EXPECT_FALSE(maggot->g_AngrySmiley->IsActive() || maggot->g_HappySmiley->IsActive());
}

TEST(Maggot, IsLightEnoughForACrowdAndFacesOutward) {
  const Deferred<Mesh> crowd = CrowdMesh("creatures/maggot");
  const Mesh& mesh = crowd.Get();
  EXPECT_LE(mesh.indices.size() / 3, 340U);
  for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
    const Vertex& a = mesh.vertices[mesh.indices[i]];
    const Vec3 out = glm::cross(mesh.vertices[mesh.indices[i + 1]].position - a.position,
                                mesh.vertices[mesh.indices[i + 2]].position - a.position);
    // The triangle's winding must agree with the normal of its first vertex. A triangle without
    // area fails too, as its cross product is zero.
    ASSERT_GT(glm::dot(out, a.normal), 0);
  }
}

TEST(ScreenTaps, ASecondQuickTapHurriesTheColonyUntilTwoSecondsAfterTheLast) {
  constexpr Vec2 kGround{0.5F, 0.6F};
  TestGame game({.save = PastTutorials({{"isMaggotTutorialOver", 0}})});
  ASSERT_TRUE(game.WaitUntil([] { return !Ui().instantiatedNormalMaggots.empty(); }, 5s));
  const auto maggot = Ui().instantiatedNormalMaggots[0].As<BaseMaggotHandler>();
  const auto boosted = [&] { return maggot->isPressed && maggot->rippleEffect->IsActive(); };

  game.TapAt(kGround);
  EXPECT_FALSE(boosted());
  EXPECT_TRUE(VariableManager::Instance().IsMaggotTutorialOver);
  // Longer than the two seconds in which a tap can pair with the last one, so the next tap counts
  // as a first again.
  game.Wait(2.1s);
  game.TapAt(kGround);
  EXPECT_FALSE(boosted());
  game.Wait(0.5s);
  game.TapAt(kGround);
  // Measured from the last tap: 1.8 seconds later the boost must still hold.
  game.Wait(1.8s);
  EXPECT_TRUE(boosted());

  // A resting finger keeps nothing going, and lifting it does not arm the next tap.
  game.Drag(kGround, kGround, 3s);
  EXPECT_FALSE(maggot->isPressed || maggot->rippleEffect->IsActive());
  game.TapAt(kGround);
  EXPECT_FALSE(boosted());
}

}  // namespace
}  // namespace wrigglet
