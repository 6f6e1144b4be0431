/*
 * Checks two small widgets in a bare world: the switch whose handle slides when its toggle
 * changes, and the text that opens a tapped link. The switch is judged by its handle's position
 * and its background colour, the link by what reached the links service.
 */
#include <gtest/gtest.h>

#include "engine/input/inspect.h"
#include "engine/platform/links.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/widgets/link_tmp.h"
#include "game/widgets/switch_toggle.h"
#include "support/test_world.h"

namespace wrigglet {
namespace {

constexpr Color kLit = Rgb(0x00ff00);

struct Switch {
  explicit Switch(bool isOn) {
    // Set before SwitchToggle is added, so the widget finds the toggle in its starting state.
    toggle.SetOn(isOn);
    world->Build([&] {
      auto& look = node.Add<SwitchToggle>();
      look.uiHandleRectTransform = handle.Get<RectTransform>();
      look.backgroundActiveColor = kLit;
    });
  }

  std::pair<float, Color> Look() const { return {handle.LocalPosition().x, background.color}; }

  // Members are built in this order and each needs one above it: the canvas stands in the world,
  // the handle on the node.
  TestWorld world;
  Node& node = AddRect(AddCanvas(world->Scene(), "canvas"), "switch", {.size{120, 60}});
  Image& background = node.Add<Image>();
  Toggle& toggle = node.Add<Toggle>();
  Node& handle = AddRect(node, "handle", {{-20, 0}, {50, 50}});
};

TEST(SwitchToggle, SlidesAcrossAndSkipsAChangeOnTheWay) {
  Switch control(false);
  control.toggle.SetOn(true);
  control.world.Step(5);
  EXPECT_NEAR(control.Look().first, 0, 3);
  // Comes while the handle is halfway between -20 and 20. The change is skipped and the slide
  // still ends on the lit side.
  control.toggle.SetOn(false);
  control.world.Wait(0.5s);
  EXPECT_EQ(control.Look(), std::pair(20.0F, kLit));
}

TEST(SwitchToggle, StartsOnAndSurvivesBeingHiddenInMidSlide) {
  Switch control(true);
  control.world.Step(3);
  control.node.Hide();
  control.node.Show();
  // No frame has passed since the node was shown, so the handle must already be at its end and not
  // resume the slide.
  EXPECT_EQ(control.Look(), std::pair(20.0F, kLit));
  control.toggle.SetOn(false);
  control.world.Wait(0.3s);
  EXPECT_EQ(control.Look(), std::pair(-20.0F, kWhite));
}

TEST(LinkTMP, OpensOnlyALinkWithAnAddress) {
  TestWorld world;
  Node& node = AddRect(AddCanvas(world->Scene(), "canvas"), "text", {.size{900, 120}});
  node.Add<PointerArea>();
  auto& text = node.Add<Text>();
  node.Add<LinkTMP>().textMessage = text;
  for (const char* words :
       {"privacy", R"(<link="">privacy</link>)", R"(<link="example.org/p">privacy</link>)"}) {
    text.SetText(words);
    // The text lies across the middle of the screen, and the step after the tap lets it be
    // handled.
    FeedTap(world->screen / 2.0F);
    world.Step();
  }
  EXPECT_EQ(world->Service<Links>().Opened(), std::vector<std::string>{"http://example.org/p"});
}

}  // namespace
}  // namespace wrigglet
