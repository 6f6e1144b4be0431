#include "services/stand_in.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include "engine/world/tween.h"
#include "engine/world/world.h"

namespace wrigglet {
namespace {

/// A service takes its time whatever the game's time scale is, and across scene loads.
void AfterUnscaled(Seconds delay, std::function<void()> call) {
  const World& world = World::Current();
  // The tween moves nothing; only its end counts.
  TweenValue(world, 0, 1, delay, [](float) {})
      .IgnoringTimeScale()
      .OnComplete(world, std::move(call));
}

}  // namespace

void ServiceTask::ContinueWith(std::function<void(bool)> continuation) const {
  if (state_->completed) {
    continuation(!state_->faulted);
  } else {
    state_->continuations.push_back(std::move(continuation));
  }
}

void ServiceTask::Complete(bool succeeded) const {
  state_->completed = true;
  state_->faulted = !succeeded;
  // The list is emptied before the calls. A continuation may add another to the same task, which
  // then runs at once because `completed` is set.
  for (const auto& continuation : std::exchange(state_->continuations, {})) continuation(succeeded);
}

void StandIn::Behave(Conduct conduct) {
  conduct_ = conduct;
  // Also forgets the conduct of single operations, so set the general one first.
  conductByOperation_.clear();
}

void StandIn::Behave(std::string_view operation, Conduct conduct) {
  conductByOperation_[std::string(operation)] = conduct;
}

std::vector<SentEvent> StandIn::Sent() const {
  std::vector<SentEvent> sent;
  std::ranges::copy_if(World::Current().Service<EventJournal>().Recent(), std::back_inserter(sent),
                       [this](const SentEvent& event) { return event.service == service_; });
  return sent;
}

int StandIn::TimesSent(std::string_view name) const {
  return static_cast<int>(std::ranges::count(Sent(), name, &SentEvent::name));
}

ServiceTask StandIn::Request(std::string_view operation, std::function<bool()> work) {
  const auto special = conductByOperation_.find(operation);
  // Copied now, so a later `Behave` does not touch a request on its way.
  const Conduct conduct = special == conductByOperation_.end() ? conduct_ : special->second;
  ServiceTask task;
  // Such a task stays open, and its continuations are kept but not called.
  if (!conduct.answers) return task;
  AfterUnscaled(Seconds(conduct.delay), [task, conduct, work = std::move(work)] {
    task.Complete(!conduct.fails && (!work || work()));
  });
  return task;
}

bool StandIn::Record(std::string_view name, EventParameters parameters) {
  // Only the general conduct counts here: with just "Fetch" set to fail, its event is still
  // journalled.
  if (conduct_.fails || !conduct_.answers) return false;
  World::Current().Service<EventJournal>().Record(
      {.service = service_, .name = std::string(name), .parameters = std::move(parameters)});
  return true;
}

}  // namespace wrigglet
