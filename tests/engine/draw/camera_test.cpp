/*
 * Checks that a tilted camera's conversions between world, screen and clip space agree, that it
 * keeps framing the same view on taller and wider screens, which camera counts as the main one,
 * and how the play area is fitted into a window.
 */
#include "engine/draw/camera.h"

#include <gtest/gtest.h>

#include "engine/draw/graphics.h"
#include "support/test_world.h"

namespace wrigglet {
namespace {

Camera& AddTiltedCamera(TestWorld& world) {
  Node& node = world.AddNode();
  node.SetLocalPosition({0.3F, 3, -2});
  node.SetLocalEuler({55, 10, 0});
  return node.Add<Camera>();
}

TEST(Camera, ConversionsAgreeWithEachOtherAndWithWhatIsDrawn) {
  for (const bool orthographic : {false, true}) {
    TestWorld world;
    Camera& camera = AddTiltedCamera(world);
    camera.orthographic = orthographic;
    camera.viewport = {.origin = {0.5F, 0.25F}, .size = {0.5F, 0.5F}};
    const Vec3 point{0.9F, 0.1F, 0.4F};

    const Vec3 screen = camera.WorldToScreenPoint(point);
    EXPECT_LT(glm::distance(camera.ScreenToWorldPoint(screen), point), 1e-4F);
    const Ray ray = camera.ScreenPointToRay(screen);
    EXPECT_LT(glm::distance(ray.At(glm::distance(ray.origin, point)), point), 1e-3F);
    const Vec4 clip = camera.ViewProjection() * Vec4(point, 1);
    // Clip space runs from -w to w, so dividing by w, halving and adding a half gives viewport
    // coordinates from 0 to 1.
    const Vec2 drawnAt = Vec2(clip) / clip.w / 2.0F + 0.5F;
    EXPECT_LT(glm::distance(camera.ScreenToViewportPoint(screen), drawnAt), 1e-4F);
    EXPECT_FALSE(camera.Covers({100, 480}));
    EXPECT_TRUE(camera.Covers({400, 480}));
  }
}

TEST(Camera, EveryScreenShapeShowsAllThatIsFramed) {
  TestWorld world;
  const Camera& camera = AddTiltedCamera(world);
  const Vec3 corner = camera.ScreenToWorldPoint({540, 960, 3});

  // The added 300 pixels of height are split evenly, moving the old top corner up by 150; below,
  // 180 more in width move it right by 90.
  world->screen = {540, 1260};
  EXPECT_LT(glm::distance(Vec2(camera.WorldToScreenPoint(corner)), Vec2(540, 1110)), 0.1F);
  world->screen = {720, 960};
  EXPECT_LT(glm::distance(Vec2(camera.WorldToScreenPoint(corner)), Vec2(630, 960)), 0.1F);
}

TEST(Camera, TheMainOneIsTheFirstActiveOneToDraw) {
  TestWorld world;
  EXPECT_FALSE(Camera::Main());
  Camera& late = AddTiltedCamera(world);
  Camera& early = AddTiltedCamera(world);
  early.order = -1;
  EXPECT_EQ(Camera::Main().Get(), &early);
  early.GetNode().Hide();
  EXPECT_EQ(Camera::Main().Get(), &late);
}

TEST(PlayArea, HasBarsOnlyOutsideTheSupportedShapes) {
  struct Case {
    glm::ivec2 window, origin, size;
  };
  // Shapes between 3:4 and about 3:7 are filled. 1920 x 1080 is cut to 1080 x 3/4 = 810 wide with
  // (1920 - 810) / 2 = 555 beside it; an empty window still gives one pixel.
  for (const Case& shape :
       {Case{{540, 960}, {0, 0}, {540, 960}}, Case{{1920, 1080}, {555, 0}, {810, 1080}},
        Case{{450, 1250}, {0, 100}, {450, 1050}}, Case{{411, 960}, {0, 0}, {411, 960}},
        Case{{0, 0}, {0, 0}, {1, 1}}}) {
    EXPECT_EQ(FitPlayArea(shape.window).origin, shape.origin);
    EXPECT_EQ(FitPlayArea(shape.window).size, shape.size);
  }
}

}  // namespace
}  // namespace wrigglet
