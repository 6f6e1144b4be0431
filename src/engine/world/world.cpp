/*
 * Sets the order in which a frame's work is done, and in which the world is put together and taken
 * apart. `Step` drives the lifecycle and the scheduler, then carries out a scene load that was
 * asked for earlier. A fatal error is stored when reported and thrown only at the end of a step or
 * a scene load, while caught ones are counted and logged.
 */
#include "engine/world/world.h"

#include <stdexcept>
#include <utility>

#include "engine/base/deferred.h"
#include "engine/base/log.h"
#include "engine/world/lifecycle.h"
#include "engine/world/scheduler.h"

namespace wrigglet {

World::World(std::uint64_t seed, std::function<LocalTime()> wallClock)
    : random(seed),
      wallClock_(std::move(wallClock)),
      lifecycle_(std::make_unique<Lifecycle>()),
      scheduler_(std::make_unique<Scheduler>()),
      root_(std::make_unique<Node>("World")),
      scene_(root_->AddChild("Scene")) {
  // Throwing from here skips `~World`, so `current_` still points to the existing world.
  if (current_ != nullptr) throw std::logic_error("there is a world already");
  current_ = this;
}

// Nodes go first, while the scheduler and the services are still there for them. Services are
// popped from the back to go newest first. `current_` is cleared last, so code that runs during
// the steps before it can still call `Current()`.
World::~World() {
  root_->DestroyChildren();
  lifecycle_->Reap(*scheduler_);
  scheduler_.reset();
  root_.reset();
  while (!services_.empty()) services_.pop_back();
  Job::SettleWorkers();
  current_ = nullptr;
}

void World::Step(float dt) {
  ++frame_;
  unscaledDeltaTime_ = dt;
  // With `timeScale` 0.5, a `dt` of 0.02 adds 0.01 to game time and 0.02 to unscaled time.
  deltaTime_ = dt * timeScale;
  unscaledTime_ += unscaledDeltaTime_;
  time_ += deltaTime_;

  lifecycle_->StartNewcomers();
  Guard("frame_catch", [this] { frameBegan.Raise(); });
  // Called again because `frameBegan` handlers may have made components, which must start before
  // their first `Update`. The third call does the same for `LateUpdate`.
  lifecycle_->StartNewcomers();
  lifecycle_->Update();
  scheduler_->Step();
  lifecycle_->StartNewcomers();
  lifecycle_->LateUpdate();
  scheduler_->Sweep();
  lifecycle_->Reap(*scheduler_);
  AdvanceSceneLoad();
  ThrowIfFatal();
}

void World::SetPaused(bool paused) {
  // Components are told only when the value changes; a repeated call does nothing.
  if (std::exchange(paused_, paused) != paused) Lifecycle::Pause(*root_, paused);
}

void World::LoadScene(int index) {
  // `at` throws on a bad index before anything is destroyed, so the current scene survives the
  // mistake.
  const SceneBuilder& build = scenes_.at(index);
  scene_->Destroy();
  // Reaping now finishes off the old scene before any of the new one is built.
  lifecycle_->Reap(*scheduler_);
  scene_ = root_->AddChild("Scene");
  // `AddChild` appends, so the scene has to be moved back in front of the nodes kept across
  // scenes.
  scene_->SetSiblingIndex(0);
  sceneIndex_ = index;
  Build([&] { build(*scene_); });
  ThrowIfFatal();
}

std::shared_ptr<const SceneLoad> World::LoadSceneAsync(int index) {
  // Scenes are code, so all that remains after the request is to build the new one.
  constexpr float kReadyToBuild = 0.9F;
  // A request made in frame 10 is carried out in frame 11 at the earliest. It replaces one that is
  // still pending, whose progress then stays where it was.
  pendingScene_ = PendingScene{index, frame_ + 1, std::make_shared<SceneLoad>()};
  pendingScene_->load->progress = kReadyToBuild;
  return pendingScene_->load;
}

void World::AdvanceSceneLoad() {
  if (!pendingScene_ || frame_ < pendingScene_->frame) return;
  if (isSceneReady_ && !isSceneReady_(pendingScene_->index)) return;
  // The request is cleared before loading, so one made while the new scene is being built is not
  // lost.
  const PendingScene pending = *std::exchange(pendingScene_, std::nullopt);
  LoadScene(pending.index);
  pending.load->progress = 1;
}

void World::Build(const std::function<void()>& build) { lifecycle_->Hold(build); }

std::size_t World::NewServiceSlot() {
  // The numbering is shared by all worlds: a type keeps its slot for the whole run, while each
  // world fills its own table.
  static std::size_t next = 0;
  return next++;
}

void World::AddService(std::size_t slot, std::shared_ptr<void> service) {
  if (slot >= serviceSlots_.size()) serviceSlots_.resize(slot + 1);
  // The slot is a raw pointer for quick lookup; `services_` owns the object. A service that asks
  // for another in its constructor is added after it, and so is destroyed before it.
  serviceSlots_[slot] = service.get();
  services_.push_back(std::move(service));
}

void World::ThrowIfFatal() {
  if (fatal_) std::rethrow_exception(std::exchange(fatal_, nullptr));
}

void ReportCaught(const std::exception& error, std::string_view tag) {
  ++World::Current().caught_;
  LogWarning("{} ==> {}", error.what(), tag);
}

void ReportFatal(std::exception_ptr error) {
  std::exception_ptr& fatal = World::Current().fatal_;
  // The first error wins; later ones are dropped until it has been thrown.
  if (!fatal) fatal = std::move(error);
}

}  // namespace wrigglet
