// Double profit and double speed. Each press adds time up to a ceiling, and the boost counts down
// on every screen.
#pragma once

#include <string>

#include "engine/world/component.h"

namespace wrigglet {

struct BoostKind;
extern const BoostKind kDoubleProfit;
extern const BoostKind kDoubleSpeed;

class Boost : public Component {
 public:
  explicit Boost(const BoostKind& kind) : kind_(kind) {}

  /// Brings the button on, in its idle look.
  void ShowIdle() const;
  /// Adds time. Returns whether the boost was off, and so needs its countdown started.
  bool Press();
  Routine CountDown();

 private:
  bool HasRoomForPress() const;
  void ShowTimeLeft(float seconds) const;

  const BoostKind& kind_;
};

/// 125.7 reads "02 min 05 sec".
std::string ShowTime(float seconds);

}  // namespace wrigglet
