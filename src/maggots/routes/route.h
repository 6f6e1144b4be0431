// A route is all that sets one kind's maggots apart: the paths they walk, the way that leads to
// each part, and a few habits. There is one trip (`RoutedMaggot`), and it follows one of these.
//
//   hole -> entry path -> climbs -> the parts -> climbs, backwards -> exit path -> hole
#pragma once

#include <array>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace wrigglet {

/// The whole numbers from `first` to `last`, both included.
struct IndexRange {
  int first = 0;
  int last = 0;

  bool Holds(int index) const { return first <= index && index <= last; }
};

/// A path out of one of the lists in `assets/routes`.
struct PathPick {
  std::string_view list;
  /// The items among which to draw. Without any, the trip's route number names the item.
  std::optional<IndexRange> items{};
};

/// Which path a maggot takes at one point of its trip.
class PathChoice {
 public:
  /// The item of `list` that has the trip's route number.
  PathChoice(const char* list) : PathChoice(PathPick{list}) {}
  PathChoice(PathPick pick) : sides_{pick, pick} {}
  /// For an object with two sides, where the route number is the side.
  PathChoice(PathPick side0, PathPick side1) : sides_{side0, side1} {}

  const PathPick& On(int routeNumber) const { return sides_[routeNumber == 1 ? 1 : 0]; }

 private:
  std::array<PathPick, 2> sides_;
};

inline PathPick AnyOf(std::string_view list, int first, int last) {
  return {list, IndexRange{first, last}};
}
inline PathPick Item(std::string_view list, int item) { return AnyOf(list, item, item); }
/// A list that holds a single path.
inline PathPick Only(std::string_view list) { return Item(list, 0); }

/// Whether the object can hide a maggot. The values are display layers.
enum class Depth { Inside = 0, OnTop = 8 };

/// A straight run lasts its "time" divided by the maggot's speed, in seconds, however long it is.
inline constexpr float kUsualRunTime = 25;

/// A maggot's pitch on a climb, in degrees; negative lifts the nose. None leaves it as it is.
struct Tilt {
  std::optional<float> up{};
  std::optional<float> down{};
};

/// A path that leads on toward the parts, and is walked backwards on the way out.
struct Climb {
  PathChoice path;
  Tilt tilt{};
  /// Replaces `tilt` on route 1.
  std::optional<Tilt> routeOneTilt{};
  /// The depth from the foot of the climb on.
  std::optional<Depth> depth{};
  /// Routes from this number on climb the far side, hidden by the object.
  int firstHiddenRoute = std::numeric_limits<int>::max();
  /// The run from the last part back to the top of the climb; 0 sets off down from there at once.
  float runBackTime = kUsualRunTime;
  /// The five-point paths of some kinds are part of their design.
  int leastPoints = 3;
};

/// A stretch of part indices that are all reached the same way. It starts where the band before it
/// ends, and the last band of a route also takes every part beyond its own.
struct Band {
  int last = std::numeric_limits<int>::max();
  /// Walked in this order after the entry path. Without any, the maggot heads straight for its
  /// part.
  std::vector<Climb> climbs{};
  /// For parts at the end of an arm: the maggot runs to this path's first point, not along it.
  std::optional<PathChoice> arm{};
  /// The parts lie deep, so a maggot that heads for them goes `Depth::Inside`.
  bool deep = false;
  /// The depth during every run to a part.
  std::optional<Depth> approachDepth{};
  /// The run to the exit path's first point, before a toilet is considered; 0 for none.
  float runOffTime = 0;
  /// Replaces the route's entry.
  std::optional<PathChoice> entry{};
  /// Replaces the route's `exitRunTime`, for each side.
  std::optional<std::array<float, 2>> exitRunTime{};
};

/// Parts that can be reached by some of the routes only.
struct RouteLimit {
  IndexRange parts;
  /// None keeps the route number of the maggot's last trip.
  std::optional<IndexRange> routes;
};

/// What the log says when a step of the trip fails.
struct CatchTags {
  std::string initialGenerate;
  std::string generate;
  std::string sendDecay;
  std::string handleEat;
};

/// "cow" gives "cowmaggot_generate_catch" and so on. A few kinds spell the eating tag differently.
CatchTags TagsOf(std::string_view word, std::optional<std::string_view> eatingWord = {});

/// How many parts a maggot eats on one trip.
enum class Appetite {
  /// One more than the hunger upgrades bought for the animal.
  Animal,
  /// The same, but three times as many for a ninja or a wizard.
  AnimalTripledForElite,
  /// One more than the hunger upgrades bought for the food.
  Food,
  /// The stored `CanEat`.
  Stored,
};

struct Route {
  /// The lists are in `assets/routes/NAME.routes`.
  std::string_view name;
  CatchTags tags;

  /// A trip's route number is the index of its entry path, or else its side: 0 or 1.
  bool twoSided = false;
  PathChoice entry;
  PathChoice exit;
  std::vector<Band> bands;
  std::vector<RouteLimit> limits{};

  /// The run to each part.
  float approachTime = kUsualRunTime;
  /// The run to the exit path's first point, once no toilet has taken the maggot; 0 for none.
  float exitRunTime = 0;
  bool levelsOutOnExit = true;
  bool levelsOutToEat = false;

  std::optional<Depth> entryDepth{};
  /// On the way to a toilet and back.
  std::optional<Depth> toiletDepth{};
  Depth exitDepth = Depth::OnTop;
  /// Whether moving on to a deep part in mid-trip takes the maggot inside as well.
  bool divesBetweenBites = true;

  Appetite appetite = Appetite::Animal;
  /// The eating sound comes as a bite begins, not as it ends.
  bool chompsFirst = false;
  /// A normal maggot starts no trip while the fever lasts.
  bool sitsOutFever = false;
  bool showsProgressOnLeaving = false;
  /// Food maggots still start once the level is over, and never check on their place in a queue.
  bool onFood = false;

  const Band& BandOf(int part) const;
  /// The limit that covers a part, if there is one.
  const RouteLimit* LimitOf(int part) const;
};

}  // namespace wrigglet
