/*
 * Turns changes of state into callbacks. `Refresh` works out whether a component should be live
 * and calls it only if that differs from `live_`; `Enlist` then queues it for `Start` or for the
 * per-frame passes. Destruction has two stages: `Doom` just queues, and `Reap` later gives the
 * last callbacks before it frees anything. Callbacks run inside `Guard`, so a standard exception
 * from one does not keep the others from their turn.
 */
#include "engine/world/lifecycle.h"

#include <utility>

#include "engine/world/guard.h"
#include "engine/world/scheduler.h"

namespace wrigglet {

void Lifecycle::Refresh(Component& component) {
  if (holds_ > 0) {
    held_.emplace_back(component);
    return;
  }
  const auto present = [&] { return !component.destroyed_ && component.node_->IsActive(); };
  // `awoken_` is set before the call, so a refresh from within `Awake` does not wake it again.
  // `present` is asked anew afterwards, as `Awake` may have hidden the node.
  if (present() && !std::exchange(component.awoken_, true)) {
    Guard("awake_catch", [&] { component.Awake(); });
  }
  const bool live = present() && component.enabled_;
  if (std::exchange(component.live_, live) == live) return;
  if (live) {
    Enlist(component);
    Guard("enable_catch", [&] { component.OnEnable(); });
  } else {
    Guard("disable_catch", [&] { component.OnDisable(); });
  }
}

void Lifecycle::Enlist(Component& component) {
  if (!component.started_) {
    newcomers_.emplace_back(component);
  } else if (!std::exchange(component.listed_, true)) {
    updaters_.emplace_back(component);
  }
}

void Lifecycle::Hold(const std::function<void()>& build) {
  ++holds_;
  try {
    build();
  } catch (...) {
    // Holds nest, and only the outermost one releases or, on failure, forgets what was held.
    if (--holds_ == 0) held_.clear();
    throw;
  }
  if (--holds_ > 0) return;
  for (const Ref<Component>& component : std::exchange(held_, {})) {
    if (component) Refresh(*component);
  }
}

void Lifecycle::StartNewcomers() {
  while (!newcomers_.empty()) {
    for (const Ref<Component>& component : std::exchange(newcomers_, {})) {
      // One that is not live is dropped unstarted; going live again queues it anew. `started_`
      // also skips a component that was queued twice.
      if (!component || !component->live_ || std::exchange(component->started_, true)) continue;
      Enlist(*component);
      Guard("start_catch", [&] { component->Start(); });
    }
  }
}

void Lifecycle::Update() {
  std::erase_if(updaters_, [](const Ref<Component>& ref) {
    Component* component = ref.Get();
    if (component == nullptr) return true;
    // The base `Update` and `LateUpdate` clear these flags, so a component that overrides neither
    // leaves the list after its first frame. `listed_` must follow, or `Enlist` could not add it
    // again.
    component->listed_ = component->live_ && (component->updates_ || component->lateUpdates_);
    return !component->listed_;
  });
  // Indexed with a fixed count, because a callback may append to the list and move its storage.
  for (std::size_t i = 0, count = updaters_.size(); i < count; ++i) {
    Component& component = *updaters_[i];
    if (component.live_ && component.updates_) Guard("update_catch", [&] { component.Update(); });
  }
}

void Lifecycle::LateUpdate() {
  for (std::size_t i = 0, count = updaters_.size(); i < count; ++i) {
    Component& component = *updaters_[i];
    if (component.live_ && component.lateUpdates_) {
      Guard("late_update_catch", [&] { component.LateUpdate(); });
    }
  }
}

void Lifecycle::Pause(Node& root, bool paused) {
  for (const Ref<Component>& component : root.GetAll<Component>()) {
    if (component->live_) Guard("pause_catch", [&] { component->OnPause(paused); });
  }
}

void Lifecycle::Retire(Component& component) {
  // A component can be doomed both by itself and with its node; the flag lets it through once. It
  // also makes `Refresh` see it as absent, so `OnDisable` comes before `OnDestroy`.
  if (std::exchange(component.destroyed_, true)) return;
  Refresh(component);
  if (component.awoken_) Guard("destroy_catch", [&] { component.OnDestroy(); });
  component.StopAllRoutines();
}

void Lifecycle::Reap(Scheduler& scheduler) {
  while (!doomedNodes_.empty() || !doomedComponents_.empty()) {
    const auto nodes = std::exchange(doomedNodes_, {});
    const auto components = std::exchange(doomedComponents_, {});

    for (const Ref<Component>& component : components) {
      if (component) Retire(*component);
    }
    for (const Ref<Node>& node : nodes) {
      if (!node) continue;
      for (const Ref<Component>& component : node->GetAll<Component>(true)) Retire(*component);
    }
    scheduler.Sweep();

    for (const Ref<Component>& ref : components) {
      const Component* component = ref.Get();
      if (component == nullptr) continue;
      std::erase_if(component->node_->components_,
                    [component](const auto& held) { return held.get() == component; });
    }
    for (const Ref<Node>& node : nodes) {
      if (node) node->Detach();
    }
  }
}

}  // namespace wrigglet
