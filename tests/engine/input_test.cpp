/*
 * Checks which control or collider receives a pointer, and how a freed rigid body falls and
 * settles. Handlers append a name to a shared list, which the tests compare with the names they
 * expect. Pointer events are given in canvas units, converted to screen positions, fed to the
 * current input and followed by a world step. Tapping empties the list as it returns it, so
 * successive taps are judged separately.
 */
#include "engine/input/input.h"

#include <gmock/gmock.h>

#include "engine/input/inspect.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "support/test_world.h"

namespace wrigglet {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Kind = PointerEvent::Kind;

// Kept apart from the fixture so that a table-driven test can build a fresh one for each row.
struct Bench {
  Button& AddButton(Node& parent, const std::string& name, const Place& place = {.size{200, 200}}) {
    auto& button = AddRect(parent, name, place).Add<Button>();
    button.onClick.Subscribe(button, [this, name] { heard.push_back(name); });
    return button;
  }

  Collider& AddCollider(const std::string& name, Vec3 position) {
    auto& collider = world->Scene().AddChild(name, position).Add<Collider>();
    collider.onPress.Subscribe(collider, [this, name] { heard.push_back(name); });
    return collider;
  }

  void Send(Kind kind, Vec2 at, int id = PointerEvent::kMouse) {
    Input::Current().Feed({kind, Canvas::ToScreen({at, 0}), id});
    world.Step();
  }

  std::vector<std::string> Tap(Vec2 at) {
    Send(Kind::Down, at);
    Send(Kind::Up, at);
    return std::exchange(heard, {});
  }

