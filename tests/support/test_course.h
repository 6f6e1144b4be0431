// A made-up object and made-up paths for any kind of maggot, laid out so that its trip can be read
// off the points that it touches.
#pragma once

#include <map>
#include <string>

#include "maggots/decay/animal_decays.h"
#include "maggots/routes/path_controller.h"
#include "scenes/creatures/maggot_templates.h"
#include "support/test_level.h"

namespace wrigglet {

class TestCourse : public TestLevel {
 public:
  static constexpr int kParts = 1000;
  static constexpr float kSpeed = 10;

  TestCourse() {
    Game().ClearLevel();
    Game().pathCon->GetNode().Destroy();
    Step();
    Node& node = Ui().itemGenerationParent->AddChild();
    auto& object = node.Add<CatDecay>();
    object.animalType = AnimalType::Cat;
    object.partsCount = kParts + 1;
    for (int i = 0; i < kParts; ++i)
      object.allDecayParts.emplace_back(node.AddChild({}, kPartPlace));
    data.curBaseDecay = object;
    player.CurSpeed = kSpeed;
    player.CurHungerRate = 0.1F;
  }

  /// Starts a `Kind` whose first part is `part`, on the given route if there is one.
  template <class Kind>
  Ref<RoutedMaggot> Send(int part, int route = -1, MaggotType type = MaggotType::Normal) {
    Lay(Kind::kRoute);
    const MaggotTemplate build = [type](Node& root) -> Ref<Maggot> {
      auto& maggot = root.Add<Kind>();
      DressMaggot(maggot, type);
      return maggot;
    };
    const auto maggot = Instantiate(build, Ui().itemGenerationParent).template As<RoutedMaggot>();
    for (int tries = 0; tries < 200 && (tries == 0 || (route >= 0 && maggot->ranPos != route));
         ++tries) {
      data.curDecayInx = part;
      maggot->GenerateMaggot(type, false);
    }
    maggot->speed = kSpeed;
    return maggot;
  }

  /// What a maggot touches until it rests: "part", and "|list" or "list|" for the first and the
  /// last point of a path. Each is followed by "*" if the maggot is on top, and by its tilt if it
  /// has one.
  std::string Trace(Ref<RoutedMaggot> maggot, bool withItems = false) {
    std::string trace;
    const Point* last = nullptr;
    for (int frame = 0; frame < 6000 && !IsResting(*maggot); ++frame, Step()) {
      const Node& node = maggot->GetNode();
      const auto here = std::ranges::find_if(points_, [&](const Point& point) {
        return glm::distance(point.place, node.Position()) < 1e-5F;
      });
      if (here == points_.end() || std::exchange(last, &*here) == &*here) continue;
      trace += (trace.empty() ? "" : " ") + here->label;
      if (withItems && here->item >= 0) trace += std::to_string(here->item);
      if (node.Layer() == kFrontLayer) trace += "*";
      // After the short run to an exit path, the body may still be swinging level.
      const bool settled =
          !here->label.starts_with('|') || here->label.find("Exit") == std::string::npos;
      const long tilt = std::lround(node.LocalEuler().x);
      if (settled && tilt != 0) trace += fmt::format("{:+}", tilt);
    }
    return trace;
  }

 private:
  static constexpr Vec3 kPartPlace{0, 0, -0.5F};
  static constexpr int kPathsInList = 8;

  struct Point {
    Vec3 place;
    std::string label;
    int item;
  };

  /// Every path is 0.3 long, and lies apart from all others.
  void Lay(const Route& route) {
    std::vector<PathChoice> choices{route.entry, route.exit};
    for (const Band& band : route.bands) {
      for (const Climb& climb : band.climbs) choices.push_back(climb.path);
    }
    RouteLists lists;
    for (const PathChoice& choice : choices) {
      for (const int side : {0, 1}) {
        const std::string name(choice.On(side).list);
        if (lists.contains(name) || !PathController::Instance().Paths(name).empty()) continue;
        for (int item = 0; item < kPathsInList; ++item) lists[name].push_back(NewPath(name, item));
      }
    }
    PathController::Instance().Adopt(route.name, std::move(lists));
  }

  PathPoints NewPath(const std::string& list, int item) {
    const float x = 0.5F + 0.0007F * static_cast<float>(points_.size());
    PathPoints path{{x, 0, 0}, {x, 0, 0.1F}, {x, 0, 0.15F}, {x, 0, 0.2F}, {x, 0, 0.3F}};
    points_.push_back({path.front(), "|" + list, item});
    points_.push_back({path.back(), list + "|", item});
    return path;
  }

  std::vector<Point> points_{{kPartPlace, "part", -1}};
};

/// One trip of one kind of maggot, and the trace that it leaves.
struct TripCase {
  Ref<RoutedMaggot> (TestCourse::*send)(int, int, MaggotType);
  std::vector<int> parts;
  int route;
  std::string trace;
  bool withItems = false;
};

inline void ExpectTraces(const std::vector<TripCase>& cases) {
  TestCourse course;
  for (const TripCase& trip : cases) {
    for (const int part : trip.parts) {
      const Ref<RoutedMaggot> maggot = (course.*trip.send)(part, trip.route, MaggotType::Normal);
      EXPECT_EQ(course.Trace(maggot, trip.withItems), trip.trace) << "part " << part;
      maggot->GetNode().Destroy();
    }
  }
}

template <class Kind>
inline constexpr auto kSend = &TestCourse::Send<Kind>;

}  // namespace wrigglet
