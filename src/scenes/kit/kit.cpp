/*
 * Makes the game's shared interface parts, from plain boxes and labels up to buttons, panels, bars
 * and particle effects. Larger parts are stacked from smaller ones: AddSlab lays a raised face on
 * a darker body, AddButton adds gloss, icon and words to a slab, and AddPanel joins a dimmer, a
 * card and a ribbon. AddSlab returns the inner face, so code that must move, name or tap the whole
 * slab goes through the face's parent. Sizes of inner parts are worked out once, when the part is
 * built, from the parent's size at that moment.
 */
#include "scenes/kit/kit.h"

#include <algorithm>
#include <utility>

#include "engine/ui/ui_particles.h"
#include "scenes/kit/motions.h"

namespace wrigglet {
namespace {

constexpr float kEdge = 6;  // The dark outline around everything.
// How much of the darker body shows below a slab's face, which makes it look raised.
constexpr float kLip = 14;
constexpr Color kShade{0.9F, 0.86F, 0.84F, 1};
constexpr Color kGloss = Faded(kWhite, 0.28F);
constexpr BoxShape kPill{.radius = BoxShape::kRound};

/// Holds its node over the whole screen.
class WholeScreen : public Widget {
 public:
  // Overrides the node's own place and size, so it covers the canvas wherever its parent stands
  // and however large that is.
  void Affect(Appearance& appearance) const override {
    appearance.place = appearance.drawn = {};
    appearance.size = Canvas::Size();
  }
};

// Runs a callback in LateUpdate. The callback must not be empty, as calling an empty std::function
// throws.
class Refresher : public Component {
 public:
  explicit Refresher(std::function<void()> refresh) : refresh_(std::move(refresh)) {}

 private:
  void LateUpdate() override { refresh_(); }

