// A piece of behaviour or look on a node. The world calls it as its life goes on.
#pragma once

#include <functional>
#include <string_view>

#include "engine/base/ref.h"
#include "engine/base/time.h"
#include "engine/world/routine.h"

namespace wrigglet {

class Node;

class Component : public Object {
 public:
  /// Not available in the constructor.
  Node& GetNode() const { return *node_; }

  /// A disabled component gets no per-frame calls. Its routines, calls and tweens go on.
  void SetEnabled(bool enabled);
  bool IsEnabled() const { return enabled_; }
  /// Enabled, on an active node, and told so through `OnEnable`.
  bool IsLive() const { return live_; }

  /// Destroys this component alone, at the end of the frame.
  void Destroy();

  /// Runs the routine's first step at once and the rest in later frames. It ends early when this
  /// component is destroyed or its node becomes hidden. `tag` is a literal that names it in the
  /// log if it throws.
  Task StartRoutine(Routine routine, std::string_view tag = "routine_catch");
  void StopAllRoutines() { ++routineEpoch_; }

  /// Calls `call` once after `delay` of game time, also if the node is hidden by then, unless this
  /// component has been destroyed.
  Task After(Seconds delay, std::function<void()> call);
  /// Like `After`, and then again every `interval`.
  Task Every(Seconds delay, Seconds interval, std::function<void()> call);
  /// Cancels every pending `After` and `Every` of this component.
  void CancelCalls();

 protected:
  /// Once, when the node is first active. In a scene or template that is after the whole of it has
  /// been built, so fields set by the builder can be used.
  virtual void Awake() {}
  virtual void OnEnable() {}
  /// Once, before the first `Update`.
  virtual void Start() {}
  virtual void OnDisable() {}
  /// Only for a component that had its `Awake`. Everything destroyed with it can still be used.
  virtual void OnDestroy() {}
  /// The application was minimised or closed (true), or restored (false).
  virtual void OnPause(bool /*paused*/) {}

 private:
  friend class Lifecycle;
  friend class Node;
  friend class Scheduler;

  // Once a frame while live. A component that does not override one is not called for it again.
  virtual void Update() { updates_ = false; }
  virtual void LateUpdate() { lateUpdates_ = false; }

  Node* node_ = nullptr;
  unsigned routineEpoch_ = 0;
  bool enabled_ = true;
  bool live_ = false;
  bool awoken_ = false;
  bool started_ = false;
  bool listed_ = false;
  bool destroyed_ = false;
  bool updates_ = true;
  bool lateUpdates_ = true;
};

}  // namespace wrigglet
