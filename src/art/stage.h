// The stage on which every level is played: where the camera stands and what it sees. Models and
// routes are made to fit it.
#pragma once

#include "engine/base/math.h"

namespace wrigglet {

/// The camera looks down at `kStageFocus` from the front, which puts an object that lies at the
/// origin midway between the two bands of the HUD.
inline constexpr float kStagePitch = 55;
inline constexpr float kStageDistance = 3.2F;
inline constexpr Vec3 kStageFocus{0, 0, -0.04F};
inline constexpr Vec3 kStageCameraPosition =
    kStageFocus + kStageDistance * Vec3{0, 0.819152F, -0.573576F};
inline constexpr Vec3 kStageCameraEuler{kStagePitch, 0, 0};

/// From the top of a 9:16 screen to its bottom. It shows x from -0.66 to 0.66 at the focus.
inline constexpr float kStageFieldOfView = 40.27F;

/// The ground that a 9:16 screen shows clear of the HUD, as (x, z). The maggots' holes lie in it.
inline constexpr Vec2 kStageClearMin{-0.56F, -0.6F};
inline constexpr Vec2 kStageClearMax{0.56F, 0.95F};

}  // namespace wrigglet
