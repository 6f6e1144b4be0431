/*
 * Finds out what a tap would reach by trying points on the screen. A pointer area or collider is
 * first ruled out as hidden or disabled; what is left is probed at a grid of points, and `HitTest`
 * says what lies on top at each. One list of shown widgets serves a whole listing of controls, so
 * its reports agree with each other. The text list shares the checks for fading and for the
 * screen's edges, but does not look for covers. Taps go through the queue of `Input`, so they are
 * not felt until its next frame.
 */
#include "engine/input/inspect.h"

#include <algorithm>
#include <array>
#include <functional>

#include "engine/draw/stage.h"
#include "engine/input/hit_test.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/ui/pointer_area.h"
#include "engine/ui/text.h"
#include "engine/ui/text_layout.h"
#include "engine/world/world.h"

namespace wrigglet {
namespace {

/// Where a control is tried, in fractions of its size: its middle first.
constexpr std::array kProbes{0.F, 0.2F, -0.2F, 0.4F, -0.4F};

// The far edges are outside: on a screen 800 wide, x = 799.5 is on it and x = 800 is not.
bool OnScreen(Vec2 point) {
  const Vec2 screen = World::Current().screen;
  return point.x >= 0 && point.y >= 0 && point.x < screen.x && point.y < screen.y;
}

// A negative scale only mirrors a widget, so it does not count as vanished.
bool Vanished(const Appearance& appearance) {
  return appearance.tint.a <= 0 || appearance.place.scale.x == 0 || appearance.place.scale.y == 0;
}

/// `toScreen` gives the point of the screen for a probe of the control.
ControlReport Probe(const Component& control, std::span<const ShownWidget> shown,
                    const std::function<Vec2(Vec2)>& toScreen) {
  // This stands if no probe lands on the screen.
  ControlReport report{control.GetNode().name, Reach::OffScreen};
  for (const float y : kProbes) {
    for (const float x : kProbes) {
      // A width of 100 is tried at 0, 20, -20, 40 and -40 from the middle, so that a control with
      // its middle covered can still be found tappable at a free part.
      const Vec2 point = toScreen({x, y});
      if (!OnScreen(point)) continue;
      const Ref<Component> hit = HitTest(point, shown);
      if (hit.Get() == &control) return {report.name, Reach::Tappable, point};
      // Only the first probe on the screen names what covers the control; later ones can still
      // prove it tappable. The name is empty if nothing at all was hit.
      if (report.reach == Reach::OffScreen)
        report = {report.name, Reach::Covered, point, hit ? hit->GetNode().name : ""};
    }
  }
  return report;
}

ControlReport Examine(const PointerArea& area, const Appearance& appearance,
                      std::span<const ShownWidget> shown) {
  const std::string& name = area.GetNode().name;
  if (Vanished(appearance)) return {name, Reach::Hidden};
  // The switch of `Input` disables every control at once, whatever its own state.
  if (!area.Responds() || !appearance.takesTaps || !Input::Current().enabled)
    return {name, Reach::Disabled};
  return Probe(area, shown, [&](Vec2 probe) {
    return Canvas::ToScreen(appearance.place.Apply({probe * appearance.size, 0}));
  });
}

ControlReport Examine(const Collider& collider, std::span<const ShownWidget> shown) {
  const Node& node = collider.GetNode();
  const std::vector<Ref<Camera>> cameras = Stage::Current().Cameras();
  // The search runs from the back, so of several cameras that see the layer the last in the list
  // is used.
  const auto camera = std::find_if(cameras.rbegin(), cameras.rend(), [&](const Ref<Camera>& view) {
    return view->Sees(node.Layer());
  });
  if (camera == cameras.rend()) return {node.name, Reach::Hidden};
  if (!Input::Current().enabled) return {node.name, Reach::Disabled};

  const Vec3 size =
      collider.shape == Collider::Shape::Box ? collider.size : Vec3(2 * collider.radius);
  return Probe(collider, shown, [&](Vec2 probe) {
    // A probe has two numbers for three axes, so y serves for depth too: (0.2, -0.4) becomes (0.2,
    // -0.4, -0.4). The points lie on a slanted plane and spread out whether seen from the front or
    // from above.
    const Vec3 inside = collider.center + size * Vec3(probe, probe.y);
    const Vec3 seen = (*camera)->WorldToScreenPoint(node.Global().Apply(inside));
    // A point with no positive depth becomes (-1, -1), which `OnScreen` turns down, so that probe
    // is skipped.
    return seen.z > 0 ? Vec2(seen) : Vec2(-1);
  });
}

std::vector<ControlReport> ListControls(const std::function<bool(const std::string&)>& wanted) {
  const std::vector<ShownWidget> shown = ListShownWidgets();
  std::vector<ControlReport> reports;
  for (const ShownWidget& item : shown) {
    const auto* area = dynamic_cast<const PointerArea*>(item.widget);
    // The filter picks what is reported, but `shown` is passed whole, since an unwanted widget can
    // cover a wanted one.
    if (area != nullptr && wanted(area->GetNode().name))
      reports.push_back(Examine(*area, item.appearance, shown));
  }
  for (const Collider* collider : Collider::Active()) {
    if (wanted(collider->GetNode().name)) reports.push_back(Examine(*collider, shown));
  }
  return reports;
}

}  // namespace

std::string_view NameOf(Reach reach) {
  // The names must keep the order of `Reach`, whose value is the index.
  constexpr std::array kNames{"tappable", "covered", "off screen", "disabled", "hidden"};
  return kNames.at(static_cast<std::size_t>(reach));
}

std::vector<ControlReport> ListControls() {
  return ListControls([](const std::string& name) { return !name.empty(); });
}

ControlReport FindControl(std::string_view name) {
  const auto namesakes = ListControls([name](const std::string& other) { return other == name; });
  if (namesakes.empty()) return {std::string(name), Reach::Hidden};
  // `Reach` runs from best to worst, so the smallest value wins: of a covered and a disabled
  // namesake, the covered one is returned. The range must not be empty here.
  return std::ranges::min(namesakes, {}, &ControlReport::reach);
}

void FeedTap(Vec2 screen) {
  // Neither event sets an id, so both belong to the mouse.
  Input::Current().Feed({PointerEvent::Kind::Down, screen});
  Input::Current().Feed({PointerEvent::Kind::Up, screen});
}

std::vector<TextReport> ListTexts() {
  std::vector<TextReport> reports;
  for (const ShownWidget& item : ListShownWidgets()) {
    const auto* text = dynamic_cast<const Text*>(item.widget);
    if (text == nullptr || text->GetNode().name.empty() || Vanished(item.appearance)) continue;
    // Only the text's position is tested, not its extent.
    if (OnScreen(Canvas::ToScreen(item.appearance.place.position))) {
      reports.push_back({text->GetNode().name, WithoutTags(text->text)});
    }
  }
  return reports;
}

}  // namespace wrigglet
