// The eyes, teeth and seeds that come loose, on the objects as they ship.
#include "support/test_level.h"

namespace wrigglet {
namespace {

struct Slide {
  std::string kind;
  std::string prop;
  int dueAt;
};

class SlidingProp : public testing::TestWithParam<Slide> {
 protected:
  // Both nodes are looked up afresh and dereferenced unchecked, so the object must hold a node
  // named after the prop and one with "_target" added, such as "eye" and "eye_target".
  float WayToGo(TestLevel& level) const {
    const Node& object = level.Object().GetNode();
    return glm::distance(object.Find(GetParam().prop)->Position(),
                         object.Find(GetParam().prop + "_target")->Position());
  }
};

TEST_P(SlidingProp, SlidesToItsTargetAtItsPartAndStaysThere) {
  const Slide& slide = GetParam();
  {
    // Starting two short of the due count puts one harmless maggot before the one that sets the
    // prop moving. For the Alien's eye, due at 6, the level begins at 4: the first Start must
    // leave the distance exactly as it was, and the second begins the slide.
    TestLevel level(slide.kind, slide.dueAt - 2);
    const float whole = WayToGo(level);
    level.Start();
    level.Wait(1s);
    EXPECT_EQ(WayToGo(level), whole);
    level.Start();
    level.Wait(0.3s);
    level.Start();
    EXPECT_GT(WayToGo(level), 0.1F * whole) << "the next maggot must not cut the slide short";
    level.Wait(0.8s);
    // By now 1.1 s have passed since the slide began, 0.3 before the extra maggot and 0.8 after
    // it.
    EXPECT_LT(WayToGo(level), 1e-4F);
  }
  // A level that opens with the count already at dueAt must show the prop on its target at once,
  // with no Start and no waiting.
  TestLevel resumed(slide.kind, slide.dueAt);
  EXPECT_LT(WayToGo(resumed), 1e-4F);
}

INSTANTIATE_TEST_SUITE_P(Props, SlidingProp,
                         testing::Values(Slide{"Alien", "eye", 6}, Slide{"Alien", "teeth", 88},
                                         Slide{"Apple", "seed", 299},
                                         Slide{"Avocado", "seed", 299}),
                         [](const auto& slide) {
                           return slide.param.kind + "_" + slide.param.prop;
                         });

TEST(Props, TheOctopusDropsOneEyeAndThenTheOther) {
  TestLevel level("Octopus", 302);
  const auto height = [&](const char* eye) {
    return level.Object().GetNode().Find(eye)->Position().y;
  };
  const float right = height("eye_r");
  const float left = height("eye_l");
  // Here count is the number reached by the Start inside the pass. From 302 the right eye must
  // drop on the second pass, at 304, and the left on the fourth, at 306; the comparisons also
  // require each eye to stay up until then and down afterwards.
  for (int count = 303; count <= 306; ++count) {
    level.Start();
    level.Wait(2s);
    EXPECT_EQ(height("eye_r") < right, count >= 304);
    EXPECT_EQ(height("eye_l") < left, count >= 306);
  }
}

TEST(Props, LooseEyesComeToRestBesideTheHead) {
  // Farther off, by the holes, an eye reads as litter.
  constexpr float kBesideTheHead = 0.35F;
  // Height is left out, so the fall itself does not count as distance from the head.
  const auto groundDistance = [](Vec3 a, Vec3 b) {
    return glm::distance(Vec2{a.x, a.z}, Vec2{b.x, b.z});
  };
  {
    TestLevel level("Octopus", 306);
    const Node& object = level.Object().GetNode();
    const Vec3 right = object.Find("eye_r")->Position();
    const Vec3 left = object.Find("eye_l")->Position();
    level.Start();
    level.Wait(5s);
    EXPECT_LT(groundDistance(object.Find("eye_r")->Position(), right), kBesideTheHead);
    EXPECT_LT(groundDistance(object.Find("eye_l")->Position(), left), kBesideTheHead);
  }
  // At 5 the Alien's eye is still in its place, one short of its slide, so its target can be
  // measured against it without moving anything.
  TestLevel level("Alien", 5);
  const Node& object = level.Object().GetNode();
  const Vec3 head = object.Find("eye")->Position();
  EXPECT_LT(groundDistance(object.Find("eye_target")->Position(), head), kBesideTheHead);
}

}  // namespace
}  // namespace wrigglet
