// The maggot's side of a visit to the toilet.
#include "maggots/toilets.h"
#include "support/test_level.h"

namespace wrigglet {
namespace {

/// One toilet that serves nobody by itself.
class Outhouse : public Component, public Toilets, public Toilet {
 public:
  static constexpr Vec3 kPlace{0.4F, 0, 0.8F};

  // Registers the new component with the OpenToilets service. The tests call this before they
  // start a maggot, so the toilet is there from the first choice on.
  static Outhouse& Open(TestLevel& level) {
    auto& outhouse = level.AddNode().Add<Outhouse>();
    level.world.Service<OpenToilets>().toilets = outhouse;
    return outhouse;
  }

  // Room is checked here and not when a maggot is added. With room at 1, an empty queue offers the
  // toilet and a queue of one gives null.
  Ref<Toilet> SelectRandomToilet() override { return queue.size() < room ? this : nullptr; }
  bool IsQueued(const BaseMaggotHandler& maggot) const override {
    return std::ranges::count(queue, &maggot) > 0;
  }
  Vec3 Place() const override { return kPlace; }
  // The maggot joins the queue before its check is started, so a check that asks IsQueued finds it
  // there.
  Vec3 GetRandomPointAndAddToList(BaseMaggotHandler& maggot) override {
    queue.push_back(&maggot);
    maggot.InitiateCheckOnToilet();
    return kPlace;
  }

  void SendBackThoseWaiting() {
    std::erase_if(queue, [](BaseMaggotHandler* maggot) {
      // The exchange tests and clears the flag in one go; maggots still on their way keep their
      // place. The vector is being walked at this moment, so GenerateMaggot must not add to the
      // queue before it returns.
      if (!std::exchange(maggot->IsWaitingForToilet, false)) return false;
      maggot->GenerateMaggot(maggot->maggotType, true);
      return true;
    });
  }

  std::size_t room = 20;
  std::vector<BaseMaggotHandler*> queue;
};

TEST(ToiletVisit, OnlyNormalMaggotsGoAndOnlyWhileThereIsRoom) {
  TestLevel level;
  Outhouse& outhouse = Outhouse::Open(level);
  outhouse.room = 1;
  // The robot goes while the one place is still free, so its coming to rest unqueued is due to its
  // kind and not to a lack of room.
  const auto robot = level.Start(MaggotType::Robot);
  ASSERT_TRUE(level.WaitUntil([&] { return IsResting(*robot); }, 60s));
  const auto first = level.Start();
  ASSERT_TRUE(level.WaitUntil([&] { return first->IsWaitingForToilet; }, 60s));
  EXPECT_LT(glm::distance(first->GetNode().Position(), Outhouse::kPlace), 1e-4F);
  const auto second = level.Start();
  EXPECT_TRUE(level.WaitUntil([&] { return IsResting(*second); }, 60s));
  EXPECT_EQ(outhouse.queue, std::vector<BaseMaggotHandler*>{first.Get()});
}

TEST(ToiletVisit, AMaggotComesBackInItsColourAndClaimsOnlyAtTheEndOfItsWalk) {
  TestLevel level;
  level.data.isMagColorful = 1;
  Outhouse& outhouse = Outhouse::Open(level);
  const auto maggot = level.Start();
  for (int visit = 1; visit <= 3; ++visit) {
    ASSERT_TRUE(level.WaitUntil([&] { return maggot->IsWaitingForToilet; }, 60s));
    const int colour = maggot->texAssigned;
    outhouse.SendBackThoseWaiting();
    // Shortly before the walk ends the count must still be where it was. On the first visit it is
    // 1 after 6.9 s, and by 9.1 s the maggot has claimed part 1.
    level.Wait(6.9s);
    EXPECT_EQ(level.data.curDecayInx, visit);
    level.Wait(2.2s);
    EXPECT_EQ(maggot->curDecayToEat, visit);
    EXPECT_EQ(maggot->texAssigned, colour);
  }
}

TEST(ToiletVisit, AMaggotThatComesBackToNothingClaimsNoPart) {
  TestLevel level("Cat", 602);
  Outhouse& outhouse = Outhouse::Open(level);
  const auto maggot = level.Start();
  ASSERT_TRUE(level.WaitUntil([&] { return maggot->IsWaitingForToilet; }, 60s));
  outhouse.SendBackThoseWaiting();
  // This second maggot takes 603, the last part, while the first is walking back. The first
  // therefore keeps 602 as the part it last claimed.
  level.Start();
  level.Wait(10s);
  EXPECT_EQ(level.data.curDecayInx, 604);
  EXPECT_EQ(maggot->curDecayToEat, 602);
}

TEST(ToiletVisit, AMaggotThatItsQueueDroppedGoesBackToWorkOnceItHasArrived) {
  TestLevel level;
  Outhouse& outhouse = Outhouse::Open(level);
  const auto maggot = level.Start();
  ASSERT_TRUE(level.WaitUntil([&] { return !outhouse.queue.empty(); }, 60s));
  // Adding to the queue has already started one check; this asks for another on top of it.
  maggot->InitiateCheckOnToilet();
  outhouse.queue.clear();
  ASSERT_TRUE(level.WaitUntil([&] { return maggot->IsWaitingForToilet; }, 30s));
  EXPECT_EQ(level.data.curDecayInx, 1);
  level.Wait(1s);
  EXPECT_FALSE(maggot->IsWaitingForToilet);
  EXPECT_EQ(level.data.curDecayInx, 2);

  // The second check replaced the first, so none is left running to send it off again.
  maggot->IsWaitingForToilet = true;
  // A check still running would see a waiting maggot that is in no queue and send it to work,
  // which would raise the count to 3.
  level.Wait(3s);
  EXPECT_EQ(level.data.curDecayInx, 2);
}

TEST(ToiletVisit, ABigColonyStillEatsEachPartOnceAndNeverJumps) {
  TestLevel level;
  Outhouse& outhouse = Outhouse::Open(level);
  outhouse.room = 60;
  level.player.CurSpeed = 20;
  for (int i = 0; i < 150; ++i) level.Start();
  ColonyWatch watch;
  const auto allBitten = [&] {
    // Called at each look, so waiting maggots are sent back at once until the level is complete,
    // and not after that.
    if (!level.data.isLevelComplete) outhouse.SendBackThoseWaiting();
    watch.Look();
    return watch.bitten.size() >= 604;
  };
  ASSERT_TRUE(level.WaitUntil(allBitten, 300s));
  level.Wait(10s);
  watch.ExpectEachBittenOnce(604);
  EXPECT_EQ(level.data.curDecayInx, 604);
  EXPECT_LT(watch.longestStep, 0.07F) << watch.longestStepAt;
  EXPECT_LT(watch.sharpestPop, 0.6F);
}

}  // namespace
}  // namespace wrigglet
