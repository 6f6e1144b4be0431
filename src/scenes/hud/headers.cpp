// The top of the HUD: what every level shows there, and what each kind of level adds.

#include "game/level/event_levels.h"
#include "game/level/levels.h"
#include "scenes/hud/hud_parts.h"
#include "scenes/kit/motions.h"

namespace wrigglet {
namespace {

// Places give a centre relative to the anchor. The bar's lower edge is at -204 - 35 = -239 and the
// counters start at -284 + 30 = -254, which leaves 15 units between them.
constexpr Place kProgressBar{{16, -204}, {660, 70}, Anchor::kTop};
constexpr Place kMaggotCount{{-120, -284}, {210, 60}, Anchor::kTop};
// It spans 35 to 225 across, and kMaggotCount spans -225 to -15, so the two stand side by side
// with 50 units between them.
constexpr Place kFlyCount{{130, -284}, {190, 60}, Anchor::kTop};

// References into the scene's nodes, handed back so that each header can store the ones it updates
// in UIData.
struct Progress {
  Image& bar;
  Text& title;
  Text& percent;
};

Progress AddProgress(Node& group, const char* barName, const char* percentName, Color color,
                     const char* icon, const char* title) {
  Image& bar = AddBar(group, barName, kProgressBar, color);
  // AddBar returns the part that fills. The medal and the words go on its parent, the track, so
  // that they don't depend on how full the bar is.
  Node& track = *bar.GetNode().Parent();
  Node& medal = AddBox(track, "", {{10, 0}, {88, 88}, Anchor::kLeft}, color,
                       {.radius = BoxShape::kRound, .outline = 6, .outlineColor = Palette::kInk})
                    .GetNode();
  AddIcon(medal, icon, {0, 0}, 64);
  // The medal's right edge is at 10 + 44 = 54 and this label starts at 222 - 155 = 67, so a
  // left-aligned title begins 13 units clear of it.
  Text& label = AddLabel(track, "", {{222, 0}, {310, 60}, Anchor::kLeft}, title, 42);
  label.style.align = Align::Left;
  // Right-aligned, so that the number grows to the left and stays next to "eaten": this label ends
  // 136 units from the right edge and the word starts at 128.
  Text& percent = AddLabel(track, percentName, {{-206, 0}, {140, 60}, Anchor::kRight}, "0%", 42);
  percent.style.align = Align::Right;
  AddLabel(track, "", {{-76, -3}, {104, 50}, Anchor::kRight}, "eaten", 34);
  return {bar, label, percent};
}

/// Purple and gold, and marked as experience: the bar below it also reads "Level".
void BuildPlayerLevel(UIData& ui) {
  Node& plate =
      AddBox(*ui.topCommon, "", {{186, -84}, {288, 96}, Anchor::kTopLeft}, Palette::kPurple,
             {.radius = 36, .outline = 6, .outlineColor = Palette::kInk})
          .GetNode();
  ui.pluFillBar = AddBar(plate, "pluFillBar", {{36, -21}, {184, 32}}, Palette::kGold);
  ui.pluLevelNoGP = AddLabel(plate, "pluLevelNoGP", {{38, 18}, {176, 44}}, "Level 1", 35);
  AddLabel(AddIcon(plate, "star", {-114, 4}, 132).GetNode(), "", {{0, -6}, {70, 50}}, "XP", 38);

  // Third place down on the right, under the mode button and the cards button. Those belong to
  // other groups, so the rows have to be kept apart by hand.
  ui.pluGift = AddHidden(*ui.topCommon, "pluGift", SideButton(Anchor::kTopRight, 2));
  MakeButton(*ui.pluGift, Calls(&UIController::PressGiftIcon));
  ui.pluGift->Add<PopIn>();
  AddRays(*ui.pluGift, {0, 0}, 250).Add<Spin>();
  auto& rattle = AddIcon(*ui.pluGift, "gift", {0, 0}, 132).GetNode().Add<Bob>();
  rattle.reach = {0, 4};
  rattle.tilt = 8;
  rattle.period = 0.8F;
}

/// Settings and the maps wait until the tutorials are over.
void AddLateButton(Node& group, std::string name, const Place& place, const ButtonLook& look,
                   void (UIController::*handler)()) {
  // AreTutorialsOver is passed as a function and not called here, so the answer isn't fixed while
  // the scene is being built.
  GreyOutUnless(AddButton(group, std::move(name), place, look, Calls(handler)), AreTutorialsOver);
}

void BuildCommonHeader(UIData& ui) {
  BuildPlayerLevel(ui);
  AddLateButton(*ui.topCommon, "PressSettings", {{-82, -84}, {124, 124}, Anchor::kTopRight},
                {.color = Palette::kBlue, .icon = "gear"}, &UIController::PressSettings);
  ui.flyNoGameText = AddCounter(*ui.topCommon, "flyNoGameText", kFlyCount, "fly");

  // The balance ends at 22 + 185 = 207 and this label starts at 292 - 75 = 217, just to the right
  // of it. It starts empty and hidden.
  ui.cashMultiplierObj =
      AddLabel(*ui.topCommon, "cashMultiplierObj",
               {kBalance.at + Vec2(270, 0), {150, 70}, Anchor::kTop}, "", 54, Palette::kGold);
  ui.cashMultiplierObj->GetNode().Add<Pulse>();
  Hide(ui.cashMultiplierObj);
}

struct EventButton {
  Node& node;
  Node& vipIcon;
  Text& timer;
};

// Derives the node names from `event`: "squid" gives squidBtn, squidTimer and squidVipIcon. Both
// the icon and the label of the look must be given, because the pointers to them are used below
// without a check.
EventButton AddEventButton(Node& group, const std::string& event, const char* icon, int row,
                           std::function<void()> enter) {
  const KitButton made =
      AddButton(group, event + "Btn", SideButton(Anchor::kTopLeft, row),
                {.color = Palette::kPurple, .icon = icon, .label = "00:00:00"}, std::move(enter));
  // Hidden from the start; the label's zeros only hold the place of the countdown.
  made.node.Hide();
  made.node.Add<PopIn>();
  made.icon->GetNode().Add<Bob>().reach = {0, 3};
  // AddButton takes no name for its label, so the timer gets its name afterwards.
  made.label->GetNode().name = event + "Timer";
  return {made.node, AddVipMark(made.node, event + "VipIcon"), *made.label};
}

void BuildEventButtons(UIData& ui) {
  // Rows 1 and 2, since row 0 on the left is the map button's.
  const EventButton squid =
      AddEventButton(*ui.topObj, "squid", "squid", 1, Calls(&UIController::PressSquidBtn));
  ui.squidBtn = squid.node;
  ui.squidVipIcon = squid.vipIcon;
  ui.squidTimer = squid.timer;

  const EventButton candy = AddEventButton(*ui.topObj, "honeyComb", "honeycomb", 2,
                                           Calls(&UIController::PressHoneyCombBtn));
  ui.honeyCombBtn = candy.node;
  ui.honeyCombVipIcon = candy.vipIcon;
  ui.honeyCombTimer = candy.timer;
}

void BuildAnimalHeader(UIData& ui) {
  Node& group = *ui.topObj;
  ui.playerCurrencyText = AddCounter(group, "playerCurrencyText", kBalance, "coin");
  ui.maggotNoText = AddCounter(group, "maggotNoText", kMaggotCount, "maggot");
  const Progress progress = AddProgress(group, "curProgressFillBar", "curProgressText",
                                        Palette::kGreen, "paw", "Level 1");
  ui.curProgressFillBar = progress.bar;
  ui.curProgressText = progress.percent;
  ui.curLevelText = progress.title;
  // AddProgress leaves the title unnamed. This header is the one that keeps it, as its text stands
  // for the current level; the food and event titles stay as they are built.
  progress.title.GetNode().name = "curLevelText";

  AddLateButton(group, "BackMainScreen", kMapButton, {Palette::kBlue, "map", "MAP"},
                &UIController::BackMainScreen);
  AddButton(group, "PressFruitToPlay", kModeButton, {Palette::kGreen, "food", "FOOD"},
            Calls(&UIController::PressFruitToPlay));
  AddButton(group, "PressZudBtn", SideButton(Anchor::kTopRight, 1),
            {Palette::kPink, "cards", "CARDS"}, Calls(&UIController::PressZudBtn));
  BuildEventButtons(ui);
}

// Its balance, maggot counter and two buttons take the same places as those of the animal header,
// so fruitTopUI and topObj would cover each other if both were on show.
void BuildFoodHeader(UIData& ui) {
  Node& group = *ui.fruitTopUI;
  ui.fruitCurrency = AddCounter(group, "fruitCurrency", kBalance, "coin");
  ui.fruitMaggotNo = AddCounter(group, "fruitMaggotNo", kMaggotCount, "maggot");
  const Progress progress = AddProgress(group, "fruitFillBar", "curFruitProgressText",
                                        Palette::kOrange, "trophy", "Food race");
  ui.fruitFillBar = progress.bar;
  ui.curFruitProgressText = progress.percent;

  AddLateButton(group, "FruitToMain", kMapButton, {Palette::kBlue, "map", "MENU"},
                &UIController::FruitToMain);
  AddLateButton(group, "CloseFruit", kModeButton, {Palette::kGreen, "paw", "ANIMAL"},
                &UIController::CloseFruit);

  // A child of fruitUI and not of fruitTopUI, so it can be shown while the food header is hidden,
  // though not while fruitUI is.
  ui.fruitLoad = AddHidden(*ui.fruitUI, "fruitLoad");
  AddDimmer(*ui.fruitLoad);
  AddIcon(*ui.fruitLoad, "food", {0, 0}, 260).GetNode().Add<Pulse>();
}

void BuildEventHeader(UIData& ui) {
  Node& group = *ui.squidUI;
  ui.squidCash = AddCounter(group, "squidCash", kBalance, "coin");
  // A copy of the usual place, moved to the middle. It then spans -105 to 105 and would run into
  // the fly counter, which starts at 35, so this layout has room only while topCommon is hidden.
  Place alone = kMaggotCount;
  alone.at.x = 0;
  ui.squidMagNo = AddCounter(group, "squidMagNo", alone, "maggot");
  const Progress progress =
      AddProgress(group, "squidFillBar", "squidProgress", Palette::kPink, "star", "Special event");
  ui.squidFillBar = progress.bar;
  ui.squidProgress = progress.percent;

  const KitButton back =
      AddButton(group, "ReturnToAnimal", {{92, -90}, {144, 134}, Anchor::kTopLeft},
                {.color = Palette::kBlue, .icon = "back"}, Calls(&UIController::ReturnToAnimal));
  // Greyed out by its own condition, unlike the buttons that wait for the tutorials.
  GreyOutUnless(back, MayLeaveEvent);
}

}  // namespace

// The groups that these functions dereference are made by BuildGroups, which must have run. The
// common header comes first, but none of the four reads what another has stored.
void BuildHeaders(UIData& ui) {
  BuildCommonHeader(ui);
  BuildAnimalHeader(ui);
  BuildFoodHeader(ui);
  BuildEventHeader(ui);
}

}  // namespace wrigglet
