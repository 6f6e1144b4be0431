/*
 * Builds the fixed table of habits for each carcass and event object as constant `Route` values,
 * put together by small helpers that fill in bands, climbs and path picks. A band holds no first
 * part, so the bands of a route must stand in order of rising `last`: `Route::BandOf` takes the
 * first one that reaches the part. The list names are plain strings, matched only when
 * `PathController::Prepare` looks them up. Shared climbs are copied into the routes while the
 * program starts, so they must stay defined above them.
 */
#include "maggots/routes/animal_routes.h"

namespace wrigglet {
namespace {

// As a `last`, this makes a band or a limit reach every part from its start on.
constexpr int kNoEnd = std::numeric_limits<int>::max();

/// Nose up by this much on the way up, and down by as much on the way down.
constexpr Tilt Slope(float degrees) { return {.up = -degrees, .down = degrees}; }

// In the cat's route, `Over(436, ...)` followed by `Straight(603)` sends parts 0 to 436 over the
// climb and 437 onward straight, even past 603, because the last band takes the rest.
Band Over(int last, Climb climb) { return {.last = last, .climbs = {climb}}; }

/// Parts that are reached straight from the entry path, and left straight for the exit path.
Band Straight(int last) { return {.last = last, .deep = true, .runOffTime = kUsualRunTime}; }

/// A climb that brings the maggot out from behind the object.
Climb IntoView(const char* list, float slope) {
  // Goes with `Tall`: the maggot comes in at `Depth::Inside`, and would stay hidden on the climb
  // if the depth did not change at its foot.
  return {.path = list, .tilt = Slope(slope), .depth = Depth::OnTop};
}

/// For objects that hide the maggots on the ground around them.
Route Tall(Route route) {
  // Both depths need setting: by default the entry has none and the exit is `Depth::OnTop`.
  route.entryDepth = Depth::Inside;
  route.exitDepth = Depth::Inside;
  return route;
}

}  // namespace

// ---- One entry, body and exit path to each route ------------------------------------------------

const Route kCatRoute{
    .name = "cat",
    .tags = TagsOf("cat"),
    .entry = "catEntryPaths",
    .exit = "catExitPaths",
    .bands = {Over(436, {"catBodyEntryPaths", Slope(20)}), Straight(603)},
};

// This climb has no tilt, which leaves the pitch as it is, unlike a tilt of 0, which would set it
// level.
const Route kBatRoute{
    .name = "bat",
    .tags = TagsOf("bat"),
    .entry = "batEntryPaths",
    .exit = "batExitPaths",
    .bands = {Over(414, {"batBodyEntryPaths"}), Straight(819)},
};

const Route kAlienRoute{
    .name = "alien",
    .tags = TagsOf("alien"),
    .entry = "alienEntryPaths",
    .exit = "alienExitPaths",
    .bands = {Over(191, {"alienBodyEntryPaths", Slope(30)}), Straight(393)},
};

// Routes 2 and up climb hidden by the cow, so `approachDepth` is what puts their maggots on top
// for the run to the part. Only the way down has a tilt; the pitch on the way up stays as it was.
const Route kCowRoute{
    .name = "cow",
    .tags = TagsOf("cow"),
    .entry = "cowEntryPaths",
    .exit = "cowExitPaths",
    .bands =
        {{.last = 451,
          .climbs = {{.path = "cowBodyEntryPaths", .tilt = {.down = 20}, .firstHiddenRoute = 2}},
          .approachDepth = Depth::OnTop},
         Straight(506)},
    .divesBetweenBites = false,
};

// Part 340 lies in 328 to 353, so only route 2 leads to it. Parts below 328 or above 509 have no
// limit and can take any route.
const Route kFrogRoute{
    .name = "frog",
    .tags = TagsOf("frog"),
    .entry = "frogEntryPaths",
    .exit = "frogExitTPaths",
    .bands = {Over(509, {"frogBodyEntryPaths", Slope(10)}), Straight(662)},
    // One route to each leg.
    .limits = {{{328, 353}, IndexRange{2, 2}},
               {{354, 379}, IndexRange{0, 0}},
               {{380, 438}, IndexRange{3, 3}},
               {{439, 509}, IndexRange{1, 1}}},
};

// Part 250 is reached by route 2 or 3. Parts 436 to 600 have no limit at all, which differs from
// the last entry: from 601 on, the empty range keeps the route number of the last trip.
const Route kSnakeRoute{
    .name = "snake",
    .tags = TagsOf("snake"),
    .entry = "snakeEntryPaths",
    .exit = "snakeExitPaths",
    .bands = {Over(435, {"snakeBodyEntryPaths"}), Straight(600)},
    // Two routes to each stretch of its length.
    .limits = {{{0, 202}, IndexRange{0, 1}},
               {{203, 310}, IndexRange{2, 3}},
               {{311, 435}, IndexRange{4, 5}},
               {{601, kNoEnd}, std::nullopt}},
};

const Route kCrabRoute = Tall({
    .name = "crab",
    .tags = TagsOf("crab"),
    .entry = "crabEntryPaths",
    .exit = "crabExitPaths",
    .bands = {Over(449, IntoView("crabBodyEntryPaths", 20)), Straight(919)},
});

const Route kDuckRoute = Tall({
    .name = "duck",
    .tags = TagsOf("duck"),
    .entry = "duckEntryPaths",
    .exit = "duckExitPaths",
    .bands = {Over(449, IntoView("duckBodyEntryPaths", 20)), Straight(612)},
});

// The second word changes the eating tag alone: "foxemaggot_generate_catch", but
// "foxmaggot_handleeat_catch".
const Route kFoxRoute = Tall({
    .name = "fox",
    .tags = TagsOf("foxe", "fox"),
    .entry = "foxEntryPaths",
    .exit = "foxExitPaths",
    .bands = {Over(449, IntoView("foxBodyEntryPaths", 20)), Straight(604)},
});

const Route kRacoonRoute = Tall({
    .name = "racoon",
    .tags = TagsOf("racoon"),
    .entry = "racoonEntryPaths",
    .exit = "racoonExitPaths",
    .bands = {Over(449, IntoView("racoonBodyEntryPaths", 20)), Straight(602)},
});

const Route kSquidRoute = Tall({
    .name = "squid",
    .tags = TagsOf("squid"),
    .entry = "squidEntryPaths",
    .exit = "squidExitPaths",
    .bands = {Over(578, IntoView("squidBodyEntryPaths", 20)), Straight(666)},
});

// The tags are written out because they do not share one stem, as `TagsOf` would give them. The
// single band has no end, so every part is reached over the climb and none counts as deep.
const Route kUmbrellaRoute = Tall({
    .name = "umbrella_candy",
    .tags = {.initialGenerate = "umbrellaemaggot_initialgenerate_catch",
             .generate = "umbrellaCandymaggot_generate_catch",
             .sendDecay = "umbrellaemaggot_senddecay_catch",
             .handleEat = "umbrellamaggot_handleeat_catch"},
    .entry = "umbrellaCandyEntryPaths",
    .exit = "umbrellaCandyExitPaths",
    .bands = {Over(kNoEnd, IntoView("umbrellaCandyBodyEntryPaths", 20))},
});

// Parts 0 to 22 can be reached by routes 0 and 1 only, so the entry list must hold at least two
// paths.
const Route kTRexRoute = Tall({
    .name = "t_rex",
    .tags = TagsOf("trexe"),
    .entry = "tRexEntryPaths",
    .exit = "tRexExitPaths",
    .bands = {Over(353, IntoView("tRexBodyEntryPaths", 35)), Straight(487)},
    .limits = {{{0, 22}, IndexRange{0, 1}}},
});

// The climb is spelled out because `IntoView` cannot set a tilt for route 1. On that route the
// pitch is -61 going up and 61 going down; on the others it is -35 and 35.
const Route kElephantRoute = Tall({
    .name = "elephant",
    .tags = TagsOf("elephant"),
    .entry = "elephantEntryPaths",
    .exit = "elephantExitPaths",
    .bands = {Over(399, {.path = "elephantBodyEntryPaths",
                         .tilt = Slope(35),
                         .routeOneTilt = Slope(61),
                         .depth = Depth::OnTop}),
              Straight(487)},
    .limits = {{{0, 22}, IndexRange{0, 1}}},
});

// ---- The octopus: over the head, then arm by arm ------------------------------------------------

namespace {

// The path is picked by arm and not by route number, so every trip to these parts runs to the same
// point. There are no climbs, hence none to walk back down.
Band OctopusArm(int last, int arm) {
  return {.last = last,
          .arm = Item("octopusBodyEntryPaths", arm),
          .approachDepth = Depth::OnTop,
          .runOffTime = 8};
}

}  // namespace

// Part 450 is past 447 but not past 464, so it belongs to arm 2; anything past 590 falls to arm 7.
// The climb over the head draws on the same list by route number, so items 0 to 7 must exist
// there.
const Route kOctopusRoute{
    .name = "octopus",
    .tags = TagsOf("octopus"),
    .entry = "octopusEntryPaths",
    .exit = "octopusExitPaths",
    .bands = {{.last = 409,
               .climbs = {{"octopusBodyEntryPaths", Slope(35)}},
               .approachDepth = Depth::OnTop},
              OctopusArm(428, 0),
              OctopusArm(447, 1),
              OctopusArm(464, 2),
              OctopusArm(486, 3),
              OctopusArm(517, 4),
              OctopusArm(544, 5),
              OctopusArm(573, 6),
              OctopusArm(590, 7)},
    .levelsOutToEat = true,
};

// ---- Two sides, each with a few entry and exit paths to draw from -------------------------------

namespace {

// These are divided by the maggot's speed: at speed 7, a time of 35 lasts 5 seconds.
constexpr float kSidedApproachTime = 35;
constexpr float kSidedExitRunTime = 30;

// The side chooses the list, then one of its first two paths is drawn, so each list needs at least
// two.
PathChoice EitherOfTwo(const char* side0, const char* side1) {
  return {AnyOf(side0, 0, 1), AnyOf(side1, 0, 1)};
}

// A bare list name is indexed by route number, which is the side here: side 0 walks item 0 and
// side 1 item 1.
const Climb kRatBody{
    .path = "allRatBodyEntryPath", .tilt = {.down = 45}, .runBackTime = 30, .leastPoints = 5};
const Climb kRatNose{
    .path = "allRatNoseEntryPath", .tilt = Slope(45), .runBackTime = 30, .leastPoints = 5};
// Zeros are not the same as leaving the field empty: they cancel the run, while an empty field
// falls back on the route's 30.
constexpr std::array<float, 2> kNoExitRun{0, 0};

const Climb kWhaleBody{
    .path = "whaleEntryBodyPaths", .tilt = {-20, 30}, .runBackTime = 35, .leastPoints = 5};
const Climb kWhaleNose{
    .path = "whaleEntryNosePaths", .tilt = Slope(5), .runBackTime = 35, .leastPoints = 5};

// With no run back, the maggot sets off down the climb from wherever its last part was.
Climb BirdBody(PathChoice path, Tilt tilt = {}) {
  return {.path = path, .tilt = tilt, .runBackTime = 0, .leastPoints = 5};
}
Climb BirdFoot(const char* list, Tilt tilt = {}) {
  return {.path = Only(list), .tilt = tilt, .runBackTime = 35, .leastPoints = 5};
}
// Each side has a list of its own with a single path. Bare names would look for item 1 on side 1.
const Climb kBirdBodyOfSide =
    BirdBody({Only("birdEntryBody1Path"), Only("birdEntryBody2Path")}, {.down = 18});

const Climb kCockroachBody{.path = "cockroachEntryBodyPaths", .tilt = {-50, -5}, .runBackTime = 0};
// The body comes first and the foot second; the way out takes them in reverse. The foot's upward
// tilt is 0 and not empty, since an empty one would keep the -50 of the body climb.
Band CockroachFoot(int last, const char* list) {
  return {.last = last,
          .climbs = {kCockroachBody, {.path = Only(list), .tilt = {0, -10}, .runBackTime = 30}}};
}

}  // namespace

// Both sides share one entry list, items 0 and 1 for side 0 and items 2 and 3 for side 1, so it
// needs four paths. Parts 332 to 427 have no climb and keep the exit run of 30. On the nose, parts
// 252 to 331, side 0 has no exit run and side 1 has one of 25.
const Route kRatRoute{
    .name = "rat",
    .tags = TagsOf(""),
    .twoSided = true,
    .entry = {AnyOf("allEntryCommonPath", 0, 1), AnyOf("allEntryCommonPath", 2, 3)},
    .exit = {AnyOf("allCommonExit1Path", 0, 2), AnyOf("allCommonExit2Path", 0, 2)},
    .bands = {{.last = 251, .climbs = {kRatBody}, .exitRunTime = kNoExitRun},
              {.last = 331, .climbs = {kRatNose}, .exitRunTime = std::array<float, 2>{0, 25}},
              {.last = 427},
              {.last = 467, .climbs = {kRatBody}, .exitRunTime = kNoExitRun},
              {.last = 619, .deep = true}},
    .approachTime = kSidedApproachTime,
    .exitRunTime = kSidedExitRunTime,
    .appetite = Appetite::AnimalTripledForElite,
    .chompsFirst = true,
    .sitsOutFever = true,
};

// Parts 128 to 268 go over the nose; those on either side of them, 0 to 127 and 269 to 439, go
// over the body.
const Route kWhaleRoute{
    .name = "whale",
    .tags = TagsOf("whalee"),
    .twoSided = true,
    .entry = EitherOfTwo("whaleEntryType1Path", "whaleEntryType2Path"),
    .exit = EitherOfTwo("whaleExitType1Path", "whaleExitType2Path"),
    .bands = {Over(127, kWhaleBody),
              Over(268, kWhaleNose),
              Over(439, kWhaleBody),
              {.last = 533, .deep = true}},
    .approachTime = kSidedApproachTime,
    .exitRunTime = kSidedExitRunTime,
    .levelsOutOnExit = false,
};

// Parts 0 to 46 take two climbs, body and then foot. For parts 463 to 518 the body path is the
// same on both sides, and the band's own entry makes side 1 start from the same pair of entry
// paths as side 0.
const Route kBirdRoute{
    .name = "bird",
    .tags = TagsOf("bird"),
    .twoSided = true,
    .entry = EitherOfTwo("birdEntryType1Path", "birdEntryType2Path"),
    .exit = EitherOfTwo("birdExitType1Path", "birdExitType2Path"),
    .bands = {{.last = 17,
               .climbs = {kBirdBodyOfSide, BirdFoot("birdEntryFeet1Path", {.down = 18})}},
              {.last = 46, .climbs = {kBirdBodyOfSide, BirdFoot("birdEntryFeet2Path")}},
              Over(462, kBirdBodyOfSide),
              {.last = 518,
               .climbs = {BirdBody(Only("birdEntryBody1Path"))},
               .entry = AnyOf("birdEntryType1Path", 0, 1)},
              Over(569, BirdBody(Only("birdEntryBody2Path"))),
              {.last = 608, .deep = true}},
    .approachTime = kSidedApproachTime,
    .exitRunTime = kSidedExitRunTime,
    .levelsOutOnExit = false,
};

// Part 60 is past 46 but not past 77, so its maggot climbs the body and then
// `cockroachEntryRLFFPaths`. Parts 0 to 7 and 311 to 851 need the body climb alone.
const Route kCockroachRoute{
    .name = "cockroach",
    .tags = TagsOf("cockroach"),
    .twoSided = true,
    .entry = EitherOfTwo("cockroachEntryType1Path", "cockroachEntryType2Path"),
    .exit = EitherOfTwo("cockroachExitType1Path", "cockroachExitType2Path"),
    .bands = {Over(7, kCockroachBody),
              CockroachFoot(46, "cockroachEntryLLFFPaths"),
              CockroachFoot(77, "cockroachEntryRLFFPaths"),
              CockroachFoot(112, "cockroachEntryLMFPaths"),
              CockroachFoot(170, "cockroachEntryLRMFPaths"),
              CockroachFoot(236, "cockroachEntryLLBFPaths"),
              CockroachFoot(310, "cockroachEntryRLBFPaths"),
              Over(851, kCockroachBody),
              {.last = 854, .deep = true}},
    .approachTime = kSidedApproachTime,
    .exitRunTime = kSidedExitRunTime,
    .divesBetweenBites = false,
    .showsProgressOnLeaving = true,
};

}  // namespace wrigglet
