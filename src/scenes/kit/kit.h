// The pieces that every screen is built from, so that the whole game has one look. Each function
// adds a child to `parent` and returns what the game will want to change. Give a name to the
// controls and texts that the game refers to, and "" to the rest.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "art/icons.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/world/node.h"
#include "scenes/kit/palette.h"

namespace wrigglet {

/// Whatever can be tapped is at least this many units across.
inline constexpr float kLeastTapSize = 120;

/// The orders of canvases, from the back to the front. The HUD and the other screens have 0.
inline constexpr int kLevelOrder = -10;
inline constexpr int kEffectsOrder = 5;
inline constexpr int kPopUpOrder = 10;
inline constexpr int kCompletionOrder = 15;
inline constexpr int kOfflineOrder = 40;
inline constexpr int kBurstOrder = 50;

/// Calls `refresh` at the end of every frame in which `node` is on show.
void KeepUpToDate(Node& node, std::function<void()> refresh);

/// An empty rectangle that starts hidden.
Node& AddHidden(Node& parent, std::string name, const Place& place = kWholeParent);

Image& AddBox(Node& parent, std::string name, const Place& place, Color color,
              const BoxShape& shape = {});
/// An outlined, gently shaded box with a darker lower lip. Returns its face, a child of its node.
Image& AddSlab(Node& parent, std::string name, const Place& place, Color color, float radius = 36);
/// A hollow in a panel, to set a picture or an amount in.
Image& AddWell(Node& parent, const Place& place);
Image& AddPicture(Node& parent, std::string name, const Place& place, Picture picture);
Image& AddIcon(Node& parent, std::string_view icon, Vec2 at, float size,
               Vec2 anchor = Anchor::kCenter);

/// Bright letters with a dark outline, which can be read on anything.
Text& AddLabel(Node& parent, std::string name, const Place& place, std::string text, float size,
               Color color = kWhite);
/// Plain dark sentences for a panel's paper, wrapped to their box.
Text& AddParagraph(Node& parent, std::string name, const Place& place, std::string text,
                   float size = 50);

struct ButtonLook {
  Color color = Palette::kGreen;
  /// With both, the icon is left of the label on a wide button and above it on a squarish one.
  std::string icon;
  std::string label;
};

struct KitButton {
  Node& node;
  Button& button;
  Image& face;
  Ref<Image> icon;  ///< Empty if the look has none, as is `label`.
  Ref<Text> label;
};

KitButton AddButton(Node& parent, std::string name, const Place& place, const ButtonLook& look,
                    std::function<void()> onClick = {});
/// Gives a slab a new colour, lip and all.
void Recolor(Image& face, Color color);
/// Greys a button out for as long as a press would come to nothing.
void GreyOutUnless(const KitButton& button, std::function<bool()> isAvailable);
/// Makes a button of a node that has its own look.
Button& MakeButton(Node& node, std::function<void()> onClick);

/// Darkens the whole screen and keeps taps from what lies behind, whatever its parent's scale.
Image& AddDimmer(Node& parent, float opacity = 0.65F);
/// A title on a banner with folded ends.
Text& AddRibbon(Node& parent, const Place& place, std::string title,
                Color color = Palette::kPurple);

struct KitPanel {
  Node& root;  ///< Covers the screen and starts hidden: show this.
  Node& card;  ///< The paper, which pops up when shown. Its top 90 units lie under the ribbon.
  Text& title;
};

/// A dimmer and, in the middle of it, a paper card with a title ribbon.
KitPanel AddPanel(Node& parent, std::string name, Vec2 size, std::string title,
                  Color ribbon = Palette::kPurple);
/// The red cross on a card's top right corner.
KitButton AddCloseButton(Node& card, std::string name, std::function<void()> onClick);

/// Returns the fill, which starts empty; its node's parent is the track.
Image& AddBar(Node& parent, std::string name, const Place& place, Color color = Palette::kGreen);
/// A dark pill with an icon over its left end. Returns the amount; its node's parent is the pill.
Text& AddCounter(Node& parent, std::string name, const Place& place, std::string_view icon);
/// A small bright pill with a word or number. Returns the words; their node's parent is the pill.
Text& AddBadge(Node& parent, std::string name, const Place& place, std::string text,
               Color color = Palette::kRed);
/// The crown that marks a reward, on its parent's top right corner.
Node& AddVipMark(Node& parent, std::string name);

/// Makes a drifting soap bubble of a square node. Returns the child to put its contents under.
Node& DressAsBubble(Node& node);

/// A hand that keeps tapping at `at`, reaching up from below when `angle` is 0. It stops no taps.
Node& AddHand(Node& parent, std::string name, Vec2 at, Vec2 anchor = Anchor::kCenter,
              float angle = 25);
/// A sentence on a slip of paper, for tutorials. Returns the slip.
Node& AddHint(Node& parent, std::string name, const Place& place, std::string text);
/// A sunburst, to go behind a prize. See `Spin`.
Node& AddRays(Node& parent, Vec2 at, float size, Color color = Palette::kGold);
/// Paper rain over the whole screen, for as long as it is shown.
Node& AddConfetti(Node& parent, std::string name);
/// One burst of sparkles each time it is shown.
Node& AddSparkles(Node& parent, std::string name, Vec2 at = {0, 0});

}  // namespace wrigglet
