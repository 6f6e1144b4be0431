/*
 * Passes requests on to the lifecycle or scheduler of the current world, naming this component as
 * the owner that the work is tied to.
 */
#include "engine/world/component.h"

#include <utility>

#include "engine/world/lifecycle.h"
#include "engine/world/scheduler.h"
#include "engine/world/world.h"

namespace wrigglet {

void Component::SetEnabled(bool enabled) {
  enabled_ = enabled;
  // Without a node there is nothing to refresh yet. The flag is kept, and `Node::Attach` refreshes
  // the component once it has set `node_`.
  if (node_ != nullptr) World::Current().GetLifecycle().Refresh(*this);
}

void Component::Destroy() { World::Current().GetLifecycle().Doom(*this); }

Task Component::StartRoutine(Routine routine, std::string_view tag) {
  return World::Current().GetScheduler().StartRoutine(*this, std::move(routine), tag);
}

Task Component::After(Seconds delay, std::function<void()> call) {
  return World::Current().GetScheduler().AddCall(this, delay, std::nullopt, std::move(call));
}

Task Component::Every(Seconds delay, Seconds interval, std::function<void()> call) {
  return World::Current().GetScheduler().AddCall(this, delay, interval, std::move(call));
}

void Component::CancelCalls() { World::Current().GetScheduler().CancelCalls(this); }

}  // namespace wrigglet
