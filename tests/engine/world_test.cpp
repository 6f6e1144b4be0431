/*
 * Exercises the engine's world, nodes, events, animator, deferred values and parallel loop. The
 * world cases build a TestWorld, change nodes or components, then step or wait, because much of
 * what they check takes effect during a frame and not in the call itself. Recorder turns a
 * component's callbacks into strings in a list that the test owns, so a whole life can be compared
 * as one sequence. The Deferred and ParallelFor cases need no world and count what their lambdas
 * did.
 */
#include "engine/world/world.h"

#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "engine/base/deferred.h"
#include "engine/base/parallel.h"
#include "engine/world/animator.h"
#include "engine/world/templates.h"
#include "support/test_world.h"

namespace wrigglet {
namespace {

using testing::Each;
using testing::ElementsAre;
using Calls = std::vector<std::string>;

// Keeps a reference to the caller's list, so the list has to be declared before the world, as both
// users do. It then outlives the component, whose last callbacks may still append to it.
class Recorder : public Component {
 public:
  explicit Recorder(Calls& calls) : calls_(calls) {}

  // Empty until the owner sets it after Add, so a callback that runs too early leaves an entry
  // without the prefix.
  std::string label;

 private:
  void Awake() override { calls_.push_back(label + "awake"); }
  void OnEnable() override { calls_.push_back(label + "enable"); }
  void Start() override { calls_.push_back(label + "start"); }
  void Update() override { calls_.push_back(label + "update"); }
  void LateUpdate() override { calls_.push_back(label + "late"); }
  void OnPause(bool paused) override { calls_.push_back(label + (paused ? "pause" : "resume")); }
  void OnDisable() override { calls_.push_back(label + "disable"); }
  void OnDestroy() override { calls_.push_back(label + "destroy"); }

