// Which way each kind of maggot takes to each part, and the paths that this needs.
#include <gmock/gmock.h>

#include "maggots/animal_maggots.h"
#include "support/test_course.h"

namespace wrigglet {
namespace {

using testing::HasSubstr;

/// The trace of a kind whose lists are named alike, with "@" standing for their prefix.
std::string For(const std::string& prefix, std::string trace) {
  // The search resumes at the spot just replaced, not behind it. That ends because each pass
  // removes one "@", and it relies on the prefix holding none itself.
  for (std::size_t at = 0; (at = trace.find('@', at)) != std::string::npos;)
    trace.replace(at, 1, prefix);
  return trace;
}

/// `tall` kinds are hidden by the object while they are on the ground.
std::string OverBody(const std::string& prefix, const std::string& up, const std::string& down,
                     bool tall = false) {
  // For tall kinds the "*" is left off the first and last legs, while the legs on the body keep
  // theirs.
  const std::string ground = tall ? "" : "*";
  // With "cat", "-20" and "+20" this yields "catEntryPaths|* catBodyEntryPaths|*-20 part*
  // catBodyEntryPaths|* |catBodyEntryPaths*+20 catExitPaths|*". Spaces and marks are part of the
  // expected text, so a change here alters the expectation of each kind that uses the helper.
  return For(prefix, "@EntryPaths|" + ground + " @BodyEntryPaths|*" + up +
                         " part* @BodyEntryPaths|* |@BodyEntryPaths*" + down + " @ExitPaths|" +
                         ground);
}

// The trace without any body list: Straight("cat") is "catEntryPaths|* part |catExitPaths
// catExitPaths|*". Tall kinds lose both "*" marks, since neither leg leaves the ground.
std::string Straight(const std::string& prefix, bool tall = false) {
  return For(prefix, tall ? "@EntryPaths| part |@ExitPaths @ExitPaths|"
                          : "@EntryPaths|* part |@ExitPaths @ExitPaths|*");
}

TEST(Routes, PlainKindsClimbForTheirFirstBandAndGoStraightForTheRest) {
  // Most kinds come as a pair of rows on either side of the number where the climb ends: the cat
  // still climbs at 436 and goes straight at 437, the bat changes between 414 and 415. Moving a
  // band means moving both numbers. The third field matters too: the cow at 451 comes down
  // differently for 1 and for 2, and the elephant at 399 turns by 61 or by 35.
  ExpectTraces({
      {kSend<CatMaggotHandler>, {0, 436}, 3, OverBody("cat", "-20", "+20")},
      {kSend<CatMaggotHandler>, {437, 603, 604}, 3, Straight("cat")},
      {kSend<BatMaggotHandler>, {414}, 0, OverBody("bat", "", "")},
      {kSend<BatMaggotHandler>, {415, 820}, 0, Straight("bat")},
      {kSend<AlienMaggotHandler>, {191}, 0, OverBody("alien", "-30", "+30")},
      {kSend<AlienMaggotHandler>, {192}, 0, Straight("alien")},
      {kSend<SnakeMaggotHandler>, {435}, 4, OverBody("snake", "", "")},
      {kSend<SnakeMaggotHandler>, {436}, 0, Straight("snake")},
      {kSend<CowMaggotHandler>, {451}, 1, OverBody("cow", "", "+20")},
      {kSend<CowMaggotHandler>,
       {451},
       2,
       For("cow",
           "@EntryPaths|* @BodyEntryPaths| part* @BodyEntryPaths|* |@BodyEntryPaths+20 "
           "@ExitPaths|*")},
      {kSend<CowMaggotHandler>, {452}, 0, Straight("cow")},
      {kSend<CrabMaggotHandler>, {449}, 0, OverBody("crab", "-20", "+20", true)},
      {kSend<CrabMaggotHandler>, {450}, 0, Straight("crab", true)},
      {kSend<SquidMaggotHandler>, {578}, 0, OverBody("squid", "-20", "+20", true)},
      {kSend<SquidMaggotHandler>, {579}, 0, Straight("squid", true)},
      {kSend<TRexMaggotHandler>, {353}, 1, OverBody("tRex", "-35", "+35", true)},
      {kSend<TRexMaggotHandler>, {354}, 0, Straight("tRex", true)},
      {kSend<ElephantMaggotHandler>, {399}, 1, OverBody("elephant", "-61", "+61", true)},
      {kSend<ElephantMaggotHandler>, {399}, 2, OverBody("elephant", "-35", "+35", true)},
      {kSend<UmbrellaMaggotHandler>, {999}, 0, OverBody("umbrellaCandy", "-20", "+20", true)},
  });
}

TEST(Routes, TheOctopusIsEatenOverItsHeadAndThenArmByArm) {
  // For arm(4) the middle of the trace is "|octopusBodyEntryPaths4 part*
  // |octopusBodyEntryPaths4*". The entry and exit lists keep the fixed index 3, which is why the
  // rows that use this helper all carry 3 in their third field.
  const auto arm = [](int number) {
    const std::string start = "|@BodyEntryPaths" + std::to_string(number);
    return For("octopus",
               "@EntryPaths|3* " + start + " part* " + start + "* |@ExitPaths3 @ExitPaths|3*");
  };
  // After the head, the part decides which body path is taken, whatever the way in: 410 and 428
  // use path 0, 487 and 517 path 4, 574 and 591 path 7.
  ExpectTraces({
      {kSend<OctopusMaggotHandler>, {409}, 3, OverBody("octopus", "-35", "+35")},
      {kSend<OctopusMaggotHandler>, {410, 428}, 3, arm(0), true},
      {kSend<OctopusMaggotHandler>, {487, 517}, 3, arm(4), true},
      {kSend<OctopusMaggotHandler>, {574, 591}, 3, arm(7), true},
  });
}

TEST(Routes, TheRatAndTheWhaleHaveABodyAndANose) {
  // This piece stops before the way out and ends in a space, because two rows append different
  // exits to it: the first common exit for 0, the second for 1.
  const std::string ratNose =
      "allEntryCommonPath|* allRatNoseEntryPath|*-45 part* allRatNoseEntryPath|* "
      "|allRatNoseEntryPath*+45 ";
  // The bands are not one climb followed by one straight stretch. The rat's body serves 251, gives
  // way to the nose at 252 and to neither at 332, and returns from 428 to 467 before 468 goes
  // straight. The whale likewise leaves its body for the nose from 128 to 268 and goes back to it
  // at 269.
  ExpectTraces({
      {kSend<MaggotHandler>,
       {251, 428, 467},
       0,
       "allEntryCommonPath|* allRatBodyEntryPath|* part* allRatBodyEntryPath|* "
       "|allRatBodyEntryPath*+45 allCommonExit1Path|*"},
      {kSend<MaggotHandler>, {252, 331}, 0, ratNose + "allCommonExit1Path|*"},
      {kSend<MaggotHandler>, {252}, 1, ratNose + "|allCommonExit2Path* allCommonExit2Path|*"},
      {kSend<MaggotHandler>,
       {332, 427},
       1,
       "allEntryCommonPath|* part* |allCommonExit2Path* allCommonExit2Path|*"},
      {kSend<MaggotHandler>,
       {468, 619},
       0,
       "allEntryCommonPath|* part |allCommonExit1Path allCommonExit1Path|*"},
      {kSend<WhaleMaggotHandler>,
       {127, 269, 439},
       0,
       For("whale",
           "@EntryType1Path|* @EntryBodyPaths|*-20 part* @EntryBodyPaths|* "
           "|@EntryBodyPaths*+30 |@ExitType1Path* @ExitType1Path|*")},
      {kSend<WhaleMaggotHandler>,
       {128, 268},
       1,
       For("whale",
           "@EntryType2Path|* @EntryNosePaths|*-5 part* @EntryNosePaths|* "
           "|@EntryNosePaths*+5 |@ExitType2Path* @ExitType2Path|*")},
      {kSend<WhaleMaggotHandler>,
       {440},
       1,
       For("whale", "@EntryType2Path|* part |@ExitType2Path @ExitType2Path|*")},
  });
}

TEST(Routes, TheBirdAndTheCockroachAreClimbedOnToTheirFeet) {
  // The way up is entry, body, foot, and the way down passes the same lists in reverse, with -10
  // on the foot and -5 on the body. The foot name carries its own "@", which For replaces along
  // with the rest because it runs on the joined string: "LLFF" becomes "cockroachEntryLLFFPaths".
  const auto leg = [](const std::string& name) {
    const std::string foot = "@Entry" + name + "Paths";
    return For("cockroach", "@EntryType1Path|* @EntryBodyPaths|*-50 " + foot + "|* part* " + foot +
                                "|* |" + foot +
                                "*-10 |@EntryBodyPaths*-5 |@ExitType1Path* @ExitType1Path|*");
  };
  // Feet come into play inside a band only. The cockroach uses its body alone at 7 and at 311, and
  // a foot list at the numbers tried between them; the bird goes by its feet at 17, 18 and 46, by
  // its body from 463 to 569, and straight at 570.
  ExpectTraces({
      {kSend<BirdMaggotHandler>,
       {17},
       1,
       For("bird",
           "@EntryType2Path|* @EntryBody2Path|* @EntryFeet1Path|* part* @EntryFeet1Path|* "
           "|@EntryFeet1Path*+18 |@EntryBody2Path*+18 |@ExitType2Path* @ExitType2Path|*")},
      {kSend<BirdMaggotHandler>,
       {18, 46},
       0,
       For("bird",
           "@EntryType1Path|* @EntryBody1Path|* @EntryFeet2Path|* part* @EntryFeet2Path|* "
           "|@EntryFeet2Path* |@EntryBody1Path*+18 |@ExitType1Path* @ExitType1Path|*")},
      {kSend<BirdMaggotHandler>,
       {463, 518},
       1,
       For("bird",
           "@EntryType1Path|* @EntryBody1Path|* part* |@EntryBody1Path* |@ExitType2Path* "
           "@ExitType2Path|*")},
      {kSend<BirdMaggotHandler>,
       {519, 569},
       0,
       For("bird",
           "@EntryType1Path|* @EntryBody2Path|* part* |@EntryBody2Path* |@ExitType1Path* "
           "@ExitType1Path|*")},
      {kSend<BirdMaggotHandler>,
       {570},
       0,
       For("bird", "@EntryType1Path|* part |@ExitType1Path @ExitType1Path|*")},
      {kSend<CockroachMaggotHandler>,
       {7, 311, 851},
       0,
       For("cockroach",
           "@EntryType1Path|* @EntryBodyPaths|*-50 part* |@EntryBodyPaths*-5 "
           "|@ExitType1Path* @ExitType1Path|*")},
      {kSend<CockroachMaggotHandler>, {8, 46}, 0, leg("LLFF")},
      {kSend<CockroachMaggotHandler>, {113, 170}, 0, leg("LRMF")},
      {kSend<CockroachMaggotHandler>, {310}, 0, leg("RLBF")},
      {kSend<CockroachMaggotHandler>,
       {852},
       1,
       For("cockroach", "@EntryType2Path|* part |@ExitType2Path @ExitType2Path|*")},
  });
}

TEST(Routes, SomePartsAreReachedByCertainRoutesOnly) {
  // The sets are compared whole, so a route that should not be drawn fails a row just as a missing
  // one does.
  const std::set<int> any{0, 1, 2, 3, 4, 5, 6, 7};
  const struct {
    decltype(TripCase::send) send;
    int part;
    std::set<int> routes;
  } cases[] = {
      {kSend<FrogMaggotHandler>, 327, any},       {kSend<FrogMaggotHandler>, 328, {2}},
      {kSend<FrogMaggotHandler>, 354, {0}},       {kSend<FrogMaggotHandler>, 438, {3}},
      {kSend<FrogMaggotHandler>, 509, {1}},       {kSend<FrogMaggotHandler>, 510, any},
      {kSend<SnakeMaggotHandler>, 202, {0, 1}},   {kSend<SnakeMaggotHandler>, 203, {2, 3}},
      {kSend<SnakeMaggotHandler>, 311, {4, 5}},   {kSend<SnakeMaggotHandler>, 436, any},
      {kSend<ElephantMaggotHandler>, 22, {0, 1}}, {kSend<TRexMaggotHandler>, 23, any},
      {kSend<MaggotHandler>, 0, {0, 1}},
  };
  TestCourse course;
  for (const auto& [send, part, routes] : cases) {
    std::set<int> drawn;
    // With -1 passed in, ranPos shows the route that was drawn. Eighty draws are enough to see the
    // whole set: were eight routes equally likely, a given one would be missed with a chance of
    // (7/8)^80, about 1 in 40,000. Fewer draws would make the rows with any fail now and then.
    for (int i = 0; i < 80; ++i) drawn.insert((course.*send)(part, -1, MaggotType::Normal)->ranPos);
    EXPECT_EQ(drawn, routes) << "part " << part;
  }
}

TEST(Routes, ATripTakesTheTimeOfItsCurvesAndRuns) {
  // At speed 10 each curve takes 1.5 s, a run a tenth of its "time", and a bite 0.1 s.
  const struct {
    decltype(TripCase::send) send;
    int part;
    // The bite is left out here and added at the comparison. For the cat at part 0 the sum is 4 *
    // 1.5 + 2.5 + 2.5 = 11 s, so a trip between 10.98 and 11.22 s passes; at part 500 the climb is
    // gone, two curves remain and the sum is 8 s.
    double seconds;
  } cases[] = {
      {kSend<CatMaggotHandler>, 0, 4 * 1.5 + 2.5 + 2.5},
      {kSend<CatMaggotHandler>, 500, 2 * 1.5 + 2.5 + 2.5},
      {kSend<MaggotHandler>, 0, 4 * 1.5 + 3.5 + 3},
      {kSend<WhaleMaggotHandler>, 0, 4 * 1.5 + 3.5 + 3.5 + 3},
      {kSend<OctopusMaggotHandler>, 500, 2 * 1.5 + 1 + 2.5 + 0.5 + 0.8},
  };
  TestCourse course;
  for (const auto& [send, part, seconds] : cases) {
    const double start = GameTime();
    const Ref<RoutedMaggot> maggot = (course.*send)(part, -1, MaggotType::Normal);
    // Trace plays the trip through, so the game time that has passed when it returns is the length
    // of the trip.
    course.Trace(maggot);
    EXPECT_NEAR(GameTime() - start, seconds + 0.1, 0.12) << "part " << part;
    // Each maggot is removed before the next row, so that no earlier one is about while a trip is
    // timed.
    maggot->GetNode().Destroy();
  }
}

TEST(Routes, TheWayOutBelongsToTheLastPartEaten) {
  TestCourse course;
  course.SetHungerTaps(2);
  // The maggot climbs on as the bat does up to 414, yet leaves by the straight way out with no
  // body path before it. The final index is 416, one past 415, where the rows above have the bat
  // going straight.
  EXPECT_EQ(course.Trace(course.Send<BatMaggotHandler>(413)),
            For("bat", "@EntryPaths|* @BodyEntryPaths|* part* |@ExitPaths @ExitPaths|*"));
  EXPECT_EQ(course.data.curDecayInx, 416);
}

TEST(Routes, ContentThatLacksAPathOrAPointIsRefusedByName) {
  // Three points are enough for the rows that complain of a missing path, but too few for the
  // rat's body list, which asks for five.
  const PathPoints three(3);
  // Indices count from 0, so a list made by paths(2) is complete up to path 1 and the complaint
  // must name path 2. In the same way seven octopus body paths fall one short of path 7, which the
  // last arm needs.
  const auto paths = [&](int count) { return std::vector(count, three); };
  const struct {
    const Route& route;
    RouteLists lists;
    std::string complaint;
  } cases[] = {
      {kCatRoute, {}, "catEntryPaths lacks path 0"},
      {kCatRoute,
       {{"catEntryPaths", paths(3)}, {"catExitPaths", paths(3)}, {"catBodyEntryPaths", paths(2)}},
       "catBodyEntryPaths lacks path 2"},
      {kFrogRoute,
       {{"frogEntryPaths", paths(3)}, {"frogExitTPaths", paths(3)}},
       "frogEntryPaths lacks path 3"},
      {kOctopusRoute,
       {{"octopusEntryPaths", paths(7)},
        {"octopusExitPaths", paths(7)},
        {"octopusBodyEntryPaths", paths(7)}},
       "octopusBodyEntryPaths lacks path 7"},
      {kRatRoute,
       {{"allEntryCommonPath", paths(4)},
        {"allCommonExit1Path", paths(3)},
        {"allCommonExit2Path", paths(3)},
        {"allRatBodyEntryPath", paths(2)}},
       "path 0 of allRatBodyEntryPath needs 5 points"},
  };
  for (const auto& each : cases) {
    TestWorld world;
    PathController& controller = PathController::Instance();
    // Adopt takes the short lists without complaint: it stands outside the expectation, so an
    // error thrown there would fail the test. The refusal has to come from Prepare, which holds
    // them against the route.
    controller.Adopt(each.route.name, each.lists);
    EXPECT_THAT([&] { controller.Prepare(each.route); },
                testing::ThrowsMessage<AssetError>(HasSubstr(each.complaint)));
  }
}

}  // namespace
}  // namespace wrigglet
