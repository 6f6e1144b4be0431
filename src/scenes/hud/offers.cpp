// The line of offers above the upgrades, and the bubble that roams over the level.

#include <cmath>

#include "core/constant.h"
#include "engine/world/animator.h"
#include "engine/world/tween.h"
#include "scenes/hud/hud_parts.h"
#include "scenes/kit/motions.h"

namespace wrigglet {
namespace {

constexpr float kBubbleSize = 190;
// Relative to the offer's face. The fly's cooldown dial uses the same place, so that it covers the
// icon exactly.
constexpr Place kOfferIcon{{44, -3}, {66, 66}, Anchor::kLeft};

// The words an offer starts with. Builders that store a label in UIData leave it to be rewritten
// later; the others keep this text.
struct OfferLook {
  const char* name;
  Color color;
  const char* icon;
  const char* title;
  const char* amount;
  const char* detail;
};

/// A title on a dark band, an icon and a large amount, and a smaller line.
struct Offer {
  Node& node;
  Image& face;
  Text& title;
  Text& amount;
  Text& detail;
};

// Builds a hidden offer from two nested nodes. The outer `node` takes the taps, the hiding and the
// scaling, and the `face` inside it carries the colour and the words.
Offer AddOffer(Node& group, const Place& place, const OfferLook& look, std::function<void()> take) {
  Image& slab = AddSlab(group, look.name, place, look.color);
  Node& face = slab.GetNode();
  Node& node = *face.Parent();
  MakeButton(node, std::move(take));
  node.Hide();
  Node& band = AddBox(face, "", {{0, -26}, {-10, 42}, Anchor::kTop, {1, 0}},
                      Faded(Palette::kInk, 0.72F), {.radius = BoxShape::kRound})
                   .GetNode();
  AddPicture(face, "", kOfferIcon, Icon(look.icon));
  Text& title = AddLabel(band, "", {.size{-14, 0}, .stretch{1, 1}}, look.title, 32);
  // Replaces the whole style and not just the size, so whatever else AddLabel had set goes back to
  // its default.
  title.style = {.size = 32};
  return {node, slab, title, AddLabel(face, "", {{36, -2}, {146, 58}}, look.amount, 52),
          AddLabel(face, "", {{0, 20}, {220, 36}, Anchor::kBottom}, look.detail, 32)};
}

/// On the middle of the top edge, clear of the neighbours.
Node& AddCrown(Node& offer, std::string name) {
  return AddPicture(offer, std::move(name), {{0, 14}, {52, 52}, Anchor::kTop}, Icon("crown"))
      .GetNode();
}

Text& Named(Text& text, std::string name) {
  text.GetNode().name = std::move(name);
  return text;
}

// For the boosts, whose crowns are kept together in one list. The nursery's crown has its own
// field, so it doesn't pass through here.
void MarkAsVip(UIData& ui, Node& offer) {
  Node& mark = AddCrown(offer, "");
  mark.Hide();
  ui.allRvVipBtns.emplace_back(mark);
}

/// A strip on the button's lip.
Image& AddTimeStrip(Node& button, std::string name) {
  return AddBox(button, std::move(name), {{0, 13}, {190, 10}, Anchor::kBottom}, kWhite,
                {.radius = BoxShape::kRound});
}

/// A boost that can take no more time is at its best, so it turns gold instead of dull.
void GildWhileFull(const Offer& boost) {
  Button& button = *boost.node.Get<Button>();
  // A disabled button is normally tinted, which would dull the gold.
  button.disabledTint = kWhite;
  // AddBadge returns the text; the badge to show and hide is its parent.
  Node& badge = *AddBadge(boost.face.GetNode(), "", {{38, -3}, {150, 54}}, "FULL", Palette::kGreen)
                     .GetNode()
                     .Parent();
  badge.Add<PopIn>();
  badge.Hide();
  // The lambda outlives this call. Copying `boost` copies its references, which still lead to the
  // scene's nodes, and `color` keeps the original face colour to return to. Only `interactable`
  // decides: Double Profit is orange while it can be tapped, and gold with FULL while it can't,
  // whatever disabled it.
  KeepUpToDate(boost.node, [boost, &button, &badge, color = boost.face.color] {
    Recolor(boost.face, button.interactable ? color : Palette::kGold);
    badge.SetActive(!button.interactable);
  });
}

// Grows the node from 0.4 to its full size. OutBack runs past 1 before it settles, and mix doesn't
// clamp, so the offer briefly swells beyond its size. The name is copied into a string, as the
// clip has to keep it.
AnimationClip Arrival(std::string_view state) {
  return {.name = std::string(state), .length = 0.5s, .pose = [](Node& node, float phase) {
            node.SetLocalScale(glm::mix(0.4F, 1.F, ApplyEase(Ease::OutBack, phase)));
          }};
}

/// One beat. A running boost asks for it in every frame, so it stops when the boost does.
Animator& AddBoostAnimator(Node& button, std::string_view arrival, std::string_view beat) {
  // Half a sine wave: the scale is 1 at phase 0, 1.04 at 0.5 and 1 again at the end, so beats
  // follow each other without a jump.
  const auto swell = [](Node& node, float phase) {
    node.SetLocalScale(1 + 0.04F * std::sin(kPi * phase));
  };
  return button.Add<Animator>(
      Animator::Clips{Arrival(arrival),
                      {.name = std::string(beat), .length = 0.6s, .pose = swell, .next = "Rest"},
                      {.name = "Rest", .pose = [](Node& node, float) { node.SetLocalScale(1); }}});
}

void BuildDoubleProfit(UIData& ui) {
  const Offer offer =
      AddOffer(*ui.bottomCommon, OfferButton(0),
               {"doubleProfit", Palette::kOrange, "coins", "Double Profit", "2X", "EARNING"},
               Calls(&UIController::PressDoubleProfit));
  ui.doubleProfit =
      AddBoostAnimator(offer.node, Constant::doubleProfitPos, Constant::doubleProfitScl);
  ui.dbProfitAddTime = Named(offer.amount, "dbProfitAddTime");
  ui.dbProfitRemainingTime = Named(offer.detail, "dbProfitRemainingTime");
  ui.dbProfitFillBar = AddTimeStrip(offer.node, "dbProfitFillBar");
  // This boost also stores its title, which Double Speed does not, so here all three texts can
  // change.
  ui.dbProfitTimeText = Named(offer.title, "dbProfitTimeText");
  GildWhileFull(offer);
  MarkAsVip(ui, offer.node);
}

void BuildDoubleSpeed(UIData& ui) {
  const Offer offer =
      AddOffer(*ui.bottomCommon, OfferButton(1),
               {"doubleSpeed", Palette::kBlue, "speed", "Double Speed", "2X", "SPEED"},
               Calls(&UIController::PressDoubleSpeed));
  ui.doubleSpeed = AddBoostAnimator(offer.node, Constant::doubleSpeedPos, Constant::doubleSpeedScl);
  ui.dbSpeedAddTime = Named(offer.amount, "dbSpeedAddTime");
  ui.dbSpeedRemainingTime = Named(offer.detail, "dbSpeedRemainingTime");
  ui.dbSpeedFillBar = AddTimeStrip(offer.node, "dbSpeedFillBar");
  GildWhileFull(offer);
  MarkAsVip(ui, offer.node);
}

// Has no beat and no gilding, so its animator holds the arrival alone. The amount starts empty,
// and "MAGGOTS" stays fixed.
void BuildBonusMaggot(UIData& ui) {
  const Offer offer =
      AddOffer(*ui.bottomCommon, OfferButton(2),
               {"bonusMaggot", Palette::kPink, "maggot", "Bonus Wave", "", "MAGGOTS"},
               Calls(&UIController::PressBonusMaggot));
  // Shares its clip name with Double Speed. The two don't clash, since each button has an animator
  // of its own.
  ui.bonusMaggot = offer.node.Add<Animator>(Animator::Clips{Arrival(Constant::doubleSpeedPos)});
  ui.bonusMaggotText = Named(offer.amount, "bonusMaggotText");
  ui.bonusMaggotFillBar = AddTimeStrip(offer.node, "bonusMaggotFillBar");
  MarkAsVip(ui, offer.node);
}

void BuildGrowFly(UIData& ui) {
  const Offer offer = AddOffer(*ui.bottomCommon, kGrowFlyButton,
                               {"growFlyBtn", Palette::kPurple, "fly", "Nursery", "Grow", "A FLY"},
                               Calls(&UIController::PressGrowFly));
  ui.growFlyBtn = offer.node;
  offer.node.Add<PopIn>();
  ui.growFlyVipIcon = AddCrown(offer.node, "growFlyVipIcon");

  // The countdown lies over the icon.
  Node& dial = AddBox(*offer.amount.GetNode().Parent(), "flyCoolDownProgress", kOfferIcon,
                      Palette::kInk, {.radius = BoxShape::kRound})
                   .GetNode();
  // Added to the face, which is the amount label's parent, because kOfferIcon is measured from
  // there. On the outer node it could miss the icon.
  ui.flyCoolDownProgress = dial;
  ui.flyCoolDownFillBar = AddBox(dial, "flyCoolDownFillBar", Inset(4), Palette::kGold,
                                 {.radius = BoxShape::kRound, .ring = 8});
  // The ring is uncovered around its centre, like a clock, instead of along a line.
  ui.flyCoolDownFillBar->fillMethod = FillMethod::Radial;
  ui.coolDownFlyText = AddLabel(dial, "coolDownFlyText", Inset(10), "", 34);
  Hide(ui.flyCoolDownProgress, ui.growFlyVipIcon);
}

// Both bubbles look the same and differ only in name and in what a tap does. They start hidden.
Node& AddBubble(Node& group, std::string name, std::function<void()> burst) {
  Node& bubble = AddHidden(group, std::move(name), {.size = Vec2(kBubbleSize)});
  MakeButton(bubble, std::move(burst));
  AddIcon(DressAsBubble(bubble), "coins", {0, 2}, 122).GetNode().Add<Pulse>();
  AddBadge(bubble, "", {{0, 8}, {130, 50}, Anchor::kBottom}, "FREE", Palette::kGreen);
  return bubble;
}

/// Its crossings run between the side buttons and the offers, from just off one edge to the other.
void BuildBubbles(UIData& ui) {
  constexpr float kHigh = 170;
  constexpr float kLow = -310;
  // Half a bubble: with its centre 95 units beyond the edge, a bubble 190 wide is just out of
  // sight.
  constexpr float kOutside = kBubbleSize / 2;
  Node& group = *ui.bottomCommon;
  // The order gives rvPaths its pairs: left and right of the high crossing, then left and right of
  // the low one. The ends are empty nodes, and heights count from the middle of the screen.
  for (const Place& end : {Place{.at{-kOutside, kHigh}, .anchor = Anchor::kLeft},
                           Place{.at{kOutside, kHigh}, .anchor = Anchor::kRight},
                           Place{.at{-kOutside, kLow}, .anchor = Anchor::kLeft},
                           Place{.at{kOutside, kLow}, .anchor = Anchor::kRight}}) {
    ui.rvPaths.emplace_back(AddRect(group, "", end));
  }
  ui.rvNormal = AddBubble(group, "rvNormal", Calls(&UIController::PressVideoRv));
  ui.rvForced = AddBubble(group, "rvForced", Calls(&UIController::PressFreeRv));
}

}  // namespace

// Needs bottomCommon from BuildGroups. The order of the calls also sets the order of the crowns in
// allRvVipBtns: profit, speed, maggots.
void BuildOffers(UIData& ui) {
  BuildDoubleProfit(ui);
  BuildDoubleSpeed(ui);
  BuildBonusMaggot(ui);
  BuildGrowFly(ui);
  BuildBubbles(ui);
}

}  // namespace wrigglet
