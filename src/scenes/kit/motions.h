// Small movements that keep the interface lively. They change only how a node is drawn, so they
// never fight a tween or move a tap's target. Add one to any node of the interface.
#pragma once

#include "engine/ui/widget.h"

namespace wrigglet {

/// A movement that starts over each time its node is shown.
class Flourish : public Widget {
 protected:
  void OnEnable() override;
  /// Unscaled seconds since then.
  float Age() const;

 private:
  double shownAt_ = 0;
};

/// Springs up to its full size.
class PopIn : public Flourish {
 public:
  void Affect(Appearance& appearance) const override;
};

class FadeIn : public Flourish {
 public:
  void Affect(Appearance& appearance) const override;
};

class FadeAway : public Flourish {
 public:
  void Affect(Appearance& appearance) const override;
};

/// Swells and shrinks.
class Pulse : public Flourish {
 public:
  float amount = 0.06F;
  float period = 1;

  void Affect(Appearance& appearance) const override;
};

/// Swings to and fro.
class Bob : public Flourish {
 public:
  Vec2 reach{0, 10};
  float tilt = 0;  ///< In degrees.
  float period = 1.6F;
  float phase = 0;  ///< In periods.

  void Affect(Appearance& appearance) const override;
};

/// Fades in, stays a while and keeps away for longer: for a hint that may go unheeded.
class Reminder : public Flourish {
 public:
  void Affect(Appearance& appearance) const override;
};

class Spin : public Flourish {
 public:
  float degreesPerSecond = -25;

  void Affect(Appearance& appearance) const override;
};

}  // namespace wrigglet
