/*
 * Ties each kind of object to its handlers, route and number of pieces in one table, `kLevels`,
 * from which the rest is driven. `BuildLevelObjects` puts a light handler for each kind on a
 * hidden shelf and registers a recipe for its body; the recipe prepares the route, builds the body
 * and hands over the maggot templates. The functions about the current object go through
 * `curBaseDecay` in `GameData`, so they need a level in play. `GuessFirstLevel` instead works from
 * stored progress and the values in `Constant`.
 */
#include "scenes/level_objects.h"

#include <algorithm>
#include <array>
#include <map>
#include <stdexcept>

#include "art/models.h"
#include "core/config/remote_config.h"
#include "core/constant.h"
#include "core/game_data.h"
#include "core/stored.h"
#include "engine/draw/decal.h"
#include "food/food_decays.h"
#include "food/food_maggots.h"
#include "game/game_controller.h"
#include "game/ui_data.h"
#include "maggots/animal_maggots.h"
#include "maggots/decay/animal_decays.h"
#include "maggots/routes/path_controller.h"
#include "scenes/creatures/maggot_templates.h"
#include "scenes/level_body.h"

namespace wrigglet {
namespace {

// One row of the table. An animal leaves `fruitType` at `None` and a food leaves `animalType` so.
// The function pointers stand for the two handler types, which a row cannot hold as values.
struct Level {
  AnimalType animalType = AnimalType::None;
  FruitType fruitType = FruitType::None;
  int partsCount = 0;
  Maggot_Animal_Type cadence = Maggot_Animal_Type::New;
  const Route* route = nullptr;
  BaseDecayObjHandler& (*addDecay)(Node&) = nullptr;
  BaseMaggotHandler& (*addMaggot)(Node&) = nullptr;

