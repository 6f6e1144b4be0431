// The larva of the fly screen, which wanders from one piece of meat to the next and nibbles it. Its
// routines end when the screen is hidden.
#pragma once

#include <string_view>
#include <vector>

#include "engine/world/animator.h"
#include "events/flies/fly_looks.h"
#include "events/flies/growth.h"

namespace wrigglet {

class Larva : public Component {
 public:
  static constexpr std::string_view larvaGrow = "Grow";
  static constexpr std::string_view larvaWalk = "Walk";
  static constexpr std::string_view larvaEat = "Eat";

  // Set by the scene.
  Ref<Animator> larvaObj;  ///< On the node that walks, which is hidden at the other stages.
  Ref<Node> larvaPos;      ///< Its home.
  /// Each stands where it is bitten, and less than a unit from any other.
  std::vector<Ref<Node>> meatObjs;
  float speed = 1;

  // What its model shows.
  LarvaForm form;
  FlyLook look = kLooksOfFlies.front();

  void TakeForm(int taps);
  void PutHome();
  /// Starts at home, and walks and bites until the next tap.
  void SetOut();
  /// Answers a tap: it stops whatever it was doing, and swells if it is still a larva.
  void Grow(int taps);
  /// Makes every piece whole, and the first one the next to be visited.
  void ResetMeat();

 private:
  Routine Swell(int taps);
  Routine MoveLarva();
  /// Both of these set `stopped` if a tap comes meanwhile.
  Routine MoveLarvaCo(Vec3 target, float targetTime, bool& stopped);
  Routine TurnLarvaCo(Quat facing, bool& stopped);
  Routine EatParts(Ref<Node> piece, bool& stopped);
  void NextPiece();
  void ServeMeat();
  void Play(std::string_view state);

  bool isTapped = false;
  int curEaten = 0;        ///< Pieces eaten to nothing since the meat was served.
  std::size_t eatInx = 0;  ///< The piece that it visits next.
  Task swelling_;
};

}  // namespace wrigglet