  std::function<void()> refresh_;
};

// The size after stretching. A Place that stretches holds only a difference, such as -12, so its
// `size` cannot be used for measuring.
Vec2 SizeOf(NodeArg node) { return node->Get<RectTransform>()->Size(); }

/// A soft light along the top of a face.
void AddGloss(Node& face, float radius) {
  // 45% of the face, but at most 70: a face 124 high gets 55.8. The place below puts the top edge
  // 5 under the face's top.
  const float height = std::min(SizeOf(face).y * 0.45F, 70.F);
  AddBox(face, "", {{0, -5 - height / 2}, {-12, height}, Anchor::kTop, {1, 0}}, kGloss,
         {.radius = radius, .shade = Faded(kWhite, 0.1F)});
}

// Lays out the icon and the words by the shape of the face. A button of 560 by 150 has a face of
// 548 by 124; 548 is more than 1.6 * 124 = 198.4, so the icon goes left of the words. A squarer
// face puts the words under the icon. With only one of the two, the defaults centre it, and
// `made.icon` or `made.label` stays unset for the other.
void FillButton(KitButton& made, const ButtonLook& look) {
  Node& face = made.face.GetNode();
  const Vec2 room = SizeOf(face);
  const float side = std::min(room.x, room.y);
  float iconSize = side * 0.8F;
  Vec2 iconAt{0};
  Place words = Inset(12);
  float wordSize = std::min(room.y * 0.52F, 68.F);

  if (!look.icon.empty() && !look.label.empty()) {
    if (room.x > room.y * 1.6F) {
      iconSize = side * 0.72F;
      // Puts the icon's left edge 22 from the face's left. The words then start 10 after the icon
      // and end 20 before the right edge.
      iconAt.x = (iconSize - room.x) / 2 + 22;
      words = {{iconSize / 2 + 6, 0}, {room.x - iconSize - 52, room.y}};
    } else {
      iconSize = side * 0.76F;
      iconAt.y = room.y * 0.13F;
      wordSize = room.y * 0.27F;
      words = {{0, wordSize * 0.55F}, {room.x, wordSize}, Anchor::kBottom};
    }
  }
  if (!look.icon.empty()) made.icon = AddIcon(face, look.icon, iconAt, iconSize);
  if (!look.label.empty()) made.label = AddLabel(face, "", words, look.label, wordSize);
}

}  // namespace

// For looks that follow the game's state without an event. The callback runs again and again, so
// keep it cheap, and what it captures must live as long as the node.
void KeepUpToDate(Node& node, std::function<void()> refresh) {
  node.Add<Refresher>(std::move(refresh));
}

Node& AddHidden(Node& parent, std::string name, const Place& place) {
  Node& node = AddRect(parent, std::move(name), place);
  node.Hide();
  return node;
}

Image& AddBox(Node& parent, std::string name, const Place& place, Color color,
              const BoxShape& shape) {
  auto& image = AddRect(parent, std::move(name), place).Add<Image>();
  image.color = color;
  image.shape = shape;
  return image;
}

// The name goes to the outer body, while the returned image is the face inside it. `place` covers
// the whole slab, outline and lip included.
Image& AddSlab(Node& parent, std::string name, const Place& place, Color color, float radius) {
  Node& body = AddBox(parent, std::move(name), place, Darker(color),
                      {.radius = radius, .outline = kEdge, .outlineColor = Palette::kInk})
                   .GetNode();
  // The face is 26 lower than the body and moved up by 7, which leaves 6 at the top and 6 + 14 =
  // 20 at the bottom. The smaller radius keeps the two corners parallel.
  return AddBox(body, "", {.at{0, kLip / 2}, .size{-2 * kEdge, -2 * kEdge - kLip}, .stretch{1, 1}},
                color, {.radius = radius - kEdge, .shade = kShade});
}

Image& AddWell(Node& parent, const Place& place) {
  return AddBox(parent, "", place, Palette::kSand,
                {.radius = 40, .outline = 4, .outlineColor = Palette::kSand * kShade});
}

Image& AddPicture(Node& parent, std::string name, const Place& place, Picture picture) {
  auto& image = AddRect(parent, std::move(name), place).Add<Image>();
  image.picture = std::move(picture);
  return image;
}

Image& AddIcon(Node& parent, std::string_view icon, Vec2 at, float size, Vec2 anchor) {
  return AddPicture(parent, "", {at, Vec2(size), anchor}, Icon(icon));
}

Text& AddLabel(Node& parent, std::string name, const Place& place, std::string text, float size,
               Color color) {
  auto& label = AddRect(parent, std::move(name), place).Add<Text>();
  label.text = std::move(text);
  label.color = color;
  // Large words get a relatively thinner outline.
  label.style = {.size = size,
                 .outline = size > 70 ? 0.1F : 0.12F,
                 .outlineColor = Palette::kInk,
                 .drop = 0.06F};
  return label;
}

Text& AddParagraph(Node& parent, std::string name, const Place& place, std::string text,
                   float size) {
  auto& paragraph = AddRect(parent, std::move(name), place).Add<Text>();
  paragraph.text = std::move(text);
  paragraph.color = Palette::kInk;
  paragraph.style = {.size = size, .wrap = true};
  return paragraph;
}

// An empty `onClick` is not subscribed, which gives a button that can be tapped but calls nothing
// from here.
Button& MakeButton(Node& node, std::function<void()> onClick) {
  auto& button = node.Add<Button>();
  if (onClick) button.onClick.Subscribe(button, std::move(onClick));
  return button;
}

KitButton AddButton(Node& parent, std::string name, const Place& place, const ButtonLook& look,
                    std::function<void()> onClick) {
  constexpr float kRadius = 38;
  Image& face = AddSlab(parent, std::move(name), place, look.color, kRadius);
  AddGloss(face.GetNode(), kRadius - 2 * kEdge);
  // The button sits on the outer body, so a tap on the outline or the lip counts too.
  Node& node = *face.GetNode().Parent();
  KitButton made{node, MakeButton(node, std::move(onClick)), face};
  FillButton(made, look);
  return made;
}

// Works only on a face from AddSlab, because it also recolours the parent image. It stops early
// when the colour is unchanged, which is the usual case when GreyOutUnless calls it.
void Recolor(Image& face, Color color) {
  if (std::exchange(face.color, color) == color) return;
  face.GetNode().Parent()->Get<Image>()->color = Darker(color);
}

// Remembers the face's colour at the time of the call, so call it while the button still has its
// live colour. Only the looks and the squash change; the click callback stays subscribed.
void GreyOutUnless(const KitButton& button, std::function<bool()> isAvailable) {
  const auto refresh = [button, color = button.face.color, isAvailable = std::move(isAvailable)] {
    const bool isLive = isAvailable();
    Recolor(button.face, isLive ? color : Palette::kGrey);
    button.button.squashes = isLive;
    // Either may be unset, since FillButton makes only what the look asks for.
    if (button.icon) button.icon->color.a = isLive ? 1 : 0.4F;
    if (button.label) button.label->color = isLive ? kWhite : Palette::kGrey;
  };
  KeepUpToDate(button.node, refresh);
}

Image& AddDimmer(Node& parent, float opacity) {
  Image& dimmer = AddBox(parent, "dimmer", kWholeParent, Rgb(0x1d0f26, opacity));
  // Makes the dimmer a target for taps, so they stop here instead of reaching what lies beneath.
  dimmer.raycastTarget = true;
  dimmer.GetNode().Add<WholeScreen>();
  dimmer.GetNode().Add<FadeIn>();
  return dimmer;
}

Text& AddRibbon(Node& parent, const Place& place, std::string title, Color color) {
  Node& ribbon = AddRect(parent, "", place);
  const float height = SizeOf(ribbon).y;
  // The tails are made before the face, which then covers their inner ends. Multiplying the anchor
  // by -1 turns right into left; at a height of 150 the tails are squares of 120, set 21 lower
  // than the middle.
  for (const float side : {-1.F, 1.F}) {
    const Place end{
        {side * 6, -height * 0.14F}, {height * 0.8F, height * 0.8F}, Anchor::kRight * side};
    AddBox(ribbon, "", end, Darker(color),
           {.radius = 22, .outline = kEdge, .outlineColor = Palette::kInk})
        .GetNode()
        .SetLocalEuler({0, 0, -8 * side});
  }
  Node& face = AddSlab(ribbon, "", kWholeParent, color).GetNode();
  AddGloss(face, 24);
  return AddLabel(face, "", {.size{-50, 0}, .stretch{1, 1}}, std::move(title), height * 0.5F);
}

// The root starts hidden, and showing it brings up the dimmer and the card together. PopIn is on
// the card alone, so the dimmer does not move with it. Content goes on the card.
KitPanel AddPanel(Node& parent, std::string name, Vec2 size, std::string title, Color ribbon) {
  Node& root = AddHidden(parent, std::move(name));
  AddDimmer(root);
  Node& card = AddRect(root, "", {.size = size});
  card.Add<PopIn>();
  AddSlab(card, "", kWholeParent, Palette::kPaper, 64).shape.shade = {1, 0.97F, 0.92F, 1};
  // Leaves 140 free on either side, up to a width of 640: a card of 860 gets a ribbon of 580.
  const Place banner{{0, -10}, {std::min(size.x - 280, 640.F), 150}, Anchor::kTop};
  return {root, card, AddRibbon(card, banner, std::move(title), ribbon)};
}

KitButton AddCloseButton(Node& card, std::string name, std::function<void()> onClick) {
  return AddButton(card, std::move(name), {{-16, -16}, Vec2(kLeastTapSize), Anchor::kTopRight},
                   {.color = Palette::kRed, .icon = "close"}, std::move(onClick));
}

// Returns the fill, which carries the name and starts empty; set its `fillAmount` to move the bar.
Image& AddBar(Node& parent, std::string name, const Place& place, Color color) {
  Node& track =
      AddBox(parent, "", place, Rgb(0x69496b),
             {.radius = BoxShape::kRound, .outline = kEdge, .outlineColor = Palette::kInk})
          .GetNode();
  Image& fill = AddBox(track, std::move(name), Inset(kEdge), color,
                       {.radius = BoxShape::kRound, .shade = kShade * kShade});
  fill.fillAmount = 0;
  const float height = SizeOf(track).y;
  AddBox(track, "",
         {{0, height * 0.18F}, {-height * 0.7F, height * 0.18F}, Anchor::kCenter, {1, 0}},
         Faded(kWhite, 0.18F), kPill);
  return fill;
}

Text& AddCounter(Node& parent, std::string name, const Place& place, std::string_view icon) {
  Node& pill = AddBox(parent, "", place, Faded(Palette::kInk, 0.88F), kPill).GetNode();
  const float height = SizeOf(pill).y;
  AddIcon(pill, icon, {height * 0.4F, 0}, height * 1.25F, Anchor::kLeft);
  // Keeps the amount clear of the icon. In a pill 80 high the icon ends 32 + 50 = 82 from the
  // left, and the text box starts 54 + 30.4 = 84.4 from it.
  const Place amount{.at{height * 0.38F, 0}, .size{-height * 1.35F, 0}, .stretch{1, 1}};
  return AddLabel(pill, std::move(name), amount, "0", height * 0.64F);
}

Text& AddBadge(Node& parent, std::string name, const Place& place, std::string text, Color color) {
  Node& pill = AddBox(parent, "", place, color,
                      {.radius = BoxShape::kRound,
                       .outline = 5,
                       .outlineColor = Palette::kInk,
                       .shade = kShade})
                   .GetNode();
  return AddLabel(pill, std::move(name), {.size{-18, 0}, .stretch{1, 1}}, std::move(text),
                  SizeOf(pill).y * 0.6F);
}

Node& AddVipMark(Node& parent, std::string name) {
  Node& crown =
      AddPicture(parent, std::move(name), {{-16, 2}, {58, 58}, Anchor::kTopRight}, Icon("crown"))
          .GetNode();
  crown.SetLocalEuler({0, 0, -18});
  return crown;
}

// Bob goes on the node itself, so the skin, the highlight and the contents drift as one. Put
// contents in the returned skin.
Node& DressAsBubble(Node& node) {
  auto& drift = node.Add<Bob>();
  drift.reach = {0, 16};
  drift.tilt = 5;
  drift.period = 2.2F;

  constexpr BoxShape kSkin{.radius = BoxShape::kRound,
                           .outline = 6,
                           .outlineColor = Faded(kWhite, 0.95F),
                           .shade = Rgb(0xffc8f0)};
  Node& inside = AddBox(node, "", kWholeParent, Rgb(0xb8ecff, 0.6F), kSkin).GetNode();
  AddBox(node, "", {.size{46, 20}, .anchor{-0.25F, 0.28F}}, Faded(kWhite, 0.9F), kPill)
      .GetNode()
      .SetLocalEuler({0, 0, 42});
  return inside;
}

// The pointer is an empty node on the spot itself, so `angle` swings the hand and the ring around
// that spot. The ring and the tap share one period to stay in step.
Node& AddHand(Node& parent, std::string name, Vec2 at, Vec2 anchor, float angle) {
  constexpr float kPeriod = 0.8F;
  Node& pointer = AddRect(parent, std::move(name), {.at = at, .anchor = anchor});
  pointer.SetLocalEuler({0, 0, angle});

  Image& ring = AddBox(pointer, "", {.size{110, 110}}, Faded(kWhite, 0.85F),
                       {.radius = BoxShape::kRound, .ring = 10});
  auto& pulse = ring.GetNode().Add<Pulse>();
  pulse.amount = 0.22F;
  pulse.period = kPeriod;

  // The offset puts the fingertip on the spot.
  auto& tap = AddIcon(pointer, "hand", {16, -98}, 180).GetNode().Add<Bob>();
  tap.reach = {0, 18};
  tap.period = kPeriod;
  return pointer;
}

// Returns the outer body, so hiding or moving the result takes the whole hint along.
Node& AddHint(Node& parent, std::string name, const Place& place, std::string text) {
  Node& face = AddSlab(parent, std::move(name), place, Palette::kPaper).GetNode();
  AddParagraph(face, "", Inset(14), std::move(text), 44);
  face.Parent()->Add<PopIn>();
  return *face.Parent();
}

Node& AddRays(Node& parent, Vec2 at, float size, Color color) {
  Image& rays = AddIcon(parent, "rays", at, size);
  rays.color = color;
  return rays.GetNode();
}

Node& AddConfetti(Node& parent, std::string name) {
  Node& node = AddRect(parent, std::move(name), {.at{0, 40}, .anchor = Anchor::kTop});
  auto& confetti = node.Add<UiParticles>();
  confetti.count = 110;
  confetti.lifetime = 3.5F;
  confetti.loop = true;
  confetti.area = {1440, 0};
  confetti.direction = 180;
  confetti.spread = 100;
  confetti.speed = 1200;
  confetti.drag = 2;
  confetti.gravity = 900;
  confetti.size = {26, 40};
  confetti.flutter = true;
  confetti.colors = {Palette::kGreen, Palette::kBlue, Palette::kGold,
                     Palette::kRed,   Palette::kPink, Palette::kPurple};
  return node;
}

// Sets only the picture, size and colours. Callers that want a different burst change the
// UiParticles on the returned node, as the upgrade cards do.
Node& AddSparkles(Node& parent, std::string name, Vec2 at) {
  Node& node = AddRect(parent, std::move(name), {.at = at});
  auto& sparkles = node.Add<UiParticles>();
  sparkles.picture = Icon("sparkle");
  sparkles.size = {64, 64};
  sparkles.colors = {kWhite, Palette::kGold};
  return node;
}

}  // namespace wrigglet
