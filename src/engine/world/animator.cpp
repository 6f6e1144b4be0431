/*
 * Moves a phase through the current clip and hands it to the clip's pose function. A state asked
 * for before the animator is live is only noted by `Begin`, and `OnEnable` poses it.
 */
#include "engine/world/animator.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/world/world.h"

namespace wrigglet {

void Animator::Play(std::string_view state) {
  asked_ = true;
  // A clip that has come to its end starts again.
  if (CurrentState() != state || phase_ >= 1) Restart(state);
}

void Animator::Restart(std::string_view state) {
  Begin(IndexOf(state));
  asked_ = true;
}

void Animator::OnEnable() { asked_ ? Pose() : Begin(0); }

void Animator::Update() {
  const AnimationClip& clip = Clip(current_);
  if (phase_ >= 1) return;
  phase_ += speed * DeltaTime() / clip.length.count();
  // A loop carries the excess over, 1.05 becoming 0.05.
  phase_ = clip.loops ? phase_ - std::floor(phase_) : std::min(phase_, 1.0F);
  Pose();
  // The last pose is applied before the next clip begins at 0.
  if (phase_ >= 1 && !clip.next.empty()) Begin(IndexOf(clip.next));
}

int Animator::IndexOf(std::string_view state) const {
  const auto found = std::ranges::find(*clips_, state, &AnimationClip::name);
  if (found == clips_->end()) throw std::out_of_range("no animation state " + std::string(state));
  return static_cast<int>(found - clips_->begin());
}

void Animator::Begin(int index) {
  current_ = index;
  phase_ = 0;
  if (IsLive()) Pose();
}

void Animator::Pose() {
  if (const auto& pose = Clip(current_).pose) pose(GetNode(), phase_);
}

}  // namespace wrigglet
