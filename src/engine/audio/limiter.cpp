#include "engine/audio/limiter.h"

#include <algorithm>
#include <cmath>

namespace wrigglet {

Limiter::Limiter(const Settings& settings)
    : settings_(settings),
      recovery_(1 - std::exp(-1 / settings.release)),
      lowestAhead_(settings.lookahead + 1),
      recent_(std::max<std::size_t>(settings.lookahead, 1), 1),
      recentSum_(static_cast<double>(recent_.size())) {}

float Limiter::Gain(float peak) {
  // The lowest gain that any frame of the window ahead needs holds for the whole window, and the
  // average of such holds never rises above the gain that the peak itself needs.
  const float needed = peak > settings_.ceiling ? settings_.ceiling / peak : 1;
  const std::size_t size = lowestAhead_.size();
  if (count_ > 0 && lowestAhead_[first_].frame + settings_.lookahead < frame_) {
    first_ = (first_ + 1) % size;
    --count_;
  }
  while (count_ > 0 && lowestAhead_[(first_ + count_ - 1) % size].gain >= needed) --count_;
  lowestAhead_[(first_ + count_++) % size] = {frame_++, needed};

  const float held = lowestAhead_[first_].gain;
  released_ = std::min(held, released_ + (1 - released_) * recovery_);

  recentSum_ += released_ - recent_[next_];
  recent_[next_] = released_;
  if (++next_ == recent_.size()) next_ = 0;
  return std::min(1.0F, static_cast<float>(recentSum_ / static_cast<double>(recent_.size())));
}

}  // namespace wrigglet
