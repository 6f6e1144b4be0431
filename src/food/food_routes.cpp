/*
 * Describes how maggots travel on each food, as one constant route per food. Each entry names its
 * tags, its entry and exit paths and its bands, and passes through `OnFood`, which fills in what
 * the foods have in common. The avocado and the pear add an upper band with body paths of their
 * own, while the other foods make do with the straight band.
 */
#include "food/food_routes.h"

namespace wrigglet {
namespace {

/// Parts that are reached straight from the entry path, and left straight for the exit path.
Band Straight() { return {.runOffTime = kUsualRunTime}; }

/// The upper parts of a food that stands tall.
Band Upper(const char* bodyPaths) {
  // Sets a `last` part and a climb but no run-off time, whereas `Straight` sets only the run-off
  // time; the remaining fields keep the defaults of `Band`.
  return {.last = 192, .climbs = {{.path = bodyPaths, .tilt = {.up = -55, .down = 55}}}};
}

/// Food maggots stay in view from their hole until they leave the food.
Route OnFood(Route route, Appetite appetite = Appetite::Food) {
  // These assignments overwrite whatever the entry says, so setting either depth, `appetite` or
  // `onFood` in an entry has no effect. A different appetite goes in as the second argument.
  // `toiletDepth` is not touched and can be set per food.
  route.entryDepth = Depth::OnTop;
  route.exitDepth = Depth::Inside;
  route.appetite = appetite;
  route.onFood = true;
  return route;
}

}  // namespace

const Route kAppleRoute = OnFood({
    .name = "apple",
    .tags = TagsOf("apple"),
    .entry = "appleEntryPaths",
    .exit = "appleExitPaths",
    .bands = {Straight()},
    .toiletDepth = Depth::Inside,
});

// The upper band is listed ahead of the straight one, here and for the pear.
const Route kAvocadoRoute = OnFood({
    .name = "avocado",
    .tags = TagsOf("avocado"),
    .entry = "avocadoEntryPaths",
    .exit = "avocadoExitPaths",
    .bands = {Upper("avocadoBodyEntryPaths"), Straight()},
    .toiletDepth = Depth::Inside,
});

// Without a `toiletDepth` of its own, this route keeps the default from `Route`.
const Route kChickenRoute = OnFood({
    .name = "chicken",
    .tags = TagsOf("chicken"),
    .entry = "chickenEntryPaths",
    .exit = "chickenExitPaths",
    .bands = {Straight()},
});

const Route kGrapeRoute = OnFood({
    .name = "grape",
    .tags = TagsOf("grape"),
    .entry = "grapeEntryPaths",
    .exit = "grapeExitPaths",
    .bands = {Straight()},
    .toiletDepth = Depth::Inside,
});

const Route kHamburgerRoute = OnFood({
    .name = "hamburger",
    .tags = TagsOf("hamburger"),
    .entry = "hamburgerEntryPaths",
    .exit = "hamburgerExitPaths",
    .bands = {Straight()},
});

// Two spellings are given as tags, differing only in the capital D; the route's own name is not
// among them.
const Route kHotDogRoute = OnFood({
    .name = "hot_dog",
    .tags = TagsOf("hotDog", "hotdog"),
    .entry = "hotDogEntryPaths",
    .exit = "hotDogExitPaths",
    .bands = {Straight()},
});

const Route kMangoRoute = OnFood({
    .name = "mango",
    .tags = TagsOf("mango"),
    .entry = "mangoEntryPaths",
    .exit = "mangoExitPaths",
    .bands = {Straight()},
    .toiletDepth = Depth::Inside,
});

const Route kMeatRoute = OnFood({
    .name = "meat",
    .tags = TagsOf("meat"),
    .entry = "meatEntryPaths",
    .exit = "meatExitPaths",
    .bands = {Straight()},
});

// Differs from the avocado's route in its strings alone.
const Route kPearRoute = OnFood({
    .name = "pear",
    .tags = TagsOf("pear"),
    .entry = "pearEntryPaths",
    .exit = "pearExitPaths",
    .bands = {Upper("pearBodyEntryPaths"), Straight()},
    .toiletDepth = Depth::Inside,
});

const Route kPizzaRoute = OnFood({
    .name = "pizza",
    .tags = TagsOf("pizza"),
    .entry = "pizzaEntryPaths",
    .exit = "pizzaExitPaths",
    .bands = {Straight()},
});

// No level has a pumpkin yet.
const Route kPumpkinRoute = OnFood(
    {
        .name = "pumpkin",
        .tags = TagsOf("pumpkin"),
        .entry = "pumpkinEntryPaths",
        .exit = "pumpkinExitPaths",
        .bands = {Straight()},
    },
    Appetite::Stored);

const Route kWatermelonRoute = OnFood({
    .name = "watermelon",
    .tags = TagsOf("watermelon"),
    .entry = "watermelonEntryPaths",
    .exit = "watermelonExitPaths",
    .bands = {Straight()},
});

}  // namespace wrigglet
