/*
 * Builds six upgrade buttons, three for animal levels and three for food levels, and hands them to
 * UIData. BuildUpgrade puts a handler component on a slot, then gives it a main face with a price
 * and two hidden faces, one for a free upgrade and one for prestige. The faces share the card made
 * by AddCard, and their taps go straight to the handler. Looks flow the other way: the handler
 * raises StateShown and the main face recolours itself. The slots must exist before
 * BuildUpgradeButtons runs, since they are dereferenced unchecked.
 */
#include "scenes/hud/upgrade_buttons.h"

#include <cmath>
#include <string>

#include "engine/ui/ui_particles.h"
#include "engine/world/animator.h"
#include "events/upgrades/hunger_upgrade.h"
#include "events/upgrades/number_upgrade.h"
#include "events/upgrades/speed_upgrade.h"
#include "game/ui_data.h"
#include "scenes/kit/kit.h"
#include "scenes/kit/motions.h"

namespace wrigglet {
namespace {

// What tells one kind of upgrade from another. The animal and the food button of a kind share one
// look. StateShown listeners keep a reference to it, so a look must live as long as the buttons;
// the constants below do.
struct UpgradeLook {
  const char* title;
  const char* icon;
  Color color;
  // The names of its faces.
  const char* main;
  const char* special;
  const char* prestige;
};

constexpr UpgradeLook kSpeed{"Speed",    "speed",           Palette::kBlue,
                             "speedBtn", "specialSpeedBtn", "prestigeSpeedBtn"};
constexpr UpgradeLook kNumber{"Maggots",   "maggot",           Palette::kOrange,
                              "itemNoBtn", "specialItemNoBtn", "prestigeItemNoBtn"};
constexpr UpgradeLook kHunger{"Hunger",    "hunger",           Palette::kPink,
                              "hungerBtn", "specialHungerBtn", "prestigeHungerBtn"};

// Places on the card, measured from its centre. The disc ends at x = -86 + 61 = -25 and the title
// starts at 64 - 83 = -19, so a wider title box would run into the disc.
constexpr Place kDisc{{-86, 48}, {122, 122}};
constexpr Place kTitle{{64, 74}, {166, 56}};
constexpr Place kLevel{{66, 22}, {168, 40}};
constexpr Place kTag{{0, -72}, {290, 88}};

/// What the three faces have in common: a card with an icon, a title, a level and a tag.
struct Card {
  // These are references, so copying a Card into a listener copies no widgets, and the nodes must
  // outlive the copy.
  Node& paper;
  Image& disc;
  Image& icon;
  Text& level;
  Image& tag;
  Text& cost;
};

// The level and the cost start out empty; the caller names them and passes them on to the handler.
Card AddCard(Node& parent, const UpgradeLook& look, Color paperColor, Color tagColor) {
  Node& paper = AddSlab(parent, "", kWholeParent, paperColor, 44).GetNode();
  Image& disc = AddBox(paper, "", kDisc, look.color,
                       {.radius = BoxShape::kRound,
                        .outline = 5,
                        .outlineColor = Palette::kInk,
                        .shade = Darker(kWhite)});
  Image& icon = AddIcon(paper, look.icon, kDisc.at, 112);
  AddLabel(paper, "", kTitle, look.title, 42);
  Text& level = AddParagraph(paper, "", kLevel, "", 34);
  // AddParagraph turns wrapping on, but the level has room for one line only.
  level.style.wrap = false;
  Image& tag = AddBox(paper, "", kTag, tagColor,
                      {.radius = 30,
                       .outline = 5,
                       .outlineColor = Palette::kInk,
                       .shade = {0.86F, 0.84F, 0.82F, 1}});
  AddBox(tag.GetNode(), "", {{0, 22}, {264, 24}}, Faded(kWhite, 0.25F), {.radius = 12});
  return {paper, disc, icon, level, tag, AddLabel(tag.GetNode(), "", Inset(12), "", 52)};
}

/// The card rests, swells when it is bought and shakes its head when it cannot be.
Animator& AddCardAnimator(Node& card, Ref<Node> icon) {
  // Sets the card's scale, its tilt and the icon's scale together in each clip, so a clip that
  // cuts another short leaves nothing behind. Halfway through a tap the swell is sin(pi / 2) = 1:
  // the card stands at 1.06 and the icon at 1.35.
  const auto pose = [icon](Node& node, float swell, float shake) {
    node.SetLocalScale(1 + 0.06F * swell);
    node.SetLocalEuler({0, 0, 5 * shake});
    icon->SetLocalScale(1 + 0.35F * swell);
  };
  return card.Add<Animator>(Animator::Clips{
      {.name = "Rest", .pose = [pose](Node& node, float) { pose(node, 0, 0); }},
      {.name = std::string(Constant::BtnTapAnim),
       .length = 0.25s,
       .pose = [pose](Node& node, float phase) { pose(node, std::sin(kPi * phase), 0); }},
      {.name = std::string(Constant::NotAvailableAnim),
       .length = 0.45s,
       .pose = [pose](Node& node, float phase) {
         // Three full swings that die away: at phase 1/12 the tilt is 5 * 11/12, about 4.6
         // degrees, and at phase 1 it is 0 again.
         pose(node, 0, (1 - phase) * std::sin(6 * kPi * phase));
       }}});
}

Node& AddBeckoningArrow(Node& tag) {
  Node& arrow = AddIcon(tag, "arrow_up", {-36, 4}, 56, Anchor::kRight).GetNode();
  auto& bob = arrow.Add<Bob>();
  bob.reach = {0, 5};
  bob.period = 0.9F;
  return arrow;
}

Node& AddTwinkles(Node& paper) {
  Node& node = AddSparkles(paper, "", {0, 20});
  // AddSparkles puts a UiParticles on the node it returns, so the lookup finds one.
  UiParticles& twinkles = *node.Get<UiParticles>();
  twinkles.count = 5;
  twinkles.loop = true;
  twinkles.lifetime = 1.3F;
  twinkles.area = {300, 200};
  twinkles.speed = 40;
  twinkles.gravity = -90;
  twinkles.size = {40, 40};
  return node;
}

/// The tag is green while the price can be paid, grey while it cannot, and gold at the end.
void ShowState(const Card& card, Node& coin, Color color, UpgradeState state) {
  // A state other than these two has no price to show, so it gets the gold tag and no coin, while
  // the disc keeps its own colour.
  const bool isPoor = state == UpgradeState::Unaffordable;
  const bool hasPrice = isPoor || state == UpgradeState::Affordable;
  card.disc.color = isPoor ? Palette::kGrey : color;
  card.tag.color = !hasPrice ? Palette::kGold : isPoor ? Palette::kGrey : Palette::kGreen;
  coin.SetActive(hasPrice);
}

void BuildMainFace(LevelUpgradeHandler& handler, const UpgradeLook& look) {
  Node& face = AddRect(handler.GetNode(), look.main);
  handler.originalBtn = MakeButton(face, [&handler] { handler.Tap(); });
  handler.originalBtn->disabledTint = {0.76F, 0.75F, 0.88F, 1};
  // The animator moves this inner node, which leaves the transform of the tappable face to the
  // button.
  handler.originalBg = AddRect(face, "");

  const Card card = AddCard(*handler.originalBg, look, Palette::kPaper, Palette::kGreen);
  Node& tag = card.tag.GetNode();
  Node& coin = AddIcon(tag, "coin", {42, 0}, 60, Anchor::kLeft).GetNode();
  Node& crown = AddIcon(tag, "crown", {42, 2}, 60, Anchor::kLeft).GetNode();
  Node& tick = AddIcon(card.paper, "check", kLevel.at, 52).GetNode();
  // Narrowed to leave room for the coin: the tag is 290 wide, so the coin ends at -145 + 42 + 30 =
  // -73 and the text box starts at 6 - 78 = -72.
  card.cost.GetNode().Get<RectTransform>()->SetPlace({{6, 0}, {156, 64}});
  card.cost.GetNode().name = "costText";
  card.level.GetNode().name = "lvlText";

  handler.costText = card.cost;
  handler.lvlText = card.level;
  handler.itemIcon = card.icon;
  // Both sprites are the same picture, so only `inactiveColor` can make the inactive icon look
  // different.
  handler.activeSpr = handler.inactiveSpr = card.icon.picture;
  handler.inactiveColor = {0.8F, 0.78F, 0.82F, 1};
  handler.upgradeAnim = AddBeckoningArrow(tag);
  handler.btnAnim = AddCardAnimator(*handler.originalBg, card.icon.GetNode());
  handler.StateShown.Subscribe(handler, [card, &coin, &crown, &tick, &look](UpgradeState state) {
    ShowState(card, coin, look.color, state);
    // Read after ShowState has set the coin for this state: the crown and the tick appear exactly
    // when the coin does not.
    crown.SetActive(!coin.IsActiveSelf());
    tick.SetActive(!coin.IsActiveSelf());
  });
}

struct GiftLook {
  const char* costName;
  const char* levelName;
  Color paper;
  Color tag;
};

constexpr GiftLook kFree{"costSpecialText", "btnSpecialLevelText", Rgb(0xffe9a8), Palette::kOrange};
constexpr GiftLook kPrestige{"costPrestigeText", "btnPrestigeLevelText", Rgb(0xead9ff),
                             Palette::kPurple};

// Fills a face that the caller has already made a button. PopIn sits on the face and the tap
// animation on the body inside it, so the two motions work on different nodes.
LevelUpgradeHandler::GiftFace BuildGiftFace(Node& face, const UpgradeLook& look,
                                            const GiftLook& gift) {
  Node& body = AddRect(face, "");
  const Card card = AddCard(body, look, gift.paper, gift.tag);
  card.cost.GetNode().name = gift.costName;
  card.cost.style.size = 46;
  card.level.GetNode().name = gift.levelName;
  face.Add<PopIn>();
  return {.button = face,
          .anim = AddTwinkles(card.paper),
          .tapAnim = AddCardAnimator(body, card.icon.GetNode()),
          .costText = card.cost,
          .levelText = card.level};
}

// Handler is deduced from the two member pointers, so both methods must be declared in the handler
// class itself. A pointer to an inherited method has the base class's type and would make the
// deduction fail or add the wrong component.
template <class Handler>
LevelUpgradeHandler& BuildUpgrade(Node& slot, const UpgradeLook& look, void (Handler::*rewardTap)(),
                                  void (Handler::*prestigeTap)()) {
  // The handler comes first because BuildMainFace hangs the face on the handler's node.
  auto& handler = slot.Add<Handler>();
  BuildMainFace(handler, look);

  Node& special = AddHidden(slot, look.special);
  MakeButton(special, [&handler, rewardTap] { (handler.*rewardTap)(); });
  handler.special = BuildGiftFace(special, look, kFree);

  Node& prestige = AddHidden(slot, look.prestige);
  MakeButton(prestige, [&handler, prestigeTap] { (handler.*prestigeTap)(); });
  handler.prestige = BuildGiftFace(prestige, look, kPrestige);
  handler.prestigeMultiplierText =
      AddBadge(prestige, "prestigeMultiplierText", {{-72, -10}, {120, 46}, Anchor::kTopRight}, "");
  return handler;
}

void BuildAnimalUpgrades(const UpgradeSlots& animal, UIData& ui) {
  using Speed = SpeedUpgradeHandler;
  using Hunger = HungerUpgradeHandler;
  using Number = ItemNoUpgradeHandler;
  auto& speed =
      BuildUpgrade(*animal.speed, kSpeed, &Speed::RewardSpeedTap, &Speed::PrestigeSpeedTap);
  auto& hunger =
      BuildUpgrade(*animal.hunger, kHunger, &Hunger::RewardHungerTap, &Hunger::PrestigeHungerTap);
  auto& number =
      BuildUpgrade(*animal.number, kNumber, &Number::RewardItemNoTap, &Number::PrestigeNumberTap);
  // Speed, hunger, number: the food list below keeps the same order, so an index means the same
  // kind in both.
  ui.allUpgradeHandlers = {speed, hunger, number};
  ui.speedBtn = speed.originalBtn;
  ui.hungerBtn = hunger.originalBtn;
  ui.itemNoBtn = number.originalBtn;
}

void BuildFoodUpgrades(const UpgradeSlots& food, UIData& ui) {
  using Speed = FruitMaggotSpeedUpgradeMultiplier;
  using Hunger = FruitMaggotHungerUpgradeMultiplier;
  using Number = FruitMaggotNoUpgradeHandler;
  auto& speed =
      BuildUpgrade(*food.speed, kSpeed, &Speed::RewardSpeedTap, &Speed::PrestigeFruitSpeedTap);
  auto& hunger = BuildUpgrade(*food.hunger, kHunger, &Hunger::RewardFruitHungerTap,
                              &Hunger::PrestigeFruitHungerTap);
  auto& number = BuildUpgrade(*food.number, kNumber, &Number::RewardItemNoTap,
                              &Number::PrestigeFruitNumberTap);
  ui.fruitUpgradeHandlers = {speed, hunger, number};
  ui.fruitSpeedBtn = speed.originalBtn;
  ui.fruitHungerBtn = hunger.originalBtn;
  ui.fruitItemNoBtn = number.originalBtn;
}

}  // namespace

void BuildUpgradeButtons(const HudSlots& slots, UIData& ui) {
  BuildAnimalUpgrades(slots.animalUpgrades, ui);
  BuildFoodUpgrades(slots.foodUpgrades, ui);
}

}  // namespace wrigglet
