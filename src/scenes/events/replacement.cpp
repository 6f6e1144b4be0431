// The bubble with a special maggot in it, and the pop-up that presents the maggot.
#include <array>

#include "engine/world/animator.h"
#include "events/offers/replace_maggot_rv_controller.h"
#include "game/level/special_kinds.h"
#include "scenes/creatures/maggot_templates.h"
#include "scenes/events/event_parts.h"
#include "scenes/events/level_events.h"
#include "scenes/kit/motions.h"
#include "scenes/panels/panel_parts.h"

namespace wrigglet {
namespace {

struct Caption {
  const char* name;
  Color color;
};

// BuildPopUp copies these into offer.captions in this order, while BuildReplacement fills
// offer.specialMaggotSpr in the order of kSpecialMaggots. An index means the same maggot in both
// lists only while the two orders agree, so a new or moved kind has to change in both places.
constexpr std::array<Caption, kSpecialKinds> kCaptions{{{"Super Maggot", Palette::kRed},
                                                        {"Robot Maggot", Palette::kBlue},
                                                        {"Ninja Maggot", Palette::kOrange},
                                                        {"Wizard Maggot", Palette::kPurple}}};

/// It keeps between the side buttons and the offers, from just off one edge to the other.
void BuildBubble(Node& canvas, ReplaceMaggotRvController& offer) {
  constexpr float kSize = 220;
  constexpr float kHigh = 160;
  constexpr float kLow = -310;
  constexpr float kOutside = kSize / 2;
  // This rect and the four after it are empty and mark places. With its centre 110 beyond an edge,
  // a bubble 220 wide just touches that edge from outside, and the side anchors keep this true on
  // a screen of any width.
  offer.startRvSpecialPos1 = AddRect(canvas, "", {.at{-kOutside, kHigh}, .anchor = Anchor::kLeft});
  offer.startRvSpecialPos2 = AddRect(canvas, "", {.at{kOutside, kHigh}, .anchor = Anchor::kRight});
  offer.desRvSpecialPos1 = AddRect(canvas, "", {.at{-kOutside, kLow}, .anchor = Anchor::kLeft});
  offer.desRvSpecialPos2 = AddRect(canvas, "", {.at{kOutside, kLow}, .anchor = Anchor::kRight});
  offer.middleRvSpecialPos = AddRect(canvas, "", {.at{0, 80}});

  const BurstingBubble bubble =
      AddBurstingBubble(canvas, "rvBtn", kSize, [&offer] { offer.RvIdleSpecialMaggot(); });
  offer.rvSpecialMaggot = bubble.animator;
  // AddBurstingBubble puts the button and the animator on the same node, so the one leads to the
  // other.
  offer.rvBtn = bubble.animator.GetNode().Get<Button>();
  AddRays(bubble.inside, {0, 0}, kSize - 16).Add<Spin>();
  offer.rvSpecialImage = AddPicture(bubble.inside, "rvSpecialImage", {{0, 6}, {180, 180}}, {});
  AddBadge(bubble.inside, "", {{0, 8}, {170, 52}, Anchor::kBottom}, "SPECIAL", Palette::kPurple);
}

void BuildPopUp(const SceneContext& scene, ReplaceMaggotRvController& offer) {
  constexpr Vec2 kMaggotAt{0, 235};
  const KitPanel panel = AddPanel(scene.popUps, "rvPopUp", {880, 1140}, "New Recruit!");
  Node& card = panel.card;
  offer.rvPopUp = panel.root;

  AddSunburst(scene, card, kMaggotAt, 520);
  offer.rvPopImg = AddPicture(card, "rvPopImg", {kMaggotAt, {420, 420}}, {});
  offer.rvPopImg->GetNode().Add<Bob>().tilt = 5;
  AddSparkles(card, "", kMaggotAt);
  for (const Caption& caption : kCaptions) {
    // The badges all lie on the same spot, so two shown at once would cover each other. The list
    // takes the parent of each text, which is the whole badge.
    const Text& name = AddBadge(card, "", {{0, -50}, {600, 116}}, caption.name, caption.color);
    offer.captions.emplace_back(name.GetNode().Parent());
  }
  AddParagraph(card, "", {{0, -205}, {740, 140}},
               "It takes the place of one of\nyour ordinary maggots.");
  AddClaimButton(card, "rvClaim", {0, -410}, [&offer] { offer.RvSpecialMaggotReward(); });
  // Looked up by the name given just above, so the two strings must stay the same and the button
  // must be added first.
  offer.rvClaim = card.Find("rvClaim");
  offer.rvClaim->Add<PopIn>();
}

}  // namespace

void BuildReplacement(const EventsContext& events) {
  auto& offer = events.controllers.Add<ReplaceMaggotRvController>();
  for (const SpecialKind& kind : kSpecialMaggots) {
    offer.specialMaggotSpr.push_back(MaggotPicture(kind.type));
  }
  BuildBubble(events.canvas, offer);
  BuildPopUp(events.scene, offer);
  events.scene.game.replaceMaggotCon = offer;
}

}  // namespace wrigglet
