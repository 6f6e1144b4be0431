// The end of a bubble that has been tapped.
#pragma once

#include "core/constant.h"
#include "engine/world/animator.h"

namespace wrigglet {

/// How long a burst bubble's spot stays empty before whatever follows.
inline constexpr Seconds kAfterBurst = 0.1s;

inline Routine Burst(Ref<Animator> bubble) {
  bubble->Play(Constant::BubbleBurst);
  co_await bubble->Clip(bubble->CurrentIndex()).length;
}

}  // namespace wrigglet
