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

constexpr FaceRow kFaces[] = {
    {FruitType::Apple, 0xfffaf0},      {FruitType::Avocado, 0xffd9e6},
    {FruitType::Grape, 0xfff3b0},      {FruitType::Pear, 0xe2d4ff},
    {FruitType::Watermelon, 0xd2f0ff}, {FruitType::Chicken, 0xd5f7c8},
    {FruitType::Pizza, 0xb9dcff},      {FruitType::HotDog, 0xc4f5ea},
    {FruitType::Hamburger, 0xffe2c0},  {AnimalType::Cat, 0xd2f0ff},
    {AnimalType::Duck, 0x9fdcf5},      {AnimalType::Whale, 0xffe9a8},
    {AnimalType::Frog, 0xfffaf0},      {AnimalType::Crab, 0xf7e7bd},
    {AnimalType::Octopus, 0xd5f7c8},   {AnimalType::Cow, 0xb5e88f},
    {AnimalType::Bat, 0xffc9a3},       {AnimalType::Elephant, 0xffd0dc},
};

constexpr Color kSpecialTint = Palette::kPurple;
constexpr int kFacePixels = 192;
constexpr float kRadius = 14;
constexpr float kOutline = 2.2F;

struct StockedFaces : CardFaces {
  StockedFaces() {
    for (const FaceRow& row : kFaces) {
      const std::string model = std::visit([](auto kind) { return ModelNameOf(kind); }, row.kind);
      if (!ModelExists(model)) {
        normal.push_back({Icon("paw"), Rgb(row.tint)});
        continue;
      }
      const Portrait portrait{.parts{{WholeMesh(model)}}, .view = row.view, .size = kFacePixels};
      normal.push_back({Picture(portrait), Rgb(row.tint)});
    }
    special.push_back({Icon("star"), kSpecialTint});
  }
};

CardTemplateController& AddTile(Node& root) {
  root.Add<RectTransform>().SetPlace({.size = kCardSize});
  auto& card = root.Add<CardTemplateController>();
  AddBox(root, "", {{0, -3}, kCardSize + 8.F}, Faded(Palette::kInk, 0.26F),
         {.radius = kRadius + 4, .softness = 7});
  card.edge = AddBox(root, "", kWholeParent, kWhite,
                     {.radius = kRadius, .outline = kOutline, .outlineColor = Palette::kInk});
  const Vec2 top = kCardSize - 2 * kOutline - Vec2(0, kCardThickness);
  card.tile = AddBox(root, "", {{0, kCardThickness / 2}, top}, kWhite,
                     {.radius = kRadius - kOutline,
                      .outline = 1.5F,
                      .outlineColor = Rgb(0xfffdf7),
                      .shade = {0.96F, 0.94F, 0.94F, 1}});
  card.CardIndex = AddPicture(card.tile->GetNode(), "", Inset(2), {});
  return card;
}

}  // namespace

const CardFaces& GetCardFaces() { return World::Current().Service<StockedFaces>(); }

Ref<CardTemplateController> BuildCard(Node& root) {
  CardTemplateController& card = AddTile(root);
  card.Block = AddBox(root, "", kWholeParent, {0, 0, 0, 0}, {.radius = kRadius});
  card.pickButton = root.Add<Button>();
  card.blockButton = card.Block->GetNode().Add<Button>();
  card.blockButton->squashes = false;
  return card;
}

Ref<Node> BuildStillCard(Node& root, const CardSprite& face) {
  AddTile(root).ShowFace(face);
  return root;
}

}  // namespace wrigglet
