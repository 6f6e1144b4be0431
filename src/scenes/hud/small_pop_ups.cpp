// The settings, the request for a rating with its thanks, and the fly's cool-down.

#include <array>

#include <fmt/core.h>

#include "engine/ui/row_layout.h"
#include "game/feedback/toggle_controller.h"
#include "scenes/hud/hud_parts.h"
#include "scenes/kit/motions.h"

namespace wrigglet {
namespace {

// One row of the settings card. `name` does double duty: it names the icon button's node and is
// the text printed beside it.
struct Setting {
  ToggleType type;
  const char* name;
  const char* icon;
};

// The order here is the order on the card from top to bottom. A fourth entry would land at y = 166
// - 3 * 184 = -386, below the bottom edge of the 740 high card at -370.
constexpr std::array<Setting, 3> kSettings{{{ToggleType::Music, "Music", "music"},
                                            {ToggleType::Sound, "Sound", "sound"},
                                            {ToggleType::Vibration, "Vibration", "vibration"}}};

/// One of a switch's two looks; `side` is 1 with the knob on the right and -1 with it on the left.
Node& AddSwitchLook(Node& toggle, Color color, const char* word, float side) {
  Node& track = AddBox(toggle, "", Inset(12), color,
                       {.radius = BoxShape::kRound, .outline = 6, .outlineColor = Palette::kInk})
                    .GetNode();
  // The word takes the part the knob leaves free: with `side` 1 it is centred at x = -44 and the
  // knob at 62.
  AddLabel(track, "", {{-44 * side, 0}, {110, 60}}, word, 40);
  // AddSlab returns the raised face, so the PopIn goes on its parent to move the outline and the
  // lip along with it.
  AddSlab(track, "", {{62 * side, 0}, {104, 112}}, kWhite, 52).GetNode().Parent()->Add<PopIn>();
  return track;
}

void AddSettingRow(Node& card, const Setting& setting, float y) {
  Node& row = AddWell(card, {{0, y}, {720, 160}}).GetNode();
  auto& toggle = row.Add<ToggleController>();
  // `toggle` is itself a reference, so the capture names the component and stays good after this
  // function returns. The icon button and the lever share it.
  const auto flip = [&toggle] { toggle.ChangeStatus(); };

  AddButton(row, setting.name, {{86, 0}, Vec2(kLeastTapSize), Anchor::kLeft},
            {.color = Palette::kBlue, .icon = setting.icon}, flip);
  AddParagraph(row, "", {{306, 0}, {270, 80}, Anchor::kLeft}, setting.name, 54).style.align =
      Align::Left;
  Node& lever = AddRect(row, "ChangeStatus", {{-140, 0}, {250, kLeastTapSize}, Anchor::kRight});
  MakeButton(lever, flip);
  toggle.toggleType = setting.type;
  toggle.enabledIcon = AddSwitchLook(lever, Palette::kGreen, "ON", 1);
  toggle.disabledIcon = AddSwitchLook(lever, Palette::kGrey, "OFF", -1);
}

void BuildSettings(Node& canvas, UIData& ui) {
  const KitPanel panel = AddPanel(canvas, "settingsPopUp", {860, 740}, "Settings", Palette::kBlue);
  ui.settingsPopUp = panel.root;
  // AddPanel already hides the root. With a scale of 0 as well, activating it is not enough to
  // make it visible; something must also scale it up.
  panel.root.SetLocalScale(0);
  AddCloseButton(panel.card, "CloseSettings", Calls(&UIController::CloseSettings));
  float y = 166;
  for (const Setting& setting : kSettings) {
    AddSettingRow(panel.card, setting, y);
    y -= 184;
  }
}

void BuildRateUs(Node& canvas, UIData& ui) {
  constexpr int kStars = 5;
  const KitPanel panel = AddPanel(canvas, "rateUsPopUp", {880, 960}, "Rate Us", Palette::kOrange);
  ui.rateUsPopUp = panel.root;
  AddIcon(panel.card, "maggot", {0, 250}, 240).GetNode().Add<Bob>().tilt = 4;
  AddParagraph(panel.card, "", {{0, 50}, {740, 130}},
               "Are you enjoying Wrigglet?\nTell us with a star!");

  Node& row = AddWell(panel.card, {{0, -140}, {780, 180}}).GetNode();
  // Five stars of 136 and four gaps of 10 take 720 of the well's 780.
  row.Add<RowLayout>().spacing = 10;
  for (int i = 0; i < kStars; ++i) {
    Image& star =
        AddPicture(row, fmt::format("RateUsBtn{}", i), {.size = {136, 136}}, Icon("star_empty"));
    MakeButton(star.GetNode(), [i] { UIController::Instance().RateUsBtn(i); });
    // Pushed in the order of `i`, so in a list that starts empty `stars[i]` is the star whose tap
    // passes `i`, from 0 to 4.
    ui.stars.emplace_back(star);
  }
  ui.pressed = Icon("star");
  AddButton(panel.card, "NoThanksBtn", {{0, 135}, {420, 130}, Anchor::kBottom},
            {.color = Palette::kBlue, .label = "No thanks"}, Calls(&UIController::NoThanksBtn));
}

void BuildThanks(Node& canvas, UIData& ui) {
  const KitPanel panel = AddPanel(canvas, "thanksPopUp", {800, 560}, "Thank You!", Palette::kPink);
  ui.thanksPopUp = panel.root;
  ui.circles.emplace_back(AddRays(panel.card, {0, -30}, 460));
  AddIcon(panel.card, "heart", {0, -30}, 250).GetNode().Add<Pulse>().period = 0.5F;
  AddSparkles(panel.card, "", {0, -30});
}

void BuildFlyCoolDown(Node& canvas, UIData& ui) {
  const KitPanel panel = AddPanel(canvas, "flyCoolDownPopUp", {860, 1120}, "Grow a Fly");
  ui.flyCoolDownPopUp = panel.root;
  Node& well = AddWell(panel.card, {{0, 260}, {680, 380}}).GetNode();
  ui.circles.emplace_back(AddRays(well, {0, 10}, 380));
  AddIcon(well, "egg", {0, 10}, 240).GetNode().Add<Bob>().tilt = 6;
  AddParagraph(panel.card, "", {{0, -70}, {720, 150}},
               "The next egg is not ready yet.\nHatch one now anyway?");

  const KitButton hatch =
      AddButton(panel.card, "CreateRVFly", {{0, 305}, {560, 150}, Anchor::kBottom},
                {Palette::kGreen, "fly", "Grow now"}, Calls(&UIController::CreateRVFly));
  // The crown hangs on the button's outer node, not on its raised face, so its place is counted
  // from the full corner.
  AddVipMark(hatch.node, "");
  AddButton(panel.card, "DeclineRVFly", {{0, 135}, {420, 130}, Anchor::kBottom},
            {.color = Palette::kBlue, .label = "I'll wait"}, Calls(&UIController::DeclineRVFly));
}

}  // namespace

// The panels share one canvas and start hidden. The cool-down is built before the thanks, so its
// rays come first in `ui.circles`.
void BuildSmallPopUps(Node& scene, UIData& ui) {
  Node& canvas = AddCanvas(scene, "SmallPopUps", kPopUpOrder);
  BuildSettings(canvas, ui);
  BuildFlyCoolDown(canvas, ui);
  BuildRateUs(canvas, ui);
  BuildThanks(canvas, ui);
}

}  // namespace wrigglet
