/*
 * Plays the whole game in a test world and checks its buttons, settings, flying coins, balance and
 * food screen. For the layout, ButtonsUnder() measures the buttons on show and ExpectRoomy()
 * compares them with the canvas and with one another. The other tests tap buttons by name, step or
 * wait, and read the result from the store, the texts or the renderer's counts.
 */
#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "core/variable_manager.h"
#include "engine/draw/graphics.h"
#include "engine/draw/renderer.h"
#include "engine/input/inspect.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "engine/world/animator.h"
#include "game/ui_data.h"
#include "scenes/kit/kit.h"
#include "support/test_game.h"

namespace wrigglet {
namespace {

// Positions are measured from the middle of the canvas, which the margin in ExpectRoomy() relies
// on.
struct Footprint {
  std::string name;
  Vec2 centre;
  Vec2 size;
};

/// The buttons on show under `root`.
std::vector<Footprint> ButtonsUnder(const Node& root) {
  std::vector<Footprint> buttons;
  for (const Ref<Button>& button : root.GetAll<Button>()) {
    const Node& node = button->GetNode();
    buttons.push_back({node.name, Vec2(node.Position()), node.Get<RectTransform>()->Size()});
  }
  return buttons;
}

bool Overlap(const Footprint& a, const Footprint& b) {
  // The distance between the centres less half of both sizes. Centres 100 apart with widths of 120
  // and 100 give 100 - 110 = -10, an overlap on that axis. Both axes must be negative, so buttons
  // that merely touch do not overlap.
  const Vec2 gap = glm::abs(a.centre - b.centre) - (a.size + b.size) / 2.F;
  return gap.x < 0 && gap.y < 0;
}

void ExpectRoomy(const std::vector<Footprint>& buttons) {
  // An empty list would pass all the checks below without testing anything.
  ASSERT_FALSE(buttons.empty());
  for (const Footprint& button : buttons) {
    EXPECT_GE(std::min(button.size.x, button.size.y), kLeastTapSize) << button.name;
    // What is left between the button and the nearest edges. On a canvas 1000 wide, a button of
    // 200 at x = 350 has 400 - 350 = 50 to spare, and a negative value means that it is cut off.
    const Vec2 margin = (Canvas::Size() - button.size) / 2.F - glm::abs(button.centre);
    EXPECT_GE(std::min(margin.x, margin.y), 0) << button.name << " leaves the screen";
    for (const Footprint& other : buttons) {
      // Comparing addresses excludes the button itself. It works because both loops refer to
      // elements of the same vector.
      EXPECT_TRUE(&other == &button || !Overlap(button, other))
          << button.name << " on " << other.name;
    }
  }
}

TEST(Hud, WithEverythingOnShowNoButtonIsSmallCutOffOrOnAnother) {
  TestGame game({.save = PastTutorials()});
  const UIData& ui = Ui();
  const std::vector<std::vector<Ref<Node>>> levels{
      {ui.topObj, ui.bottomObj, ui.topCommon, ui.bottomCommon},
      {ui.fruitUI, ui.fruitTopUI, ui.fruitBottomUI, ui.topCommon, ui.bottomCommon},
      {ui.squidUI, ui.bottomObj}};
  // Stands for the thing being eaten in the middle of the screen. It joins the list of buttons, so
  // a button that covers it fails like one that covers another button.
  const Footprint object{"the object", {0, 0}, {900, 560}};

  for (const Vec2 screen : {Vec2(540, 960), Vec2(540, 1260), Vec2(720, 960)}) {
    SCOPED_TRACE(testing::Message() << screen.x << "x" << screen.y);
    game->screen = screen;
    // Lets the layout follow the new screen size before anything is measured.
    game.Step();
    Show(ui.squidBtn, ui.honeyCombBtn, ui.pluGift, ui.growFlyBtn, ui.bonusMaggot);
    for (const auto& groups : levels) {
      Hide(ui.topObj, ui.bottomObj, ui.topCommon, ui.bottomCommon, ui.fruitUI, ui.squidUI);
      for (const Ref<Node>& group : groups) group->Show();
      std::vector<Footprint> buttons = ButtonsUnder(ui.canvasRect->GetNode());
      buttons.push_back(object);
      ExpectRoomy(buttons);
    }
    for (const Ref<Node>& popUp : {ui.settingsPopUp, ui.rateUsPopUp, ui.flyCoolDownPopUp}) {
      popUp->SetLocalScale(1);
      popUp->Show();
      game.Step();
      ExpectRoomy(ButtonsUnder(*popUp));
      popUp->Hide();
    }
  }
}

TEST(Hud, SettingsBlockTheLevelAtOnceAndEachSwitchFlipsItsOwnSetting) {
  TestGame game({.save = PastTutorials()});
  game.Until("PressSettings", 3s);
  game.Tap("PressSettings");
  EXPECT_FALSE(CanTap("BackMainScreen"));
  // Calls the Wait() of the base class, not the one that TestGame has under the same name.
  game.TestWorld::Wait(0.6s);

  for (const std::string setting : {"Music", "Sound", "Vibration"}) {
    game.Tap(setting);
    // The default of 1 means that a setting which was never stored reads as on, so 0 proves that
    // the tap wrote it.
    EXPECT_EQ(game.Store().GetInt("is" + setting + "On", 1), 0) << setting;
  }
  game.Tap("CloseSettings");
  EXPECT_TRUE(CanTap("BackMainScreen"));
}

TEST(Hud, APileOfFlyingCoinsCostsNoMoreDrawsThanOne) {
  TestGame game({.save = PastTutorials()});
  const Graphics graphics({.visible = false});
  Renderer renderer;
  const auto drawsAfterAdding = [&](int coins) {
    for (int i = 0; i < coins; ++i) {
      const Ref<Node> coin = Instantiate(Ui().coinAdd, Ui().animParent);
      coin->SetLocalPosition({i, 0, 0});
      coin->Child(0).Get<Text>()->SetText("+12");
    }
    renderer.Screenshot({540, 960});
    return renderer.Counts().drawCalls;
  };
  drawsAfterAdding(1);  // The first frame also draws what later ones keep.
  // Adds nothing and draws again, which gives the cost with a single coin once the kept things are
  // in place.
  const int few = drawsAfterAdding(0);
  EXPECT_LE(drawsAfterAdding(150), few + 1);
}

TEST(Hud, OfCoinsThatFlyTogetherOnlyTheFirstKeepsItsLabel) {
  TestGame game({.save = PastTutorials()});
  std::vector<Ref<Node>> coins;
  // The second coin is 20 from the first and loses its label, while the third is far enough away
  // to keep its own.
  for (const float y : {0.F, 20.F, 200.F}) {
    coins.push_back(Instantiate(Ui().coinAdd, Ui().animParent));
    coins.back()->SetLocalPosition({0, y, 0});
  }
  game.Step();
  EXPECT_TRUE(coins[0]->Child(0).IsActiveSelf());
  EXPECT_FALSE(coins[1]->Child(0).IsActiveSelf());
  EXPECT_TRUE(coins[2]->Child(0).IsActiveSelf());
}

TEST(Hud, ACreditRollsTheBalanceUpFromTheOldOneWithoutAFlash) {
  TestGame game({.save = PastTutorials({{"playerCurrency", "0.1-7"}})});
  const Ref<Text>& counter = Ui().playerCurrencyText;
  const auto millions = [&counter] {
    EXPECT_TRUE(counter->text.ends_with('M')) << counter->text;
    // Reads the number in front and stops at the M. The check before it matters, as a balance in
    // another unit would give a misleading number.
    return std::stod(counter->text);
  };
  ASSERT_EQ(counter->text, "1M");

  VariableManager::Instance().PlayerCurrency += 1'000'000;
  // Taken before the next frame, to catch the new balance flashing up ahead of the roll.
  std::vector<double> shown{millions()};
  for (int frame = 0; frame < 40; ++frame) {
    game.Step();
    shown.push_back(millions());
  }
  EXPECT_EQ(shown.front(), 1) << "the old balance stays until the roll begins";
  // A balance that dropped back at any moment would break the order.
  EXPECT_TRUE(std::ranges::is_sorted(shown)) << testing::PrintToString(shown);
  EXPECT_GT(std::set(shown.begin(), shown.end()).size(), 20U) << "it rolls, not jumps";
  EXPECT_EQ(shown.back(), 2);
}

TEST(Hud, TheFoodButtonIsNoDeadEndInTheTutorial) {
  // Without a save the tutorial is running, which is the state that this test needs.
  TestGame game;
  game.Until("PressFruitToPlay", 3s);
  game.Tap("PressFruitToPlay");
  for (int step = 0; step < 3; ++step) {
    game.Wait(1.1s);
    // The pointing hand has to be there before each tap, or a new player would not know how to go
    // on.
    ASSERT_TRUE(Ui().hand1->IsActive());
    game.Tap("itemNoBtn");
  }
  game.Tap("CloseFruit");
  EXPECT_EQ(CurrentScreen(), Screen::Animal);
}

}  // namespace
}  // namespace wrigglet