  Calls& calls_;
};

TEST(World, CallsAComponentInOrderThroughItsLife) {
  Calls calls;
  TestWorld world;
  Node& parent = world.AddNode();
  // Hidden before the child exists, so the recorder is inactive from its first moment and the step
  // may not even wake it.
  parent.Hide();
  parent.AddChild().Add<Recorder>(calls);
  world.Step();
  EXPECT_THAT(calls, ElementsAre());

  parent.Show();
  world.Step();
  world->SetPaused(true);
  world->SetPaused(false);
  // The exchange empties the list, so the second half compares just the calls made from here on.
  EXPECT_THAT(std::exchange(calls, {}),
              ElementsAre("awake", "enable", "start", "update", "late", "pause", "resume"));

  // Showing the parent again brings a second enable but no second awake or start. Destroy is
  // called before the step, yet update and late still come ahead of the final disable and destroy.
  parent.Hide();
  world.Step();
  parent.Show();
  parent.Destroy();
  world.Step();
  EXPECT_THAT(calls, ElementsAre("disable", "enable", "update", "late", "disable", "destroy"));
}

TEST(World, WakesATemplateOnlyWhenItIsWhole) {
  Calls calls;
  TestWorld world;
  const Template<Recorder> build = [&](Node& root) -> Ref<Recorder> {
    // Waking inside Add would log "awake" without "set ". No step follows either, so Instantiate
    // itself has to wake the finished node.
    auto& recorder = root.Add<Recorder>(calls);
    recorder.label = "set ";
    return recorder;
  };
  Instantiate(build, world->Scene());
  EXPECT_THAT(calls, ElementsAre("set awake", "set enable"));
}

TEST(World, HandlesDieAtTheEndOfTheFrameAndStayDead) {
  TestWorld world;
  const Ref<Node> parent = world.AddNode();
  const Ref<Node> child = parent->AddChild();
  const Ref<Component> component = child->Add<Component>();
  // The child is destroyed both by itself and through its parent, and the handles must still hold
  // until the step.
  child->Destroy();
  parent->Destroy();
  EXPECT_TRUE(component);

  world.Step();
  for (int i = 0; i < 3; ++i) world.AddNode();  // These reuse the counters of the dead.
  EXPECT_FALSE(parent || child || component);
  EXPECT_THROW(child->Show(), DeadHandle);
}

TEST(World, ASceneLoadKeepsOnlyWhatAskedToStay) {
  TestWorld world;
  world->AddScene([](Node& root) { root.AddChild("new"); });
  const Ref<Node> dropped = world.AddNode();
  const Ref<Node> kept = world.AddNode();
  world->KeepAcrossScenes(*kept);

  const auto load = world->LoadSceneAsync(0);
  EXPECT_TRUE(dropped);
  ASSERT_TRUE(world.WaitUntil([&] { return load->progress == 1; }, 1s));
  EXPECT_FALSE(dropped);
  EXPECT_TRUE(kept);
  EXPECT_TRUE(world->Scene().Find("new"));
}

TEST(World, AHeldSceneLoadWaitsUntilItsSceneIsReady) {
  TestWorld world;
  world->AddScene([](Node& root) { root.AddChild("first"); });
  world->AddScene([](Node& root) { root.AddChild("second"); });
  bool ready = false;
  std::vector<int> asked;
  // While this returns false the load stays below 1. One step after it turns true the scene is in.
  world->HoldSceneLoads([&](int index) {
    asked.push_back(index);
    return ready;
  });

  const auto load = world->LoadSceneAsync(1);
  for (int i = 0; i < 5; ++i) world.Step();
  EXPECT_LT(load->progress, 1);
  EXPECT_FALSE(world->Scene().Find("second"));
  ready = true;
  world.Step();
  EXPECT_EQ(load->progress, 1);
  EXPECT_TRUE(world->Scene().Find("second"));
  EXPECT_THAT(asked, testing::AllOf(testing::Not(testing::IsEmpty()), Each(1)));
}

TEST(World, AnExceptionEndsOneStepButABrokenAssetEndsTheGame) {
  TestWorld world;
  auto& component = world.AddNode().Add<Component>();
  bool wentOn = false;
  // Both calls fall due in the same step, so the second shows that a throw does not drop the rest
  // of the queue.
  component.After(0s, [] { throw std::runtime_error("oops"); });
  component.After(0s, [&] { wentOn = true; });
  world.expectedCaught = 1;
  world.Step();
  EXPECT_TRUE(wentOn);
  EXPECT_THAT(world.log.Warnings(), ElementsAre("oops ==> delayed_call_catch"));

  component.After(0s, [] { ReadAsset("no/such.file"); });
  EXPECT_THROW(world.Step(), AssetError);
}

TEST(Node, KeepsItsPlaceInTheWorldUnderATurnedAndScaledParent) {
  TestWorld world;
  // The child's offset (0, 0, 1) doubles to (0, 0, 2), turns by 90 degrees about y to (2, 0, 0),
  // and with the parent's (1, 0, 0) lands on (3, 0, 0).
  Node& parent = world->Scene().AddChild("", {1, 0, 0});
  parent.SetLocalEuler({0, 90, 0});
  parent.SetLocalScale(2);
  Node& child = parent.AddChild("", {0, 0, 1});
  EXPECT_LT(glm::distance(child.Position(), Vec3{3, 0, 0}), 1e-5);

  // The target lies one up and one forward of (3, 0, 0), which is a pitch of -45 degrees. Moving
  // under the scene must rewrite the local values so that place, turn and the doubled size stay as
  // seen.
  child.LookAt({3, 1, 1});
  child.SetParent(world->Scene());
  EXPECT_LT(glm::distance(child.LocalPosition(), Vec3{3, 0, 0}), 1e-5);
  EXPECT_LT(glm::distance(child.LocalEuler(), Vec3{-45, 0, 0}), 1e-3);
  EXPECT_EQ(child.LocalScale(), Vec3{2});
}

TEST(Event, SkipsListenersThatLeftDiedOrJoinedDuringTheRaise) {
  TestWorld world;
  Node& stays = world.AddNode();
  Node& leaves = world.AddNode();
  Node& dies = world.AddNode();
  Event<int> event;
  int heard = 0;
  event.Subscribe(stays, [&](int) {
    event.Unsubscribe(leaves);
    // This listener joins during Raise(1) and first hears Raise(10), hence 10 and not 11. The one
    // added during the second raise is not heard either, or the sum would be 20.
    event.Subscribe(world.world, [&](int amount) { heard += amount; });
  });
  event.Subscribe(leaves, [](int) { FAIL(); });
  event.Subscribe(dies, [](int) { FAIL(); });
  dies.Destroy();
  world.Step();
  event.Raise(1);
  event.Raise(10);
  EXPECT_EQ(heard, 10);
}

TEST(Animator, PlayingTheRunningStateAgainDoesNotRestartIt) {
  TestWorld world;
  auto& animator =
      world.AddNode().Add<Animator>(Animator::Clips{{.name = "idle", .length = 2s, .loops = true},
                                                    {.name = "hop", .length = 1s, .next = "idle"}});
  animator.Play("hop");
  world.Wait(0.5s);
  animator.Play("hop");
  EXPECT_NEAR(animator.Phase(), 0.5, 0.01);
  // Half a second finishes "hop" and 2.5 s remain for "idle", which is one loop of 2 s and a
  // quarter of the next.
  world.Wait(3s);
  EXPECT_EQ(animator.CurrentState(), "idle");
  EXPECT_NEAR(animator.Phase(), 0.25, 0.02);
  EXPECT_THROW(animator.Play("fly"), std::out_of_range);
}

TEST(Deferred, IsMadeOnceOnDemandAndPassesOnItsFailure) {
  std::atomic<int> made = 0;
  const Deferred<int> inner([&] { return ++made; });
  const Deferred<int> outer([&] { return inner.Get() + 1; });
  EXPECT_EQ(made, 0);
  outer.Prepare();
  inner.TryGet();
  EXPECT_EQ(outer.Get(), 2);
  EXPECT_EQ(made, 1);

  const Deferred<int> broken([]() -> int { throw AssetError("a.model", 3, "bad"); });
  // Prepare must not throw here; the failure is kept and comes out of Get.
  broken.Prepare();
  EXPECT_THROW(broken.Get(), AssetError);
}

TEST(ParallelFor, DoesEveryIndexOnceEvenWhenNestedAndPassesOnAFailure) {
  constexpr std::size_t kSide = 101;
  std::vector<int> visits(kSide * kSide);
  ParallelFor(kSide, 1, [&](std::size_t row) {
    // Each call writes an element of its own, so plain ints need no lock. A skipped index would
    // leave 0 and a repeated one 2.
    ParallelFor(kSide, 7, [&](std::size_t column) { ++visits[row * kSide + column]; });
  });
  EXPECT_EQ(visits, std::vector(kSide * kSide, 1));

  const auto failOnce = [](std::size_t i) {
    if (i == 50) throw AssetError("a.model", 3, "bad");
  };
  EXPECT_THROW(ParallelFor(kSide, 1, failOnce), AssetError);
}

}  // namespace
}  // namespace wrigglet
