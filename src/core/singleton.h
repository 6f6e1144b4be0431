// Bases for the components of which a world has one, reached from anywhere as `T::Instance()`.
#pragma once

#include <mutex>
#include <string>
#include <typeinfo>

#include "engine/base/log.h"
#include "engine/base/type_name.h"
#include "engine/world/component.h"
#include "engine/world/world.h"

namespace wrigglet {

/// The first `T` to awake is the instance until it is destroyed. If there is none, `Instance` looks
/// for an active one, and failing that makes one in the current scene.
template <class T>
class GenericSingletonClass : public Component {
 public:
  static T& Instance() {
    T* instance = Registered().Get();
    return instance != nullptr ? *instance : FindOrCreate();
  }

 protected:
  void Awake() override {
    if (!Registered()) Registered() = static_cast<T*>(this);
  }

 private:
  struct Slot {
    Ref<T> instance;
  };

  static Ref<T>& Registered() { return World::Current().Service<Slot>().instance; }

  static T& FindOrCreate() {
    World& world = World::Current();
    Ref<T> instance = world.Root().GetInChildren<T>();
    if (!instance) {
      const std::string name = TypeName(typeid(T));
      instance = world.Scene().AddChild(name.substr(name.rfind(':') + 1)).template Add<T>();
    }
    Registered() = instance;
    return *instance;
  }
};

/// A stricter kind: one that `Instance` makes outlives its scene, duplicates are reported, and once
/// a `T` has been destroyed the game is taken to be quitting, so that none is made again.
template <class T>
class Singleton : public Component {
 public:
  /// Null while quitting.
  static T* Instance() {
    Slot& slot = World::Current().Service<Slot>();
    if (slot.applicationIsQuitting) {
      LogWarning(
          "[Singleton] Instance '{}' already destroyed on application quit. Won't create again - "
          "returning null.",
          TypeName(typeid(T)));
      return nullptr;
    }
    const std::scoped_lock lock(slot.lock);
    if (!slot.instance) slot.instance = FindOrCreate();
    return slot.instance.Get();
  }

  static bool IsDestroy() { return World::Current().Service<Slot>().applicationIsQuitting; }

 protected:
  void OnDestroy() override { World::Current().Service<Slot>().applicationIsQuitting = true; }

 private:
  struct Slot {
    Ref<T> instance;
    /// Recursive, because a `T` may ask for the instance as it awakes.
    std::recursive_mutex lock;
    bool applicationIsQuitting = false;
  };

  static Ref<T> FindOrCreate() {
    const auto placed = World::Current().Root().GetAll<T>();
    if (placed.empty()) return Create();
    if (placed.size() > 1) {
      LogError(
          "[Singleton] Something went really wrong  - there should never be more than 1 singleton! "
          "Reopenning the scene might fix it.");
    } else {
      LogInfo("[Singleton] Using instance already created: {}", placed.front()->GetNode().name);
    }
    return placed.front();
  }

  static T& Create() {
    const std::string type = TypeName(typeid(T));
    Node& node = World::Current().Scene().AddChild("~" + type);
    World::Current().KeepAcrossScenes(node);
    LogInfo(
        "[Singleton] An instance of {} is needed in the scene, so '{} (Node)' was created to "
        "survive scene loads.",
        type, node.name);
    return node.Add<T>();
  }
};

}  // namespace wrigglet
