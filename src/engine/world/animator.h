// An animation controller: it plays one of its named clips at a time.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/time.h"
#include "engine/world/node.h"

namespace wrigglet {

struct AnimationClip {
  /// The name of the state that plays it.
  std::string name;
  Seconds length{1};
  /// Otherwise it rests on its last pose, or goes on to `next`.
  bool loops = false;
  /// Poses the animator's node for the share `phase` of the clip, 0 to 1. Empty where a renderer
  /// reads the animator instead.
  std::function<void(Node& node, float phase)> pose;
  std::string next;
};

/// Begins its first clip when it is enabled or its node is shown, unless a state has been asked for
/// since it last ran.
class Animator : public Component {
 public:
  using Clips = std::vector<AnimationClip>;

  explicit Animator(Clips clips) : Animator(std::make_shared<const Clips>(std::move(clips))) {}
  /// For clips that a whole crowd shares.
  explicit Animator(std::shared_ptr<const Clips> clips) : clips_(std::move(clips)) {}

  /// Starts the named state unless it is running already. Throws if there is no such state.
  void Play(std::string_view state);
  /// Starts the named state from its beginning, even if it is running.
  void Restart(std::string_view state);

  const AnimationClip& Clip(int index) const { return clips_->at(index); }
  int CurrentIndex() const { return current_; }
  const std::string& CurrentState() const { return Clip(current_).name; }
  /// How far the current clip has come, from 0 to 1.
  float Phase() const { return phase_; }

  /// 1 plays the clips at their own length.
  float speed = 1;

 private:
  void OnEnable() override;
  void OnDisable() override { asked_ = false; }
  void Update() override;

  int IndexOf(std::string_view state) const;
  void Begin(int index);
  void Pose();

  std::shared_ptr<const Clips> clips_;
  int current_ = 0;
  float phase_ = 0;
  bool asked_ = false;
};

}  // namespace wrigglet
