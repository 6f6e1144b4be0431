/*
 * Turns a table of foods and animals into card faces, and builds the tiles that show them. The
 * faces are a service of the current world, filled when it is constructed and handed out by
 * reference after that. Cards for play and cards for show get the same layers from one function; a
 * card for play then gains a cover and two buttons.
 */
#include "scenes/cards/card_tiles.h"

#include <variant>

#include "art/icons.h"
#include "art/models.h"
#include "engine/world/world.h"
#include "scenes/kit/kit.h"
#include "scenes/level_objects.h"

namespace wrigglet {
namespace {

struct FaceRow {
  std::variant<FruitType, AnimalType> kind;
  std::uint32_t tint;
  /// Which way the camera looks. Long things are turned to lie corner to corner.
  Vec3 view{50, 0, 0};
};

constexpr Vec3 kAslant{50, 0, 30};

// The order counts: a row's position here is its index in `CardFaces::normal`, by which other code
// picks faces.
constexpr FaceRow kFaces[] = {
    {FruitType::Apple, 0xfffaf0},
    {FruitType::Avocado, 0xffc4da},
    {FruitType::Grape, 0xffee8c},
    {FruitType::Pear, 0xd9c6ff},
    {FruitType::Watermelon, 0xc9f0ff},
    {FruitType::Chicken, 0xaef0b4},
    {FruitType::Pizza, 0x9ec6ff},
    {FruitType::HotDog, 0x9cf0e0, {75, 0, -30}},
    {FruitType::Hamburger, 0xffe6c7, {18, 0, 0}},
    {AnimalType::Cat, 0xe6ebff, kAslant},
    {AnimalType::Duck, 0x7fd6f7},
    {AnimalType::Whale, 0xffd966, kAslant},
    {AnimalType::Frog, 0xfff9d1},
    {AnimalType::Crab, 0xe0fff0},
    {AnimalType::Octopus, 0xe6f7a1},
    {AnimalType::Cow, 0x9fe073},
    {AnimalType::Bat, 0xffb37d},
    {AnimalType::Elephant, 0xffa8a8},
};

constexpr Color kSpecialTint = Palette::kPurple;
constexpr int kFacePixels = 192;
constexpr int kFaceOutlinePixels = 4;
constexpr float kRadius = 14;
constexpr float kOutline = 2.2F;

// The visit chooses the `ModelNameOf` overload for the enum that the row holds, so a further kind
// of face needs an overload too.
Picture FacePicture(const FaceRow& row) {
  const std::string model = std::visit([](auto kind) { return ModelNameOf(kind); }, row.kind);
  return Picture(Portrait{.parts = {{SmallMesh(model)}},
                          .view = row.view,
                          .size = kFacePixels,
                          .outline = kFaceOutlinePixels,
                          .outlineColor = Palette::kInk});
}

struct StockedFaces : CardFaces {
  StockedFaces() {
    for (const FaceRow& row : kFaces) normal.push_back({FacePicture(row), Rgb(row.tint)});
    special.push_back({Icon("star"), kSpecialTint});
  }
};

CardTemplateController& AddTile(Node& root) {
  root.Add<RectTransform>().SetPlace({.size = kCardSize});
  auto& card = root.Add<CardTemplateController>();
  // Layers are added from back to front. The shadow is 4 larger on each side and moved down by 3,
  // so it shows 7 below the card but 1 above it.
  AddBox(root, "", {{0, -3}, kCardSize + 8.F}, Faded(Palette::kInk, 0.26F),
         {.radius = kRadius + 4, .softness = 7});
  card.edge = AddBox(root, "", kWholeParent, kWhite,
                     {.radius = kRadius, .outline = kOutline, .outlineColor = Palette::kInk});
  // The top face is 64.6 by 65.6. Raised by half the thickness, it meets the outline at the upper
  // edge and leaves 7 of the edge layer in sight below, which gives the tile its depth.
  const Vec2 top = kCardSize - 2 * kOutline - Vec2(0, kCardThickness);
  card.tile = AddBox(root, "", {{0, kCardThickness / 2}, top}, kWhite,
                     {.radius = kRadius - kOutline,
                      .outline = 1.5F,
                      .outlineColor = Rgb(0xfffdf7),
                      .shade = {0.96F, 0.94F, 0.94F, 1}});
  card.CardIndex = AddPicture(card.tile->GetNode(), "", Inset(1.5F), {});
  return card;
}

}  // namespace

const CardFaces& GetCardFaces() { return World::Current().Service<StockedFaces>(); }

Ref<CardTemplateController> BuildCard(Node& root) {
  CardTemplateController& card = AddTile(root);
  // Added last, to lie over the picture, and fully transparent at first. It carries a button of
  // its own, apart from the one on the root.
  card.Block = AddBox(root, "", kWholeParent, {0, 0, 0, 0}, {.radius = kRadius});
  card.pickButton = root.Add<Button>();
  card.blockButton = card.Block->GetNode().Add<Button>();
  card.blockButton->squashes = false;
  return card;
}

// `Block`, `pickButton` and `blockButton` stay unset here, so code that uses them needs a card
// from `BuildCard`.
Ref<Node> BuildStillCard(Node& root, const CardSprite& face) {
  AddTile(root).ShowFace(face);
  return root;
}

}  // namespace wrigglet
