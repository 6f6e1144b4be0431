// Decides when each component is woken, enabled, started, updated, disabled and destroyed.
#pragma once

#include <functional>
#include <vector>

#include "engine/world/node.h"

namespace wrigglet {

class Scheduler;

class Lifecycle {
 public:
  /// Brings a component's callbacks in line with its own switch and its node's.
  void Refresh(Component& component);
  /// Runs `build`, holding back the callbacks that it causes until it is done.
  void Hold(const std::function<void()>& build);

  void StartNewcomers();
  void Update();
  void LateUpdate();
  static void Pause(Node& root, bool paused);

  void Doom(Node& node) { doomedNodes_.emplace_back(node); }
  void Doom(Component& component) { doomedComponents_.emplace_back(component); }
  /// Destroys what is doomed, and what that dooms in turn.
  void Reap(Scheduler& scheduler);

 private:
  void Enlist(Component& component);
  void Retire(Component& component);

  int holds_ = 0;
  std::vector<Ref<Component>> held_;
  std::vector<Ref<Component>> newcomers_;
  std::vector<Ref<Component>> updaters_;
  std::vector<Ref<Node>> doomedNodes_;
  std::vector<Ref<Component>> doomedComponents_;
};

}  // namespace wrigglet
