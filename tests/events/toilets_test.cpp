/*
 * Follows maggots through the toilets: being called from the queue, the three animations of a
 * visit, the walk back to work, and the ways a visit can be cut short. The tests switch the
 * toilets on by remote settings, wait with AwaitVisitor for the first toilet to become occupied,
 * and then watch its WaitingMaggots and the visitor's animation. Queues and levels share state, so
 * several tests check that a maggot leaving the level, or turning special, leaves neither a place
 * in a queue nor a claim on a part behind. The last test needs no visitor and checks where the
 * toilets stand on every level.
 */
#include <set>

#include "art/models.h"
#include "engine/world/animator.h"
#include "events/level_event_game.h"
#include "events/toilets/toilet_handler.h"
#include "events/toilets/toilet_manager.h"
#include "game/roles/decay_object.h"
#include "game/ui_controller.h"
#include "maggots/routed_maggot.h"
#include "scenes/level_objects.h"
#include "support/test_level.h"

namespace wrigglet {
namespace {

constexpr const char* kToiletsOn = R"({"IsToiletOn":1})";

ToiletScript& ToiletAt(int index) { return *ToiletManager::Instance().toilets.at(index); }

/// Waits until the first toilet has just called a maggot in.
Ref<BaseMaggotHandler> AwaitVisitor(LevelEventGame& game) {
  EXPECT_TRUE(game.WaitUntil([] { return !ToiletAt(0).IsFree(); }, 120s));
  // The maggot inside still holds the first place in the queue. On a timeout with an empty queue,
  // at throws here.
  return ToiletAt(0).WaitingMaggots.at(0);
}

TEST(Toilets, AreOffUnlessAskedFor) {
  LevelEventGame game(5, "{}");
  game.Wait(60s);
  // The toilets exist in the scene even when switched off, but their manager is never started and
  // nobody queues.
  EXPECT_FALSE(ToiletManager::Instance().IsInitialized());
  EXPECT_FALSE(Ui().toiletObjs->IsActive());
  EXPECT_TRUE(ToiletAt(0).WaitingMaggots.empty());
}

TEST(Toilets, TheOlderLayoutShowsTheRowOnlyIfItIsOnAndItsButtonBare) {
  for (const int isOn : {0, 1}) {
    LevelEventGame game(1, "{}");
    // Set after the level has started, so ShowToiletObj is called again to apply it.
    GameData::Instance().gameToiletOn = isOn;
    Game().ShowToiletObj();
    EXPECT_EQ(Ui().toiletObjs->IsActive(), isOn == 1);
    const auto button = Ui().toiletHandlers.at(0).As<ToiletHandler>();
    EXPECT_TRUE(button->GetNode().IsActiveSelf());
    EXPECT_FALSE(button->vipIcon->IsActiveSelf() || button->plusIcon->IsActiveSelf());
  }
}

TEST(Toilets, AVisitPlaysThreeAnimationsAndSendsTheMaggotBackToWork) {
  LevelEventGame game(1, R"({"IsToiletOn":1, "ToiletSpeed":2})");
  const Ref<BaseMaggotHandler> maggot = AwaitVisitor(game);
  game.Wait(0.35s);
  EXPECT_LT(glm::distance(maggot->GetNode().Position(), ToiletAt(0).tr_pottyPoint), 0.001);

  // The states must follow one another in exactly this order. With a ToiletSpeed of 2 the visit
  // takes 1.5 + 0.75 + 1.5 = 3.75 s.
  for (const auto& [state, length] :
       {std::pair{"Going", 1.5}, {"Toilet", 0.75}, {"Comeing", 1.5}}) {
    ASSERT_EQ(maggot->maggotAnim->CurrentState(), state);
    const double began = game->UnscaledTime();
    const std::string playing = state;
    ASSERT_TRUE(game.WaitUntil([&] { return maggot->maggotAnim->CurrentState() != playing; }, 2s));
    // The changes are noticed frame by frame, so a small tolerance is needed.
    EXPECT_NEAR(game->UnscaledTime() - began, length, 0.06) << state;
  }
  EXPECT_TRUE(ToiletAt(0).WaitingMaggots.empty());
  EXPECT_FALSE(maggot->IsWaitingForToilet);

  // It claims its next part only at the end of its walk back.
  const int handedOut = GameData::Instance().curDecayInx;
  game.Wait(6.9s);
  EXPECT_EQ(GameData::Instance().curDecayInx, handedOut);
  game.Wait(2.2s);
  // curDecayInx is the index of the next part to hand out, so the only maggot now holds the part
  // that the old value named.
  EXPECT_EQ(maggot.As<RoutedMaggot>()->curDecayToEat, handedOut);
}

TEST(Toilets, OnlyUnlockedOnesTakeMaggotsTwentyEachAndAnUnlockIsKept) {
  StoredValues save;
  {
    LevelEventGame game(60, kToiletsOn);
    game.Wait(60s);
    // Accepts 19 or 20, because a maggot may just have left and not been replaced yet.
    EXPECT_NEAR(ToiletAt(0).WaitingMaggots.size(), 19.5, 0.5);
    EXPECT_TRUE(ToiletAt(1).WaitingMaggots.empty());
    // Opens the second toilet alone; the third must still be empty after its neighbour has filled
    // for 30 s.
    game.Tap("UnlockToilet");
    game.Wait(30s);
    EXPECT_FALSE(ToiletAt(1).WaitingMaggots.empty());
    EXPECT_TRUE(ToiletAt(2).WaitingMaggots.empty());
    save = game.Close();
  }
  EXPECT_EQ(save.at("IsUnlocked1"), StoredValue(1));
  // Starts from the stored values, so the second toilet must be open without another tap.
  const LevelEventGame game(60, kToiletsOn, save);
  EXPECT_TRUE(ToiletAt(1).g_Toilet->IsActive());
  EXPECT_FALSE(ToiletAt(1).g_ToiletDisabled->IsActive());
  EXPECT_TRUE(ToiletAt(2).g_ToiletDisabled->IsActive());
}

TEST(Toilets, EveryFifthVisitIsHeard) {
  LevelEventGame game(12, kToiletsOn);
  for (int visit = 1; visit <= 10; ++visit) {
    AwaitVisitor(game);
    game.Wait(4s);
    // Integer division gives 0 for visits 1 to 4, 1 for 5 to 9 and 2 for the tenth.
    EXPECT_EQ(game.TimesHeard("toilet"), visit / 5);
    // Lets this visitor leave. Otherwise AwaitVisitor could return at once with the same one and
    // count its visit twice.
    game.Wait(0.7s);
  }
}

TEST(Toilets, AMaggotTurnedSpecialLeavesAtTheNextStep) {
  LevelEventGame game(6, kToiletsOn);
  const Ref<BaseMaggotHandler> visitor = AwaitVisitor(game);
  game.Wait(1s);
  // A copy, because turning the maggots may take them out of the real queue while the loop is
  // running.
  const auto queue = ToiletAt(0).WaitingMaggots;
  for (const auto& maggot : queue)
    maggot->TurnToSpecialMaggots(MaggotType::Normal, MaggotType::Robot);
  game.Wait(1s);
  // The visitor drops out within a second, while those behind it get 25 s more.
  EXPECT_FALSE(ToiletManager::Instance().IsQueued(*visitor));
  EXPECT_EQ(visitor->maggotAnim->CurrentState(), Constant::IAPMaggotWalkAnim);
  game.Wait(25s);
  for (const auto& maggot : queue) EXPECT_FALSE(ToiletManager::Instance().IsQueued(*maggot));
}

TEST(Toilets, TheStepsOfAVisitActOnlyOnTheMaggotThatBeganIt) {
  for (const Seconds intoVisit : {0.1s, 1.0s, 2.5s, 4.0s}) {
    // Every moment is tried with both endings: the visitor is taken out of the level, or the whole
    // level is left for a food.
    for (const bool isCaught : {true, false}) {
      SCOPED_TRACE(testing::Message() << intoVisit.count() << " s, caught: " << isCaught);
      LevelEventGame game(2, kToiletsOn);
      const Ref<BaseMaggotHandler> visitor = AwaitVisitor(game);
      game.Wait(intoVisit);
      if (isCaught) {
        visitor->CompleteForReplace();
      } else {
        UIController::Instance().PressFruitToPlay();
        game.AwaitColony(1);
      }

      // The next in line has not reached its waiting place, so it must be left alone.
      const auto next = Ui().instantiatedNormalMaggots.front().As<BaseMaggotHandler>();
      // With its own routines stopped, the maggot can be moved only by a leftover step of the
      // earlier visit, which is what the position check looks for.
      next->StopAllRoutines();
      // It may have queued by itself already, and must not stand in the queue twice.
      std::erase(ToiletAt(0).WaitingMaggots, next);
      ToiletAt(0).GetRandomPointAndAddToList(*next);
      const Vec3 place = next->GetNode().Position();
      // Long enough for whatever remained of the interrupted visit to have run out.
      game.Wait(6s);
      EXPECT_EQ(ToiletAt(0).WaitingMaggots.at(0), next);
      EXPECT_EQ(next->GetNode().Position(), place);

      // Stands in for the arrival that its stopped routine can no longer report. The toilet must
      // then call it in, which shows that the interrupted visit did not leave it occupied.
      next->IsWaitingForToilet = true;
      game.Wait(0.5s);
      EXPECT_EQ(next->maggotAnim->CurrentState(), "Going");
    }
  }
}

TEST(Toilets, AWaitingMaggotTakesNoPartOfTheNextLevel) {
  // The level is left in each frame of one round of the maggots' queue checks.
  for (int frame = 0; frame < 60; ++frame) {
    LevelEventGame game(4, kToiletsOn);
    AwaitVisitor(game);
    game.Step(frame);
    UIController::Instance().PressSquidBtn();
    game.Step();
    // In the first frame of the new level nothing has been handed out yet, so any other value
    // means that a queued maggot from the old level has claimed a part.
    ASSERT_EQ(GameData::Instance().curDecayInx, 0) << frame;
  }
}

TEST(Toilets, AColonyOf150IsHandedEveryPartExactlyOnce) {
  LevelEventGame game(1, kToiletsOn, {{"IsUnlocked1", 1}, {"IsUnlocked2", 1}});
  // The number takes effect when the level is entered again, so the map is visited and left at
  // once.
  VariableManager::Instance().CurrentMaggotNo = 150;
  UIController::Instance().BackMainScreen();
  UIController::Instance().PressAnimalBackBtn();
  ASSERT_TRUE(game.WaitUntil(IsLevelRunning, 3s));
  const GameData& data = GameData::Instance();
  const int first = data.curDecayInx;

  // A maggot shows a claim by holding another part than it did a frame ago.
  std::multiset<int> claims;
  std::map<const Maggot*, int> held;
  // Runs as the condition of WaitUntil, so it looks at the whole colony every time the condition
  // is checked and ends with the level.
  const auto noteClaims = [&] {
    for (const Ref<Maggot>& maggot : Ui().instantiatedNormalMaggots) {
      const int part = maggot.As<RoutedMaggot>()->curDecayToEat;
      // exchange stores the new part and returns the old one, so a part counts once however long
      // the maggot holds it.
      if (std::exchange(held[maggot.Get()], part) != part) claims.insert(part);
    }
    return data.isLevelComplete;
  };
  ASSERT_TRUE(game.WaitUntil(noteClaims, 1200s));

  EXPECT_EQ(game.LiveColony(), 150);
  // The sound comes at every fifth visit, so six of them mean at least 30 visits during the level.
  EXPECT_GT(game.TimesHeard("toilet"), 5);
  const int parts = data.curBaseDecay->partsCount;
  // The total rules out parts outside the range, and the loop below rules out parts missed or
  // handed out twice.
  EXPECT_EQ(std::ssize(claims), parts - first);
  for (int part = first; part < parts; ++part) ASSERT_EQ(claims.count(part), 1) << part;
}

TEST(Toilets, TheOlderButtonStaysHiddenButStillDropsAToilet) {
  LevelEventGame game(1, kToiletsOn);
  auto& button = game.The<ToiletHandler>();
  EXPECT_FALSE(button.GetNode().IsActive());
  EXPECT_FALSE(CanTap("RewardToilet"));

  const Vec3 ground = button.GetNode().Position();
  button.RewardToilet();
  EXPECT_EQ(VariableManager::Instance().AvailableToilet, 4);
  EXPECT_TRUE(button.GetNode().IsActive());
  EXPECT_EQ(button.GetNode().Position(), Vec3(0, 25, 0));
  game.Wait(0.5s);
  // A second reward in mid-fall must still end on the ground, not at the height where the toilet
  // was when it came.
  button.RewardToilet();
  game.Wait(1.6s);
  EXPECT_LT(glm::distance(button.GetNode().Position(), ground), 0.001);
}

/// What a toilet covers of the ground, as (x, z) corners.
std::pair<Vec2, Vec2> FootprintOf(const ToiletScript& toilet) {
  // The corners are turned and moved along with the toilet and boxed again, so all four are
  // needed: for a rotated toilet the outermost ones can be any of them.
  const Bounds own = LoadModel("scenery/toilet").body.shape.Box();
  Bounds placed;
  for (const Vec3 corner :
       {own.low, own.high, Vec3{own.low.x, 0, own.high.z}, Vec3{own.high.x, 0, own.low.z}}) {
    placed.Include(toilet.g_Toilet->Global().Apply(corner));
  }
  // The y of these pairs holds the z of the world, here and in the test below.
  return {Vec2{placed.low.x, placed.low.z}, Vec2{placed.high.x, placed.high.z}};
}

TEST(Toilets, OnEveryLevelStandClearOfEveryHoleAndOfTheObject) {
  for (const std::string& kind : EveryKind()) {
    TestLevel level(kind);
    level.Step();
    const LevelObject& placed = level.Object();
    const std::string model =
        placed.IsFood() ? ModelNameOf(placed.fruitType) : ModelNameOf(placed.animalType);
    // Covers the whole object and its remains, since either may reach further than the other.
    Bounds object(WholeMesh(model).Get());
    object.Include(Bounds(RemainsMesh(model).Get()));
    const std::vector<Vec3> holes = HolesOfCurrentLevel();
    for (int i = 0; i < 3; ++i) {
      const auto [low, high] = FootprintOf(ToiletAt(i));
      for (const Vec3 hole : holes) {
        const Vec2 at{hole.x, hole.z};
        // clamp gives the point of the footprint nearest to the hole. For a footprint from (0, 0)
        // to (2, 1) and a hole at (3, 1) that is (2, 1), at distance 1; a hole inside gives
        // distance 0 and fails.
        EXPECT_GE(glm::distance(glm::clamp(at, low, high), at), kHoleRadius)
            << kind << ": toilet " << i << " on the hole at " << hole.x << ", " << hole.z;
      }
      const bool isBehind = low.y > object.high.z;
      const bool isBeside = low.x > object.high.x || high.x < object.low.x;
      EXPECT_TRUE(isBehind || isBeside) << kind << ": toilet " << i << " on the object";
    }
  }
}

}  // namespace
}  // namespace wrigglet
