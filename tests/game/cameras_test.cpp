/*
 * Drives the camera components with made-up pointer events and checks where the rig and the lenses
 * end up. The fixture builds a canvas area for the input and a rig with a camera below it, and a
 * test then adds the component it needs. Each event is fed to the input and followed by one world
 * step, so two fingers never land in the same frame. Glides and tweens need further waiting before
 * their end can be checked.
 */
#include <gtest/gtest.h>

#include "engine/draw/camera.h"
#include "engine/input/input.h"
#include "engine/ui/canvas.h"
#include "engine/ui/pointer_area.h"
#include "game/cameras/camera_handler.h"
#include "game/cameras/home_view_camera_rotation.h"
#include "game/cameras/pan_zoom.h"
#include "support/test_world.h"

namespace wrigglet {
namespace {

using enum PointerEvent::Kind;

class Cameras : public testing::Test {
 protected:
  Cameras() {
    world->screen = {500, 1000};
    area.Add<PointerArea>();
  }

  void Point(PointerEvent::Kind kind, Vec2 at, int id = PointerEvent::kMouse) {
    Input::Current().Feed({kind, at, id});
    world.Step();
  }

  void TurnWheel(float notches) {
    Input::Current().Feed({.kind = Wheel, .notches = notches});
    world.Step();
  }

  /// The drag counts from where the pointer first leaves the press, which is returned.
  Vec2 BeginDrag() {
    Point(Down, {200, 500});
    Point(Move, {250, 500});
    return {250, 500};
  }

  void ExpectRigAt(Vec3 place) const {
    const Vec3 at = rig.Position();
    EXPECT_LT(glm::distance(at, place), 0.01F) << at.x << ' ' << at.y << ' ' << at.z;
  }

  CameraHandler& AddHandler() {
    auto& handler = area.Add<CameraHandler>();
    handler.cam = camera;
    handler.cam2 = rig.AddChild().Add<Camera>();
    handler.camParent = rig;
    handler.panLeftX = handler.panDownZ = -10;
    handler.panRightX = handler.panUpZ = 10;
    handler.zoomMin = 5;
    handler.zoomMax = 50;
    handler.isPan = handler.isZoom = true;
    return handler;
  }

  HomeViewCameraRotation& AddHomeView() {
    Ref<HomeViewCameraRotation> home;
    // The references are set inside the build call, ahead of the first step that the component
    // takes part in.
    world->Build([&] {
      home = rig.Add<HomeViewCameraRotation>();
      home->panZoom = area.Add<PanZoom>();
      home->parentTransform = rig;
      home->outerCam = camera;
    });
    world.Step();
    return *home;
  }