  // Needs `route`, which is null until `With` has filled it in. A food whose route is named
  // "apple" gives "foods/apple".
  std::string ModelName() const {
    return (fruitType == FruitType::None ? "animals/" : "foods/") + std::string(route->name);
  }
};

// Adds to a row what follows from the handler types. The lambdas capture nothing, so they convert
// to plain function pointers and the whole table can be a compile-time constant.
template <class Decay, class KindOfMaggot>
constexpr Level With(Level level) {
  level.route = &KindOfMaggot::kRoute;
  level.addDecay = [](Node& node) -> BaseDecayObjHandler& { return node.Add<Decay>(); };
  level.addMaggot = [](Node& node) -> BaseMaggotHandler& { return node.Add<KindOfMaggot>(); };
  return level;
}

template <class Decay, class KindOfMaggot>
constexpr Level Animal(AnimalType kind, int parts,
                       Maggot_Animal_Type cadence = Maggot_Animal_Type::Old) {
  return With<Decay, KindOfMaggot>({.animalType = kind, .partsCount = parts, .cadence = cadence});
}

template <class Decay, class KindOfMaggot>
constexpr Level Food(FruitType kind, int parts) {
  // Foods keep the default cadence, `New`, whereas `Animal` gives `Old` unless told otherwise.
  return With<Decay, KindOfMaggot>({.fruitType = kind, .partsCount = parts});
}

constexpr auto kNew = Maggot_Animal_Type::New;

// The number is the exact count of pieces in the model: `BuildLevelBody` throws on any other, and
// `GuessFirstLevel` takes a level as finished once that many have been eaten. Change it together
// with the model.
constexpr std::array kLevels{
    Animal<CatDecay, CatMaggotHandler>(AnimalType::Cat, 604),
    Animal<RacoonDecay, RacconMaggotHandler>(AnimalType::Racoon, 603, kNew),
    Animal<CockroachDecay, CockroachMaggotHandler>(AnimalType::Cockroach, 855),
    Animal<BatDecay, BatMaggotHandler>(AnimalType::Bat, 820),
    Animal<RatDecay, MaggotHandler>(AnimalType::Rat, 620, Maggot_Animal_Type::Rat),
    Animal<DuckDecay, DuckMaggotHandler>(AnimalType::Duck, 613, kNew),
    Animal<WhaleDecay, WhaleMaggotHandler>(AnimalType::Whale, 534),
    Animal<FrogDecay, FrogMaggotHandler>(AnimalType::Frog, 663),
    Animal<CrabDecay, CrabMaggotHandler>(AnimalType::Crab, 920, kNew),
    Animal<OctopusDecay, OctopusMaggotHandler>(AnimalType::Octopus, 591),
    Animal<AlienDecay, AlienMaggotHandler>(AnimalType::Alien, 394),
    Animal<SnakeDecay, SnakeMaggotHandler>(AnimalType::Snake, 601),
    Animal<FoxDecay, FoxMaggotHandler>(AnimalType::Fox, 605, kNew),
    Animal<CowDecay, CowMaggotHandler>(AnimalType::Cow, 507),
    Animal<TRexDecay, TRexMaggotHandler>(AnimalType::T_Rex, 488),
    Animal<BirdDecay, BirdMaggotHandler>(AnimalType::Bird, 609),
    Animal<ElephantDecay, ElephantMaggotHandler>(AnimalType::Elephant, 488),

    Animal<UmbrellaDecay, UmbrellaMaggotHandler>(AnimalType::Umbrella_Candy, 500, kNew),
    Animal<SquidDecay, SquidMaggotHandler>(AnimalType::Squid, 667, kNew),

    Food<AppleDecay, AppleMaggotHandler>(FruitType::Apple, 420),
    Food<AvocadoDecay, AvocadoMaggotHandler>(FruitType::Avocado, 400),
    Food<GrapeDecay, GrapeMaggotHandler>(FruitType::Grape, 450),
    Food<MangoDecay, MangoMaggotHandler>(FruitType::Mango, 380),
    Food<PearDecay, PearMaggotHandler>(FruitType::Pear, 400),
    Food<WatermelonDecay, WatermelonMaggotHandler>(FruitType::Watermelon, 560),
    Food<ChickenDecay, ChickenMaggotHandler>(FruitType::Chicken, 520),
    Food<MeatDecay, MeatMaggotHandler>(FruitType::Meat, 480),
    Food<PizzaDecay, PizzaMaggotHandler>(FruitType::Pizza, 540),
    Food<HotDogDecay, HotDogMaggotHandler>(FruitType::HotDog, 440),
    Food<HamburgDecay, HamburgMaggotHandler>(FruitType::Hamburger, 600),
};

const Level& LevelOf(AnimalType animal, FruitType food = FruitType::None) {
  const auto* const found = std::ranges::find_if(kLevels, [&](const Level& level) {
    // Both have to match: looking at the animal alone, a search for a food would stop at the first
    // food in the table, as they all have `None` there.
    return level.animalType == animal && level.fruitType == food;
  });
  // A kind without a row ends here, as does `None` for both.
  if (found == kLevels.end()) throw std::out_of_range("no level of this kind");
  return *found;
}

const Level& LevelOf(FruitType food) { return LevelOf(AnimalType::None, food); }

Picture PictureOf(const Level& level) {
  using Pictures = std::map<const Level*, Picture>;
  // The key is the address of the row, so `level` must be the one in `kLevels` itself; a copy
  // would get a second picture.
  Picture& picture = World::Current().Service<Pictures>()[&level];
  if (!picture) {
    picture = Picture(Portrait{.parts = {{SmallMesh(level.ModelName())}}, .size = 384});
  }
  return picture;
}

MaggotTemplate MaggotOf(const Level& level, MaggotType type) {
  // The template is called long after this function has returned. It may hold `level` by reference
  // only because the rows of `kLevels` last as long as the program.
  return [&level, type](Node& root) -> Ref<Maggot> {
    BaseMaggotHandler& maggot = level.addMaggot(root);
    maggot.maggotAnimalType = level.cadence;
    DressMaggot(maggot, type);
    return maggot;
  };
}

Ref<ReferenceDecayHandler> BuildReference(const Level& level, Node& root) {
  // Needs the `PathController` that `BuildLevelObjects` adds.
  PathController::Instance().Prepare(*level.route);
  ReferenceDecayHandler& reference = BuildLevelBody(root, level.ModelName(), level.partsCount);
  FindLooseProps(reference, level.ModelName(), level.animalType, level.fruitType);
  reference.playedItemIcon = PictureOf(level);
  reference.maggotHandlerPrefab = MaggotOf(level, MaggotType::Normal);
  reference.superMaggotHandlerPrefab = MaggotOf(level, MaggotType::Super);
  reference.robotMaggotHandlerPrefab = MaggotOf(level, MaggotType::Robot);
  reference.ninjaMaggotHandlerPrefab = MaggotOf(level, MaggotType::Ninja);
  reference.wizardMaggotHandlerPrefab = MaggotOf(level, MaggotType::Wizard);
  return reference;
}

Ref<LevelObject> AddKind(Node& shelf, const Level& level) {
  BaseDecayObjHandler& kind = level.addDecay(shelf.AddChild());
  kind.animalType = level.animalType;
  kind.fruitType = level.fruitType;
  kind.partsCount = level.partsCount;
  // Only the recipe is stored here, under the path by which the body will be asked for.
  World::Current().Service<Resources<ReferenceDecayHandler>>().Add(
      kind.ReferencePath(), [&level](Node& root) { return BuildReference(level, root); });
  return kind;
}

const Level& CurrentLevel() {
  // Dereferenced unchecked: call this, and whatever relies on it, only once a current object has
  // been set.
  const LevelObject& object = *GameData::Instance().curBaseDecay;
  return LevelOf(object.animalType, object.fruitType);
}

/// The holes are no part of the object, which is lifted at the end of its level.
void DigHoles() {
  Node& holes = Ui().itemGenerationParent->AddChild("holes");
  for (const Vec3 place : HolesOfCurrentLevel()) {
    auto& hole = holes.AddChild("hole", place).Add<Decal>();
    hole.shape = SpriteShape::Hole;
    hole.color = Rgb(0xc8935c);
    hole.radius = kHoleRadius;
  }
}

}  // namespace

void BuildLevelObjects(Node& root) {
  auto& paths = root.AddChild("PathController").Add<PathController>();
  paths.Load("spare");
  Game().pathCon = paths;
  // The holes depend on the current object's route, so they cannot be dug until a level is
  // entered.
  Game().LevelEntered.Subscribe(root, DigHoles);

  Node& shelf = root.AddChild("levelObjects");
  // Hidden before anything is put on it, so that the handlers do not come on show while they are
  // added.
  shelf.Hide();
  GameData& data = GameData::Instance();
  for (const AnimalType kind : kAnimalsInSceneOrder) {
    // A name and its handler are added in the same turn, so one index serves for both lists. Foods
    // below are paired likewise.
    data.allAnimalNames.emplace_back(NameOf(kind));
    data.baseDecayObjHandler.push_back(AddKind(shelf, LevelOf(kind)));
  }
  for (const FruitType kind : kFoodsInSceneOrder) {
    data.allFruitNames.emplace_back(NameOf(kind));
    data.fruitDecayObjHandler.push_back(AddKind(shelf, LevelOf(kind)));
  }
  // The event objects have a list of handlers but none of names.
  for (const AnimalType kind : {AnimalType::Umbrella_Candy, AnimalType::Squid}) {
    data.tleDecayObjHandler.push_back(AddKind(shelf, LevelOf(kind)));
  }
}

std::vector<Vec3> HolesOfCurrentLevel() {
  return PathController::Instance().Holes(*CurrentLevel().route);
}

float HeightOfCurrentObject() {
  // A solid's box is that of all it is carved from; its pieces tell better how high it stands.
  constexpr float kPieceReach = 0.05F;
  float height = 0;
  for (const PiecePlace& place : PiecePlaces(CurrentLevel().ModelName())) {
    // The highest centre decides: at 0.4 the object stands 0.45 high. Without pieces the height
    // stays 0.
    height = std::max(height, place.centre.y + kPieceReach);
  }
  return height;
}

bool CurrentObjectReaches(const Bounds& box) {
  // Four steps make five points along each edge, 125 in all, with the corners and faces among
  // them. In a box 0.4 wide they are 0.1 apart, so something thinner can slip between them.
  constexpr int kSteps = 4;
  const Model& model = LoadModel(CurrentLevel().ModelName());
  for (int x = 0; x <= kSteps; ++x) {
    for (int y = 0; y <= kSteps; ++y) {
      for (int z = 0; z <= kSteps; ++z) {
        const Vec3 point = glm::mix(box.low, box.high, Vec3(x, y, z) / static_cast<float>(kSteps));
        // Remains without strokes are no shape at all, so they are not asked for a distance. A
        // negative distance means that the point lies inside.
        const bool isInRemains =
            !model.remains.shape.strokes.empty() && model.remains.shape.Distance(point) < 0;
        if (model.body.shape.Distance(point) < 0 || isInRemains) return true;
      }
    }
  }
  return false;
}

// Foods come first if the remote values say so and some are still to be played; animals have their
// turn only when `fruitFirst` is 0. Within either, the first object that is not eaten up wins.
std::optional<FirstLevel> GuessFirstLevel() {
  const auto isEatenUp = [](const Level& level) {
    const std::string kind(level.fruitType == FruitType::None ? NameOf(level.animalType)
                                                              : NameOf(level.fruitType));
    // With 604 pieces, 603 eaten still leaves the level open and 604 closes it. A kind with
    // nothing stored counts as 0.
    return Stored<int>(kind + "ItemsEaten", 0).Get() >= level.partsCount;
  };
  const Constant& remote = Constant::Get();
  if (remote.fruitFirst >= 1 &&
      Stored<int>("NoOfFruitsPlayed", 0).Get() < std::ssize(kFoodsInSceneOrder)) {
    for (const std::string& name : remote.foodItemOrders) {
      const std::optional<FruitType> food = FruitNamed(name);
      // A name that stands for no food is passed over, so a bad entry in the remote list does not
      // reach `LevelOf` and throw.
      if (food && !isEatenUp(LevelOf(*food))) {
        return FirstLevel{LevelOf(*food).ModelName(), kFoodBackdrop};
      }
    }
    // With each listed food eaten up, the guess is the map; it does not go on to the animals.
    return std::nullopt;
  }
  // A value of 1 or more gets this far only when enough foods have been played, and that too means
  // the map.
  if (remote.fruitFirst != 0) return std::nullopt;
  std::vector<AnimalType> order(kAnimalsInSceneOrder.begin(), kAnimalsInSceneOrder.end());
  // Moves the chosen animal to the front and keeps the others in order: with C chosen, A B C D
  // becomes C A B D. If it is not in the list, nothing moves.
  std::ranges::stable_partition(order,
                                [&](AnimalType kind) { return kind == remote.firstAnimalToPlay; });
  for (std::size_t place = 0; place < order.size(); ++place) {
    const Level& level = LevelOf(order[place]);
    // The backdrop is the place in the rearranged order, eaten animals included: if the first two
    // are finished, the third gets backdrop 2.
    if (!isEatenUp(level)) return FirstLevel{level.ModelName(), static_cast<int>(place)};
  }
  return std::nullopt;
}

void ApplyRemoteDefaults() {
  GeneralRemoteConfig().UseDefaults();
  EnvironmentCostRemoteConfig().UseDefaults();
}

std::string ModelNameOf(AnimalType kind) { return LevelOf(kind).ModelName(); }
std::string ModelNameOf(FruitType kind) { return LevelOf(kind).ModelName(); }

Picture PictureOf(AnimalType kind) { return PictureOf(LevelOf(kind)); }
Picture PictureOf(FruitType kind) { return PictureOf(LevelOf(kind)); }

}  // namespace wrigglet
