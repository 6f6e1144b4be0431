/*
 * Aims and throws with pointer events, and checks the missile against the arc drawn during the
 * drag. The fixture builds the scene for one missile, and its Point feeds an event and steps the
 * world once, so the next line already sees the result. Down starts a drag, Move reshapes it and
 * Up throws.
 */
#include "scenes/throw_scene.h"

#include <gtest/gtest.h>

#include "engine/draw/camera.h"
#include "engine/draw/line_renderer.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "support/test_world.h"

namespace wrigglet {
namespace {

using enum PointerEvent::Kind;

struct ThrowScene : TestWorld {
  explicit ThrowScene(Missile missile) {
    world.Build([&] { BuildThrowScene(world.Scene(), missile); });
    Step();
  }

  void Point(PointerEvent::Kind kind, Vec2 at) {
    Input::Current().Feed({kind, at});
    Step();
  }

  template <class T>
  Ref<T> Find() {
    return world.Scene().GetInChildren<T>();
  }
};

TEST(ThrowScene, TheMaggotFliesAlongTheArcThatWasShown) {
  ThrowScene scene(Missile::Maggot);
  scene.Point(Down, {200, 200});
  scene.Point(Move, {260, 500});
  scene.Wait(0.3s);
  const Node& maggot = scene.Find<Rigidbody>()->GetNode();
  // A copy, because releasing the pointer empties the line while the flight is still compared with
  // it.
  const std::vector<Vec3> arc = scene.Find<LineRenderer>()->points;
  // Ten points span nine intervals. The full flight covers 2 * 4 * 4 / 9.81 = 3.26 units, so the
  // last point lies 1.47 away.
  ASSERT_EQ(arc.size(), 10);
  EXPECT_EQ(arc.front(), maggot.Position());
  // Nine twentieths of a flight at 4 units a second, both upward and away.
  EXPECT_NEAR(arc.back().z - arc.front().z, 0.45F * 2 * 4 * 4 / 9.81F, 1e-3F);

  scene.Point(Up, {260, 500});
  EXPECT_TRUE(scene.Find<LineRenderer>()->points.empty());
  ASSERT_TRUE(scene.WaitUntil([&] { return maggot.Position().z >= arc.back().z; }, 1s));
  EXPECT_LT(glm::distance(maggot.Position(), arc.back()), 0.08F);
}

TEST(ThrowScene, TheArcEndsWhereItHitsAndALevelDragHasNone) {
  ThrowScene scene(Missile::Maggot);
  auto& wall = scene.AddNode().Add<Collider>();
  wall.shape = Collider::Shape::Box;
  // The box is 0.2 deep around its centre, so the arc must stop at its near face, z = -0.1.
  wall.size = {5, 5, 0.2F};
  const std::vector<Vec3>& arc = scene.Find<LineRenderer>()->points;
  scene.Point(Down, {200, 200});
  scene.Point(Move, {200, 500});
  EXPECT_EQ(arc.size(), 4);
  EXPECT_NEAR(arc.back().z, -0.1F, 1e-4F);
  scene.Point(Move, {300, 200});
  EXPECT_EQ(arc.back(), arc.front());
}

TEST(ThrowScene, TheBallFliesAgainstThePullAndIsClearedAway) {
  ThrowScene scene(Missile::Ball);
  const Vec2 sling =
      Camera::Main()->WorldToScreenPoint(scene->Scene().Find("launchSpot")->Position());
  scene.Point(Down, sling);
  EXPECT_FALSE(scene.Find<Rigidbody>());
  // Pulling down and to the left must throw up and to the right.
  scene.Point(Up, sling - Vec2(60, 200));
  const Ref<Rigidbody> ball = scene.Find<Rigidbody>();
  ASSERT_TRUE(ball);
  EXPECT_TRUE(glm::all(glm::greaterThan(ball->velocity, Vec3(0.5F))));
  // The two waits bracket the ball's life: present after 1.9 seconds, gone by 2.1.
  scene.Wait(1.9s);
  EXPECT_TRUE(ball);
  scene.Wait(0.2s);
  EXPECT_FALSE(ball);
}

}  // namespace
}  // namespace wrigglet