  // Must stay the first member: the nodes below are made from its scene, in the order of
  // declaration.
  TestWorld world;
  Node& area = AddRect(AddCanvas(world->Scene(), "canvas"), "area");
  Node& rig = world->Scene().AddChild("rig", {0, 2, 0});
  Camera& camera = rig.AddChild().Add<Camera>();
};

TEST_F(Cameras, TheMouseOrOneFingerPansWithinBounds) {
  CameraHandler& handler = AddHandler();
  for (const int pointer : {PointerEvent::kMouse, 0}) {
    rig.SetPosition({0, 2, 0});
    Point(Down, {100, 500}, pointer);
    EXPECT_TRUE(handler.isPointer);
    // 50 across a screen 500 wide moves x by 4, and 50 up one 1000 high moves z by -2, which is 40
    // units for a full screen both ways.
    Point(Move, {150, 550}, pointer);
    ExpectRigAt({4, 2, -2});
    // This drag would carry the rig far beyond the bounds, so both axes stop at 10.
    Point(Move, {490, 10}, pointer);
    ExpectRigAt({10, 2, 10});
    Point(Up, {490, 10}, pointer);
    EXPECT_FALSE(handler.isPointer);
  }

  // With panning off the rig keeps its place from the last drag, while the wheel still reaches
  // both cameras.
  handler.isPan = false;
  Point(Down, {400, 500});
  Point(Move, {100, 900});
  TurnWheel(2);
  ExpectRigAt({10, 2, 10});
  EXPECT_EQ(camera.fieldOfView, 39);
  EXPECT_EQ(handler.cam2->fieldOfView, 38);
}

TEST_F(Cameras, APinchZoomsByTheChangeOfItsSpreadAndNeverOnItsFirstFrame) {
  CameraHandler& handler = AddHandler();
  handler.isMain = true;
  camera.orthographicSize = 10;
  Point(Down, {100, 500}, 0);
  Point(Down, {200, 500}, 1);
  world.Step(3);
  EXPECT_EQ(camera.orthographicSize, 10);
  // The spread grows from 100 to 110 and the size falls from 10 to 9, so 10 pixels count for 1.
  Point(Move, {210, 500}, 1);
  EXPECT_FLOAT_EQ(camera.orthographicSize, 9);
  Point(Up, {210, 500}, 1);
  // The finger returns 90 pixels further out than it left. That jump must not count as a pinch, so
  // the size stays at 9 until the finger moves.
  Point(Down, {300, 500}, 1);
  EXPECT_FLOAT_EQ(camera.orthographicSize, 9);
  // The spread grows by 190, which would take off 19, so the size stops at zoomMin.
  Point(Move, {490, 500}, 1);
  EXPECT_EQ(camera.orthographicSize, handler.zoomMin);
  handler.isZoom = false;
  Point(Move, {110, 500}, 1);
  EXPECT_EQ(camera.orthographicSize, handler.zoomMin);
  // Panning was on all along, yet two fingers leave the rig where it was.
  ExpectRigAt({0, 2, 0});
}

TEST_F(Cameras, TweenedMovesAndZoomsArrive) {
  CameraHandler& handler = AddHandler();
  int arrivals = 0;
  handler.MoveCameraForCenter(
      {20, 7, 5}, [&] { ++arrivals; }, 0.5s);
  // The target of 4 lies below the zoomMin of 5 and is still reached: this call is not held to the
  // pinch's limits.
  handler.ZoomCamOnTap(4, 0.5s);
  handler.DoZoomIn(25, 0.5s);
  world.Wait(0.6s);
  // The rig does not stop at the point itself: x and z end 15 short of it, and y at 0.
  ExpectRigAt({5, 0, -10});
  EXPECT_EQ(arrivals, 1);
  EXPECT_FLOAT_EQ(camera.orthographicSize, 4);
  EXPECT_FLOAT_EQ(camera.fieldOfView, 25);
}

TEST_F(Cameras, PanZoomNamesTheDirectionOfADrag) {
  auto& panZoom = area.Add<PanZoom>();
  PanZoomData last;
  for (auto* event : {&panZoom.onPanZoomEvent, &panZoom.onPanZoomEndEvent})
    event->Subscribe(panZoom, [&](const PanZoomData& data) { last = data; });
  const Vec2 start = BeginDrag();
  // The longer side of the drag decides the axis, and a tie such as {-20, 20} goes to the
  // horizontal. Offsets count from the start of the drag, not from the previous move.
  const std::tuple<Vec2, MoveAxis, MoveDir, int> cases[]{
      {{5, -20}, MoveAxis::Vertical, MoveDir::Down, -1},
      {{5, 20}, MoveAxis::Vertical, MoveDir::Up, 1},
      {{20, -5}, MoveAxis::Horizontal, MoveDir::Right, 1},
      {{-20, 20}, MoveAxis::Horizontal, MoveDir::Left, -1}};
  for (const auto& drag : cases) {
    Point(Move, start + std::get<Vec2>(drag));
    EXPECT_EQ(std::tuple(last.currentPosition1 - last.initialPosition1, last.moveAxis, last.moveDir,
                         last.dirSign),
              drag);
  }
  Point(Up, {1, 2});
  EXPECT_EQ(std::tuple(last.initialPosition1, last.currentPosition1, last.dirSign),
            std::tuple(start, Vec2(1, 2), 0));
}

TEST_F(Cameras, TheHomeViewGlidesAfterADragInsideItsArea) {
  HomeViewCameraRotation& home = AddHomeView();
  const Vec2 start = BeginDrag();
  Point(Move, start + Vec2(100, 200));
  // The first frame covers only a share of the way to 1.2, twice the step's length. The rest
  // follows after the release.
  EXPECT_NEAR(rig.Position().z, 1.2F * 2 * TestWorld::kStep, 1e-4F);
  Point(Up, start + Vec2(100, 200));
  world.Wait(5s);
  ExpectRigAt({-2.4F, 2, 1.2F});

  Point(Move, BeginDrag() + Vec2(5000, 5000));
  Point(Up, {0, 0});
  world.Wait(5s);
  ExpectRigAt({-10.94F, 2, 5.89F});

  home.SetCameraPreviousPosInstant();
  EXPECT_EQ(camera.fieldOfView, 60);
  // A drag made while the component is off must leave nothing behind to glide after once it is on
  // again. The final check also shows that the instant return had put the rig back.
  home.SetEnabled(false);
  Point(Move, BeginDrag() + Vec2(100, 0));
  Point(Up, {0, 0});
  home.SetEnabled(true);
  world.Wait(1s);
  ExpectRigAt({0, 2, 0});
}

TEST_F(Cameras, TheHomeViewReturnsFromATargetUnlessThePlayerTakesOver) {
  HomeViewCameraRotation& home = AddHomeView();
  home.SetTarget({1, 0, -1});
  world.Wait(2.45s);
  EXPECT_NEAR(rig.Position().x, 1, 0.02F);
  world.Wait(5s);
  ExpectRigAt({0, 2, 0});

  home.SetTarget({1, 0, -1});
  world.Wait(2s);
  // The release is where the drag began, so nothing is panned, but the touch alone cancels the
  // return and the rig stays at the target.
  Point(Up, BeginDrag());
  world.Wait(5s);
  EXPECT_NEAR(rig.Position().x, 1, 0.05F);

  // Angles are compared across the zero and returned between 0 and 360: -50 is held to -30, which
  // is 330, and 410 counts as 50 and is held to 40.
  EXPECT_EQ(HomeViewCameraRotation::ClampAngle(-50, -30, 40), 330);
  EXPECT_EQ(HomeViewCameraRotation::ClampAngle(410, -30, 40), 40);
  EXPECT_EQ(HomeViewCameraRotation::ClampAngle(-10, -30, 40), 350);
}

}  // namespace
}  // namespace wrigglet
