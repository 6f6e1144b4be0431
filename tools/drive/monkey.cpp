/*
 * Feeds a player random taps, drags and absences until a span of the world's unscaled time is
 * over. In each round Act rolls once for the kind of action and draws its details, and then a
 * random pause lets the game run. The draws come from the one generator passed in, so their order
 * matters: a draw added or moved changes the actions that follow.
 */
#include "drive/monkey.h"

#include <vector>

#include "engine/input/inspect.h"
#include "engine/world/world.h"

namespace wrigglet {
namespace {

// Chances in per cent. Whatever is left over taps a point.
constexpr int kAwayChance = 1;
constexpr int kDragChance = 6;
// One roll is compared with running sums of the chances: 0 goes away, 1 to 6 drag, 7 to 69 tap a
// control, and 70 to 99 tap a point.
constexpr int kControlChance = 63;

constexpr int kRepeatChance = 20;
// Now and then it keeps its hands off, so that maggots get to eat and timers to run out.
constexpr int kRestChance = 2;
constexpr float kLongestRest = 20;
constexpr float kLongestPause = 0.3F;
constexpr float kAwaySeconds[] = {1, 14, 16, 600, 4000, 90000};

bool Chance(Random& random, int percent) { return random.Index(100) < percent; }

// Braces fix the order of the two draws, x before y. The arguments of an ordinary call have no
// fixed order, and the same seed could then give different points.
Vec2 AnyPoint(Random& random) { return {random.Float(0, 1), random.Float(0, 1)}; }

Vec2 AnyControl(Random& random) {
  std::vector<ControlReport> controls = ListControls();
  std::erase_if(controls, [](const auto& control) { return control.reach != Reach::Tappable; });
  // An empty list has nothing to pick from, so any point on the screen stands in, scaled from
  // fractions to pixels.
  return controls.empty() ? AnyPoint(random) * World::Current().screen
                          : random.Pick(controls).point;
}

void Act(Player& player, Random& random) {
  const int roll = random.Index(100);
  if (roll < kAwayChance) {
    player.Away(Seconds(random.Pick(kAwaySeconds)));
  } else if (roll < kAwayChance + kDragChance) {
    const Vec2 from = AnyPoint(random);
    const Vec2 to = AnyPoint(random);
    player.Drag(from, to, Seconds(random.Float(0, kLongestPause)));
  } else {
    const Vec2 pixel = roll < kAwayChance + kDragChance + kControlChance
                           ? AnyControl(random)
                           : AnyPoint(random) * World::Current().screen;
    player.TapPixel(pixel);
    if (Chance(random, kRepeatChance)) player.TapPixel(pixel);
  }
}

}  // namespace

void Monkey(Player& player, Random& random, Seconds time) {
  const World& world = World::Current();
  const double end = world.UnscaledTime() + time.count();
  while (world.UnscaledTime() < end) {
    Act(player, random);
    const float pause = random.Float(0, Chance(random, kRestChance) ? kLongestRest : kLongestPause);
    player.Pass(Seconds(std::min<double>(pause, end - world.UnscaledTime())));
  }
}

}  // namespace wrigglet