  // Declared before the world, so it is destroyed after it and stays valid for handlers as long as
  // the world exists. The canvas has to follow the world it is built in.
  std::vector<std::string> heard;
  TestWorld world;
  Node& canvas = AddCanvas(world->Scene(), "canvas");
};

class InputTest : public testing::Test, protected Bench {};

TEST_F(InputTest, TapGoesToTheTopmostControlOnly) {
  AddButton(AddCanvas(canvas, "", 1), "higherCanvas", {{-90, 0}, {20, 20}});
  Button& under = AddButton(canvas, "under");
  under.GetNode().Add<Image>().raycastTarget = true;
  Node& turned = AddButton(canvas, "turned", {.size{100, 10}}).GetNode();
  // A quarter turn and double scale make the 100 by 10 strip cover 20 by 200. The tap at (0, 90)
  // therefore hits it, while (40, 0), which the unturned strip would cover, goes to the button
  // beneath.
  turned.SetLocalEuler({0, 0, 90});
  turned.SetLocalScale(2);
  AddRect(canvas, "decoration").Add<Image>();

  EXPECT_THAT(Tap({0, 90}), ElementsAre("turned"));
  EXPECT_THAT(Tap({40, 0}), ElementsAre("under"));
  EXPECT_THAT(Tap({-90, 0}), ElementsAre("higherCanvas"));
  EXPECT_THAT(Tap({110, 0}), IsEmpty());
}

TEST(Input, ReportsAgreeWithWhatATapDoes) {
  // Each row pairs the reach reported for the top button with who hears a tap at the centre. A
  // button that is not interactable still stops the tap, so nobody hears it, whereas a group that
  // does not block raycasts lets it through to the button beneath.
  const struct {
    const char* what;
    void (*change)(Bench&, Node&);
    Reach reach;
    std::vector<std::string> heard;
  } cases[] = {
      {"plain", [](Bench&, Node&) {}, Reach::Tappable, {"top"}},
      {"hidden", [](Bench&, Node& top) { top.Hide(); }, Reach::Hidden, {"under"}},
      {"shrunk away", [](Bench&, Node& top) { top.SetLocalScale(0); }, Reach::Hidden, {"under"}},
      {"far off",
       [](Bench&, Node& top) {
         top.SetLocalPosition({9999, 0, 0});
       },
       Reach::OffScreen,
       {"under"}},
      {"not interactable",
       [](Bench&, Node& top) { top.Get<Button>()->interactable = false; },
       Reach::Disabled,
       {}},
      {"open group",
       [](Bench&, Node& top) { top.Add<CanvasGroup>().blocksRaycasts = false; },
       Reach::Disabled,
       {"under"}},
      {"input off", [](Bench&, Node&) { Input::Current().enabled = false; }, Reach::Disabled, {}},
      {"dimmed",
       [](Bench& s, Node&) { AddRect(s.canvas, "").Add<Image>().raycastTarget = true; },
       Reach::Covered,
       {}},
  };
  for (const auto& sample : cases) {
    SCOPED_TRACE(sample.what);
    Bench bench;
    bench.AddButton(bench.canvas, "under");
    sample.change(bench, bench.AddButton(bench.canvas, "top").GetNode());
    EXPECT_EQ(FindControl("top").reach, sample.reach);
    EXPECT_EQ(bench.Tap({0, 0}), sample.heard);
  }
}

TEST_F(InputTest, PartlyCoveredControlIsTappedWhereItShows) {
  AddButton(canvas, "under");
  // The cover spans x from -60 to 60 and the button below from -100 to 100, so the centre is
  // hidden and the reported point must lie in one of the side strips, each 40 wide.
  AddButton(canvas, "over", {.size{120, 400}});
  FeedTap(FindControl("under").point);
  world.Step();
  EXPECT_THAT(heard, ElementsAre("under"));
}

TEST_F(InputTest, ClickNeedsTheButtonStillUnderThePointer) {
  Button& button = AddButton(canvas, "button");
  Send(Kind::Down, {0, 0});
  Send(Kind::Up, {300, 0});
  Send(Kind::Down, {0, 0});
  Send(Kind::Cancel, {0, 0});
  Send(Kind::Down, {0, 0});
  // The button goes while it is pressed, so the move and release that follow must cope with a
  // target that no longer exists.
  button.GetNode().Destroy();
  Send(Kind::Move, {50, 0});
  Send(Kind::Up, {0, 0});
  EXPECT_THAT(heard, IsEmpty());
}

TEST_F(InputTest, CollidersGetWhatTheInterfaceLeaves) {
  world->Scene().AddChild("camera", {0, 0, -10}).Add<Camera>();
  AddCollider("far", {0, 0, 5}).shape = Collider::Shape::Box;
  Collider& near = AddCollider("near", {0, 0, 0});
  Button& level = AddButton(canvas, "level", kWholeParent);
  EXPECT_THAT(Tap({0, 0}), ElementsAre("level"));
  EXPECT_EQ(FindControl("near").coveredBy, "level");

  level.yieldsToColliders = true;
  EXPECT_THAT(Tap({0, 0}), ElementsAre("near"));
  EXPECT_THAT(Tap({400, 0}), ElementsAre("level"));
  near.GetNode().Hide();
  EXPECT_THAT(Tap({0, 0}), ElementsAre("far"));
}

TEST_F(InputTest, DragStaysWithItsAreaAndSecondFingerIsNotPrimary) {
  auto& area = AddRect(canvas, "", {.size{200, 200}}).Add<PointerArea>();
  const auto listen = [&](Event<Vec2>& event, const char* name) {
    event.Subscribe(area, [this, name](Vec2) { heard.emplace_back(name); });
  };
  listen(area.onPress, "press");
  listen(area.onBeginDrag, "begin");
  listen(area.onDrag, "drag");
  listen(area.onRelease, "release");
  listen(area.onEndDrag, "end");
  const Input& input = Input::Current();

  Send(Kind::Down, {0, 0}, 0);
  EXPECT_TRUE(input.WentDown());
  Send(Kind::Move, {4, 0}, 0);
  Send(Kind::Move, {400, 0}, 0);
  // A second finger lands while the first is held. It counts as a touch, but the position and the
  // going-down state still follow the first.
  Send(Kind::Down, {-400, 0}, 1);
  EXPECT_FALSE(input.WentDown());
  EXPECT_EQ(input.Touches().size(), 2U);
  EXPECT_EQ(Canvas::FromScreen(input.Position()).x, 400);
  Send(Kind::Up, {400, 0}, 0);
  EXPECT_TRUE(input.WentUp() && !input.IsHeld());
  EXPECT_THAT(heard, ElementsAre("press", "begin", "drag", "release", "end"));
}

TEST(Rigidbody, FallsOnceFreedAndComesToRestOnTheGround) {
  TestWorld world;
  Node& ball = world->Scene().AddChild("", {0, 1, 0});
  auto& body = ball.Add<Rigidbody>();
  body.isKinematic = true;
  body.AddImpulse({1, 0, 0});
  world.Wait(1s);
  EXPECT_EQ(ball.Position(), Vec3(0, 1, 0));

  body.isKinematic = false;
  world.Wait(0.2s);
  // Free fall from rest for 0.2 s drops the ball 0.196, to about 0.804. The second spent kinematic
  // must not have built up any falling speed, or it would be lower.
  EXPECT_NEAR(ball.Position().y, 1 - 9.81 * 0.2 * 0.2 / 2, 1e-3);
  world.Wait(5s);
  EXPECT_FLOAT_EQ(ball.Position().y, body.radius);
  EXPECT_LT(glm::length(body.velocity), 0.01F);
}

}  // namespace
}  // namespace wrigglet
