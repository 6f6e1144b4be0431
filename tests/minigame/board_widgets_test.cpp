/*
 * Checks four small board widgets, each on nodes in a bare test world with no game around it. The
 * timed ones are judged by letting the world's clock run and reading scale or visibility, the
 * others by what is left of their nodes and pictures after a call or a step.
 */
#include "minigame/board/board_widgets.h"

#include "engine/ui/image.h"
#include "engine/world/node.h"
#include "game/widgets/pumping_animation.h"
#include "support/test_world.h"

namespace wrigglet {
namespace {

TEST(PumpingAnimation, GrowsAndDropsBackLikeASawtooth) {
  TestWorld world;
  Node& node = world.AddNode();
  node.Add<PumpingAnimation>();
  // The scale gains 0.1 a second and starts again from 1 each second: 1.05 at 0.5 s, 1.095 at 0.95
  // s, and 1.005 at 1.05 s.
  world.Wait(0.5s);
  EXPECT_NEAR(node.LocalScale().x, 1.05, 0.001);
  world.Wait(0.45s);
  EXPECT_NEAR(node.LocalScale().x, 1.095, 0.001);
  world.Wait(0.1s);
  EXPECT_NEAR(node.LocalScale().x, 1.005, 0.001);
}

TEST(DisableAfterDelay, HidesItsNodeTwoSecondsAfterEachShowing) {
  TestWorld world;
  Node& node = world.AddNode();
  node.Add<DisableAfterDelay>();
  // The second pass shows that the delay starts afresh when the hidden node is shown again.
  for (int showing = 0; showing < 2; ++showing) {
    node.Show();
    world.Wait(1.9s);
    EXPECT_TRUE(node.IsActive());
    world.Wait(0.2s);
    EXPECT_FALSE(node.IsActive());
  }
}

TEST(HolderTest, TakesItsStandInsAndItselfAway) {
  TestWorld world;
  // A Ref turns false once its object is destroyed, which is how the removal is seen below.
  const Ref<Node> standIn = world.AddNode();
  Ref<HolderTest> holder;
  world->Build([&] {
    holder = world.AddNode().Add<HolderTest>();
    holder->dummy = {standIn};
  });
  world.Step();
  EXPECT_FALSE(standIn);
  EXPECT_FALSE(holder);
}

TEST(TemplateTopObjectController, ShowsTheCardAndTheTickAsAsked) {
  TestWorld world;
  Node& node = world.AddNode();
  auto& marker = node.Add<TemplateTopObjectController>();
  marker.CheckBoxOn = Picture(Portrait{});
  marker.GoldCard = node.Add<Image>();
  marker.CheckBox = node.Add<Image>();
  marker.Checker = node.Add<Image>();
  // True comes first, so the second pass must undo what the first one did.
  for (const bool done : {true, false}) {
    marker.HideGoldCard(done);
    marker.CheckCardTop(done);
    EXPECT_EQ(marker.GoldCard->color.a, done ? 0 : 1);
    EXPECT_EQ(marker.Checker->color.a, done ? 1 : 0);
    EXPECT_EQ(marker.CheckBox->picture == marker.CheckBoxOn, done);
  }
}

}  // namespace
}  // namespace wrigglet
