// The top of the HUD: what every level shows there, and what each kind of level adds.

#include "scenes/hud/hud_parts.h"
#include "scenes/kit/motions.h"

namespace wrigglet {
namespace {

constexpr Place kProgressBar{{0, -204}, {660, 66}, Anchor::kTop};
constexpr Place kMaggotCount{{-120, -284}, {210, 60}, Anchor::kTop};
constexpr Place kFlyCount{{130, -284}, {190, 60}, Anchor::kTop};

struct Progress {
  Image& bar;
  Text& title;
  Text& percent;
};

Progress AddProgress(Node& group, const char* barName, const char* percentName, Color color,
                     const char* title) {
  Image& bar = AddBar(group, barName, kProgressBar, color);
  Node& track = *bar.GetNode().Parent();
  Text& label = AddLabel(track, "", {{196, 0}, {340, 60}, Anchor::kLeft}, title, 40);
  label.style.align = Align::Left;
  Text& percent = AddLabel(track, percentName, {{-106, 0}, {160, 60}, Anchor::kRight}, "0%", 40);
  percent.style.align = Align::Right;
  return {bar, label, percent};
}

void BuildPlayerLevel(UIData& ui) {
  Node& plate = AddBox(*ui.topCommon, "", {{178, -84}, {288, 88}, Anchor::kTopLeft},
                       Faded(Palette::kInk, 0.88F), {.radius = 36})
                    .GetNode();
  ui.pluFillBar = AddBar(plate, "pluFillBar", {{34, -21}, {190, 32}}, Palette::kPurple);
  ui.pluLevelNoGP = AddLabel(plate, "pluLevelNoGP", {{36, 18}, {180, 44}}, "Level 1", 35);
  AddIcon(plate, "star", {-110, 3}, 108);

  ui.pluGift = AddHidden(*ui.topCommon, "pluGift", SideButton(Anchor::kTopRight, 2));
  MakeButton(*ui.pluGift, Calls(&UIController::PressGiftIcon));
  ui.pluGift->Add<PopIn>();
  AddRays(*ui.pluGift, {0, 0}, 250).Add<Spin>();
  auto& rattle = AddIcon(*ui.pluGift, "gift", {0, 0}, 132).GetNode().Add<Bob>();
  rattle.reach = {0, 4};
  rattle.tilt = 8;
  rattle.period = 0.8F;
}

void BuildCommonHeader(UIData& ui) {
  BuildPlayerLevel(ui);
  AddButton(*ui.topCommon, "PressSettings", {{-82, -84}, {124, 124}, Anchor::kTopRight},
            {.color = Palette::kBlue, .icon = "gear"}, Calls(&UIController::PressSettings));
  ui.flyNoGameText = AddCounter(*ui.topCommon, "flyNoGameText", kFlyCount, "fly");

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

EventButton AddEventButton(Node& group, const std::string& event, const char* icon, int row,
                           std::function<void()> enter) {
  const KitButton made =
      AddButton(group, event + "Btn", SideButton(Anchor::kTopLeft, row),
                {.color = Palette::kPurple, .icon = icon, .label = "00:00:00"}, std::move(enter));
  made.node.Hide();
  made.node.Add<PopIn>();
  made.icon->GetNode().Add<Bob>().reach = {0, 3};
  made.label->GetNode().name = event + "Timer";
  return {made.node, AddVipMark(made.node, event + "VipIcon"), *made.label};
}

void BuildEventButtons(UIData& ui) {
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
  const Progress progress =
      AddProgress(group, "curProgressFillBar", "curProgressText", Palette::kGreen, "Level 1");
  ui.curProgressFillBar = progress.bar;
  ui.curProgressText = progress.percent;
  ui.curLevelText = progress.title;
  progress.title.GetNode().name = "curLevelText";

  AddButton(group, "BackMainScreen", kMapButton, {Palette::kBlue, "map", "MAP"},
            Calls(&UIController::BackMainScreen));
  AddButton(group, "PressFruitToPlay", kModeButton, {Palette::kGreen, "food", "FOOD"},
            Calls(&UIController::PressFruitToPlay));
  AddButton(group, "PressZudBtn", SideButton(Anchor::kTopRight, 1),
            {Palette::kPink, "cards", "CARDS"}, Calls(&UIController::PressZudBtn));
  BuildEventButtons(ui);
}

void BuildFoodHeader(UIData& ui) {
  Node& group = *ui.fruitTopUI;
  ui.fruitCurrency = AddCounter(group, "fruitCurrency", kBalance, "coin");
  ui.fruitMaggotNo = AddCounter(group, "fruitMaggotNo", kMaggotCount, "maggot");
  const Progress progress =
      AddProgress(group, "fruitFillBar", "curFruitProgressText", Palette::kOrange, "Food race");
  ui.fruitFillBar = progress.bar;
  ui.curFruitProgressText = progress.percent;

  AddButton(group, "FruitToMain", kMapButton, {Palette::kBlue, "map", "MENU"},
            Calls(&UIController::FruitToMain));
  AddButton(group, "CloseFruit", kModeButton, {Palette::kGreen, "paw", "ANIMAL"},
            Calls(&UIController::CloseFruit));

  ui.fruitLoad = AddHidden(*ui.fruitUI, "fruitLoad");
  AddDimmer(*ui.fruitLoad);
  AddIcon(*ui.fruitLoad, "food", {0, 0}, 260).GetNode().Add<Pulse>();
}

void BuildEventHeader(UIData& ui) {
  Node& group = *ui.squidUI;
  ui.squidCash = AddCounter(group, "squidCash", kBalance, "coin");
  Place alone = kMaggotCount;
  alone.at.x = 0;
  ui.squidMagNo = AddCounter(group, "squidMagNo", alone, "maggot");
  const Progress progress =
      AddProgress(group, "squidFillBar", "squidProgress", Palette::kPink, "Special event");
  ui.squidFillBar = progress.bar;
  ui.squidProgress = progress.percent;

  AddButton(group, "ReturnToAnimal", {{92, -90}, {144, 134}, Anchor::kTopLeft},
            {.color = Palette::kBlue, .icon = "back"}, Calls(&UIController::ReturnToAnimal));
}

}  // namespace

void BuildHeaders(UIData& ui) {
  BuildCommonHeader(ui);
  BuildAnimalHeader(ui);
  BuildFoodHeader(ui);
  BuildEventHeader(ui);
}

}  // namespace wrigglet
