// Everything that exists while the game runs. It needs no window: a frame is one `Step`. There is
// one world at a time, and a new one starts from nothing, singletons and services included.
#pragma once

#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/base/random.h"
#include "engine/base/time.h"
#include "engine/world/event.h"
#include "engine/world/guard.h"
#include "engine/world/node.h"

namespace wrigglet {

class Lifecycle;
class Scheduler;

/// Builds a scene's nodes under `root`.
using SceneBuilder = std::function<void(Node& root)>;

/// A scene that is on its way.
struct SceneLoad {
  /// From 0 to 1, which it reaches when the scene has replaced the old one.
  float progress = 0;
};

class World final : public Object {
 public:
  World(std::uint64_t seed, std::function<LocalTime()> wallClock);
  ~World() override;

  static World& Current() {
    if (current_ == nullptr) ThrowDeadHandle(typeid(World));
    return *current_;
  }

  /// One frame of `dt` seconds: `Start` of new components, `frameBegan`, `Update`, tweens, delayed
  /// calls, routines, `LateUpdate`, and last the destroying. Throws only for a broken asset.
  void Step(float dt);

  /// Raised early in each step; input is delivered here.
  Event<> frameBegan;

  /// Tells the live components that the application was minimised or restored.
  void SetPaused(bool paused);
  bool IsPaused() const { return paused_; }

  /// The size in pixels of the area that the game is shown in. Screen points start at its bottom
  /// left.
  Vec2 screen{540, 960};

  // Time, in seconds.

  float timeScale = 1;
  double Time() const { return time_; }
  double UnscaledTime() const { return unscaledTime_; }
  float DeltaTime() const { return deltaTime_; }
  float UnscaledDeltaTime() const { return unscaledDeltaTime_; }
  std::int64_t Frame() const { return frame_; }
  LocalTime Now() const { return wallClock_(); }

  Random random;

  // Scenes.

  /// The top of the tree: the current scene, and the nodes that are kept across scenes.
  Node& Root() const { return *root_; }
  /// The root of the current scene; an empty one before any is loaded.
  Node& Scene() const { return *scene_; }
  /// Scenes are numbered from 0 in the order they are added.
  void AddScene(SceneBuilder build) { scenes_.push_back(std::move(build)); }
  /// The number of the current scene; -1 before any is loaded.
  int SceneIndex() const { return sceneIndex_; }
  /// Replaces the current scene at once. Only between steps.
  void LoadScene(int index);
  /// Replaces the current scene at the end of the next step, so its progress can be shown first.
  std::shared_ptr<const SceneLoad> LoadSceneAsync(int index);
  /// Such a replacement also waits until `isReady` says yes for the scene's number: a window can
  /// keep its loading screen up while the new scene's first screen is made in the background.
  void HoldSceneLoads(std::function<bool(int index)> isReady) {
    isSceneReady_ = std::move(isReady);
  }
  void KeepAcrossScenes(Node& node) { node.SetParent(*root_); }

  /// Runs `build`; the components it adds get their `Awake` and `OnEnable` only when it is done.
  void Build(const std::function<void()>& build);

  /// The world's one `T`, made on first use. Services outlive every node, and go in the reverse of
  /// the order in which they were made.
  template <class T>
  T& Service() {
    static const std::size_t slot = NewServiceSlot();
    if (slot >= serviceSlots_.size() || serviceSlots_[slot] == nullptr) {
      AddService(slot, std::make_shared<T>());
    }
    return *static_cast<T*>(serviceSlots_[slot]);
  }

  /// The exceptions that have ended a step since this world was made.
  int CaughtCount() const { return caught_; }

  // For the engine's own use.
  Lifecycle& GetLifecycle() const { return *lifecycle_; }
  Scheduler& GetScheduler() const { return *scheduler_; }

 private:
  friend void ReportCaught(const std::exception& error, std::string_view tag);
  friend void ReportFatal(std::exception_ptr error);

  struct PendingScene {
    int index;
    std::int64_t frame;
    std::shared_ptr<SceneLoad> load;
  };

  static std::size_t NewServiceSlot();
  void AddService(std::size_t slot, std::shared_ptr<void> service);
  void AdvanceSceneLoad();
  void ThrowIfFatal();

  static inline World* current_ = nullptr;

  std::function<LocalTime()> wallClock_;
  std::vector<void*> serviceSlots_;
  std::vector<std::shared_ptr<void>> services_;
  std::unique_ptr<Lifecycle> lifecycle_;
  std::unique_ptr<Scheduler> scheduler_;
  std::unique_ptr<Node> root_;
  Ref<Node> scene_;
  std::vector<SceneBuilder> scenes_;
  int sceneIndex_ = -1;
  std::optional<PendingScene> pendingScene_;
  std::function<bool(int)> isSceneReady_;
  double time_ = 0;
  double unscaledTime_ = 0;
  float deltaTime_ = 0;
  float unscaledDeltaTime_ = 0;
  std::int64_t frame_ = 0;
  bool paused_ = false;
  int caught_ = 0;
  std::exception_ptr fatal_;
};

/// Seconds of game time in this frame.
inline float DeltaTime() { return World::Current().DeltaTime(); }
/// Seconds of game time since launch.
inline double GameTime() { return World::Current().Time(); }
/// The generator behind every draw of the game.
inline Random& Rng() { return World::Current().random; }

}  // namespace wrigglet
