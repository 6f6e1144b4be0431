// The pop-up in mid-level: the object on a postcard, how much of it is gone, and a reward.
#include "scenes/kit/motions.h"
#include "scenes/panels/panel_parts.h"
#include "scenes/panels/panels.h"

namespace wrigglet {
namespace {

constexpr Vec2 kPostcardSize{740, 480};
constexpr BoxShape kBlob{.radius = BoxShape::kRound};

void AddCloud(Node& sky, Vec2 at) {
  AddBox(sky, "", {at, {170, 54}}, kWhite, kBlob);
  AddBox(sky, "", {at + Vec2{-12, 24}, {84, 76}}, kWhite, kBlob);
}

/// The lower part of the postcard.
Node& AddGround(Node& landscape, float height, Color color) {
  // The width is the parent's less 12, and the middle is raised by half the height plus 6, which
  // keeps the postcard's outline of 6 free on three sides. A height of 270 thus covers 6 to 276
  // above the lower edge. The radius of 34 is the postcard's 40 less that outline.
  return AddBox(landscape, "", {{0, height / 2 + 6}, {-12, height}, Anchor::kBottom, {1, 0}}, color,
                {.radius = 34})
      .GetNode();
}

Node& AddSeaside(Node& postcard) {
  Node& seaside = AddHidden(postcard, "oceanImg");
  Node& sea = AddGround(seaside, 270, Rgb(0x35a7e8));
  for (const Vec2 wave : {Vec2{-280, 90}, Vec2{-190, 50}, Vec2{270, 95}, Vec2{220, 45}}) {
    AddBox(sea, "", {wave, {84, 12}}, Faded(kWhite, 0.7F), kBlob);
  }
  // The sand is built after the sea and covers its lower part: it reaches up to 146 and the sea to
  // 276. The waves are placed from the sea's middle at 141, so even the lowest, 45 above that,
  // clears the sand.
  AddGround(seaside, 140, Rgb(0xffe3a3));
  return seaside;
}

Node& AddWoodland(Node& postcard) {
  Node& woodland = AddHidden(postcard, "soil_forestImg");
  for (const Vec2 tree : {Vec2{-280, 40}, Vec2{-170, 10}, Vec2{190, 0}, Vec2{285, 36}}) {
    // The trunk's middle lies 70 below the crown's, so the top 55 of its 110 overlap the crown,
    // which is built after it and hides them.
    AddBox(woodland, "", {tree - Vec2{0, 70}, {24, 110}}, Rgb(0x96603c));
    AddBox(woodland, "", {tree, {130, 140}}, Rgb(0x49b04f),
           {.radius = BoxShape::kRound, .shade = Rgb(0xc8dcc8)});
  }
  AddGround(woodland, 180, Palette::kGreen);
  AddBox(woodland, "", {{0, -160}, {520, 110}}, Rgb(0xdba56e), kBlob);
  return woodland;
}

void AddPostcard(Node& card, UIData& ui) {
  ui.levelInterImg = AddBox(card, "levelInterImg", {{0, 220}, kPostcardSize}, Rgb(0xbfe9ff),
                            {.radius = 40, .outline = 6, .outlineColor = Palette::kInk});
  ui.levelInterPopUpColor = {Rgb(0xd6f5c9), Rgb(0xbfe9ff), Rgb(0xffd9b8)};
  Node& postcard = ui.levelInterImg->GetNode();
  AddCloud(postcard, {-240, 150});
  AddCloud(postcard, {250, 172});
  ui.oceanImg = AddSeaside(postcard);
  ui.soil_forestImg = AddWoodland(postcard);
  // Added after both landscapes so that the animal stands in front of either. They start hidden,
  // so one has to be shown before any ground appears.
  ui.animalImg = AddPicture(postcard, "animalImg", {{0, -10}, {460, 460}}, {});
  ui.animalImg->GetNode().Add<Bob>();
}

}  // namespace

void BuildMidLevelPanel(const SceneContext& scene) {
  constexpr Vec2 kPrizeAt{0, -230};
  UIData& ui = scene.ui;
  const KitPanel panel =
      AddPanel(scene.popUps, "levelInterPopUp", {880, 1140}, "", Palette::kOrange);
  ui.levelInterPopUp = panel.root;
  ui.animalName = panel.title;
  // The panel is made with an empty title, and that label serves as the animal's name, so its node
  // is renamed to match.
  panel.title.GetNode().name = "animalName";
  AddPostcard(panel.card, ui);

  Node& tag = AddSlab(panel.card, "", {{0, -50}, {480, 130}}, Palette::kPurple, 60).GetNode();
  ui.animalCompletion =
      AddLabel(tag, "animalCompletion", {{-100, 0}, {190, 96}}, "", 76, Palette::kGold);
  AddLabel(tag, "", {{100, -2}, {200, 80}}, "eaten!", 58);
  ui.currencyEarned = AddPrize(panel.card, "currencyEarned", kPrizeAt);
  AddClaimButton(panel.card, "LevelInterClaim", {0, -425}, Calls(&UIController::LevelInterClaim));
  // The burst hangs under `scene.bursts` and not under the card; sharing `kPrizeAt` is what ties
  // it to the prize.
  ui.interCoin = AddCoinBurst(scene, "interCoin", kPrizeAt);
}

}  // namespace wrigglet
