// What a number of grow taps makes of a fly: its stage, the larva's form and the cameras' zoom.
#pragma once

namespace wrigglet {

/// The larva walks home at this tap, and stays there from the next.
inline constexpr int kHomingTap = 29;
inline constexpr int kLastLarvaTap = 39;
inline constexpr int kLastGrowTap = 49;

enum class GrowthStage { Egg, Larva, Pupa };

struct LarvaForm {
  float scale = 1;
  float newborn = 0;  ///< Its first blend shape, 0 to 100: all head and hardly any tail.
  float plump = 0;    ///< Its second, 0 to 100.
  float blend = 0;    ///< From its first colour at 0 to its second at 1.
};

GrowthStage StageAt(int taps);
LarvaForm LarvaFormAt(int taps);
/// The cameras' field of view, in degrees.
float ZoomAt(int taps);

}  // namespace wrigglet
