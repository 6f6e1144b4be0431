/*
 * Steps a TestWorld through its frames and checks when routines, tweens and delayed calls run and
 * what ends them. Actor supplies the routines and notes the frame number at chosen points, so a
 * test can compare exact frames. A routine that is ended shows itself by the notes or counts that
 * never come.
 */
#include <memory>
#include <vector>

#include <gmock/gmock.h>

#include "engine/world/tween.h"
#include "support/test_world.h"

namespace wrigglet {
namespace {

using testing::ElementsAre;

class Actor : public Component {
 public:
  Routine NoteFrames() {
    Note();
    co_await NextFrame();
    Note();
    co_await 0.2s;
    Note();
    co_await Grow(GetNode());
    Note();
  }

  // The Ref is kept in the routine's own frame while it waits, as the node may be destroyed
  // meanwhile. It may also be null, which makes the step fail.
  Routine Grow(Ref<Node> node) {
    co_await ScaleTo(node, 2, 0.5s);
    Note();
  }

  // The routine's frame holds a copy of `steps`, so the use count tells whether that frame has
  // been freed. The count rises after `each`, even if `each` has just ended the routine.
  Routine Loop(std::shared_ptr<int> steps, std::function<void()> each) {
    while (true) {
      co_await NextFrame();
      each();
      ++*steps;
    }
  }

  Routine FailInside() {
    co_await Grow(nullptr);
    Note();
  }

  std::vector<std::int64_t> frames;

 private:
  void Note() { frames.push_back(World::Current().Frame()); }
};

TEST(Routine, RunsItsFirstStepAtOnceAndWaitsExactly) {
  TestWorld world;
  auto& actor = world.AddNode().Add<Actor>();
  const Task task = actor.StartRoutine(actor.NoteFrames());
  world.Wait(1s);
  // At 60 frames a second, 0.2 s is 12 frames, from 1 to 13, and 0.5 s is 30, from 13 to 43. The
  // second 43 shows that the outer routine goes on in the very frame in which the inner one ends.
  EXPECT_THAT(actor.frames, ElementsAre(0, 1, 13, 43, 43));
  EXPECT_EQ(actor.GetNode().LocalScale(), Vec3{2});
  EXPECT_FALSE(task.Running());
}

TEST(Routine, EndsAndFreesItsLocalsWhenItEndsItsOwnOwnerInMidStep) {
  const std::vector<std::function<void(Actor&)>> endings = {
      [](Actor& actor) { actor.GetNode().Destroy(); }, [](Actor& actor) { actor.Destroy(); },
      [](Actor& actor) { actor.StopAllRoutines(); },
      [](Actor& actor) {
        Hide(actor);
        Show(actor);
      }};
  for (const auto& end : endings) {
    TestWorld world;
    auto& actor = world.AddNode().Add<Actor>();
    const auto steps = std::make_shared<int>(0);
    actor.StartRoutine(actor.Loop(steps, [&] { end(actor); }));
    world.Step(3);
    // The step under way runs on to its next co_await, which gives 1, and is never resumed.
    EXPECT_EQ(*steps, 1);
    EXPECT_EQ(steps.use_count(), 1);
  }
}

TEST(Routine, EndsWithTheTweenItAwaits) {
  TestWorld world;
  auto& actor = world.AddNode().Add<Actor>();
  Node& cancelled = world.AddNode();
  Node& destroyed = world.AddNode();
  const Task first = actor.StartRoutine(actor.Grow(cancelled));
  const Task second = actor.StartRoutine(actor.Grow(destroyed));
  world.Step();
  // Neither a cancelled tween nor a destroyed node may wake the routine, so no frame is noted.
  CancelTweens(cancelled);
  destroyed.Destroy();
  world.Wait(1s);
  EXPECT_THAT(actor.frames, ElementsAre());
  EXPECT_FALSE(first.Running() || second.Running());
}

TEST(Routine, AFailureInAnInnerRoutineEndsTheWholeUnderItsTag) {
  TestWorld world;
  auto& actor = world.AddNode().Add<Actor>();
  world.expectedCaught = 1;
  EXPECT_FALSE(actor.StartRoutine(actor.FailInside(), "actor_catch").Running());
  EXPECT_THAT(actor.frames, ElementsAre());
  EXPECT_THAT(world.log.Warnings(), ElementsAre(testing::EndsWith(" ==> actor_catch")));
}

TEST(Tween, EasesOutFromWhereTheNodeStandsAfterTheDelay) {
  TestWorld world;
  Node& node = world.AddNode();
  bool completed = false;
  MoveTo(node, {5, 0, 0}, 1s).Delayed(0.5s).OnComplete(node, [&] { completed = true; });
  node.SetPosition({1, 0, 0});
  world.Wait(1s);
  // The start is read after the delay, so it is 1, not 0. Half of the tween's time has passed, and
  // easing out has covered 1 - 0.5 * 0.5 = 0.75 of the way: 1 + 4 * 0.75 = 4.
  EXPECT_NEAR(node.Position().x, 4, 1e-3);
  EXPECT_FALSE(completed);
  world.Wait(0.5s);
  EXPECT_EQ(node.Position().x, 5);
  EXPECT_TRUE(completed);
}

TEST(Tween, OutlivesItsListenerWithoutCallingIt) {
  TestWorld world;
  Node& node = world.AddNode();
  Node& listener = world.AddNode();
  ScaleTo(node, 3, 0.5s).OnComplete(listener, [] { FAIL(); });
  // Here the tween's own node dies in its first update, so completion is not reported to `node`,
  // though that still lives.
  TweenValue(listener, 0, 1, 0.5s, [&](float) { listener.Destroy(); }).OnComplete(node, [] {
    FAIL();
  });
  world.Wait(1s);
  EXPECT_EQ(node.LocalScale(), Vec3{3});
}

TEST(Scheduler, OnlyUnscaledTweensRunWhileTimeStands) {
  TestWorld world;
  Node& scaled = world.AddNode();
  Node& unscaled = world.AddNode();
  world->timeScale = 0;
  ScaleTo(scaled, 2, 0.1s);
  ScaleTo(unscaled, 2, 0.1s).IgnoringTimeScale();
  scaled.Add<Component>().After(0.1s, [] { FAIL(); });
  world.Wait(1s);
  EXPECT_EQ(scaled.LocalScale().x, 1);
  EXPECT_EQ(unscaled.LocalScale().x, 2);
}

TEST(DelayedCall, RepeatsWhileHiddenUntilCancelledOrOwnerless) {
  TestWorld world;
  auto& cancels = world.AddNode().Add<Component>();
  auto& dies = world.AddNode().Add<Component>();
  int cancelsCalls = 0;
  int diesCalls = 0;
  // Calls fall due at 1 s, 1.5 s and 2 s. Two have come by the first check, and the third cancels
  // the rest from inside itself.
  cancels.Every(1s, 0.5s, [&] {
    if (++cancelsCalls == 3) cancels.CancelCalls();
  });
  dies.Every(1s, 0.5s, [&] {
    ++diesCalls;
    dies.GetNode().Destroy();
  });
  Hide(cancels);
  world.Wait(1.5s);
  EXPECT_EQ(cancelsCalls, 2);
  world.Wait(5s);
  EXPECT_EQ(cancelsCalls, 3);
  EXPECT_EQ(diesCalls, 1);
}

}  // namespace
}  // namespace wrigglet
