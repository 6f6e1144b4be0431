/*
 * Builds the backdrops in a test world and checks where their props stand, how long their ground
 * mesh lives, and that they fill the picture within a triangle limit. BuildBackdrop() adds a
 * backdrop to the scene, and Show() and Hide() then decide whether it holds its mesh.
 */
#include "scenes/backdrops.h"

#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "art/stage.h"
#include "engine/draw/camera.h"
#include "engine/draw/graphics.h"
#include "engine/draw/mesh_renderer.h"
#include "engine/draw/renderer.h"
#include "scenes/backdrop/dressing.h"
#include "support/test_world.h"

namespace wrigglet {
namespace {

TEST(Backdrops, KeepTheirPropsOffTheRoutesAndLeaveTheGamesLuckAlone) {
  TestWorld world;
  // A copy of the generator. If building drew a number from the world's own, the two would differ
  // at the end.
  Random untouched = world->random;
  for (int index = 0; index < kBackdropCount; ++index) {
    for (const auto& prop : BuildBackdrop(world->Scene(), index).Children()) {
      const Vec2 at{prop->Position().x, prop->Position().z};
      // Clamping leaves a point inside the rectangle unchanged, so a prop is clear of the routes
      // exactly when the clamped point differs. A prop on the border counts as inside.
      EXPECT_NE(at, glm::clamp(at, kRoutesMin, kRoutesMax)) << prop->name << " of " << index;
    }
  }
  EXPECT_EQ(world->random.Float(0, 1), untouched.Float(0, 1));
}

TEST(Backdrops, HoldTheirGroundOnlyWhileOnShow) {
  TestWorld world;
  constexpr int kIndex = 3;
  Node& backdrop = BuildBackdrop(world->Scene(), kIndex);
  const Ref<MeshRenderer> ground = backdrop.Get<MeshRenderer>();
  backdrop.Show();
  // A weak pointer, as an owning one would keep the mesh alive and hide whether the backdrop let
  // go of it.
  const std::weak_ptr<const void> shown = ground->mesh.Identity();
  EXPECT_FALSE(shown.expired());
  backdrop.Hide();
  EXPECT_TRUE(shown.expired()) << "hidden, and listed by nobody";

  const std::vector<Deferred<Mesh>> listed = BackdropMeshes(kIndex);
  backdrop.Show();
  EXPECT_EQ(ground->mesh, listed.front()) << "the one that a preload holds";
}

TEST(Backdrops, FillTheTallestAndWidestScreensWithFewTriangles) {
  const Graphics graphics({.visible = false});
  Renderer renderer;
  TestWorld world;
  Node& eye = world->Scene().AddChild("camera", kStageCameraPosition);
  eye.SetLocalEuler(kStageCameraEuler);
  auto& camera = eye.Add<Camera>();
  camera.fieldOfView = kStageFieldOfView;
  // Transparent, so a pixel that the backdrop leaves uncovered shows up by its alpha.
  camera.background = Color(0);

  for (int index = 0; index < kBackdropCount; ++index) {
    Node& backdrop = BuildBackdrop(world->Scene(), index);
    backdrop.Show();
    for (const glm::ivec2 size : {glm::ivec2(45, 105), glm::ivec2(60, 80)}) {
      world->screen = size;
      const Pixels shot = renderer.Screenshot(size);
      int gaps = 0;
      for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) gaps += shot.At(x, y).a < 1 ? 1 : 0;
      }
      EXPECT_EQ(gaps, 0) << index;
      EXPECT_LT(renderer.Counts().triangles, 16'000) << index;
    }
    // Otherwise this backdrop could fill the gaps of the next one.
    backdrop.Hide();
  }
}

}  // namespace
}  // namespace wrigglet
