// A place in a scene. It has a transform, children and components, and can be shown or hidden.
#pragma once

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/base/math.h"
#include "engine/base/ref.h"
#include "engine/world/component.h"

namespace wrigglet {

class Node final : public Object {
 public:
  explicit Node(std::string name = {}) : name(std::move(name)) {}
  ~Node() override;

  std::string name;

  // The tree. Later siblings are drawn over earlier ones in the interface.

  Node& AddChild(std::string childName = {}, Vec3 localPosition = Vec3{0});
  Node* Parent() const { return parent_; }
  /// The view is spoilt by adding or moving a child; destroying one is safe.
  std::span<const std::unique_ptr<Node>> Children() const { return children_; }
  int ChildCount() const { return static_cast<int>(children_.size()); }
  Node& Child(int index) const { return *children_.at(index); }
  /// The first node of that name below this one, depth first; empty if there is none.
  Ref<Node> Find(std::string_view wanted) const;
  /// Becomes the last child of `parent`, staying where it is in the world unless told otherwise.
  void SetParent(Node& parent, bool keepWorldPlacement = true);
  int SiblingIndex() const;
  /// An index past the end makes it the last.
  void SetSiblingIndex(int index);

  /// Destroys this node and all below it at the end of the frame. Until then they work as before.
  void Destroy();
  void DestroyChildren();
  /// Whether it, or a node above it, goes at the end of this frame.
  bool IsDoomed() const;

  // Showing and hiding.

  void SetActive(bool active);
  void Show() { SetActive(true); }
  void Hide() { SetActive(false); }
  /// The node's own switch.
  bool IsActiveSelf() const { return activeSelf_; }
  /// Whether it and every node above it are switched on.
  bool IsActive() const { return active_; }

  int Layer() const { return layer_; }
  /// Puts this node and all below it on a display layer. New children take their parent's.
  void SetLayer(int layer);

  // Placement, relative to the parent.

  const Transform& Local() const { return local_; }
  Vec3 LocalPosition() const { return local_.position; }
  Quat LocalRotation() const { return local_.rotation; }
  Vec3 LocalScale() const { return local_.scale; }
  /// Pitch, yaw and roll: exactly those last given to `SetLocalEuler`.
  Vec3 LocalEuler() const { return euler_; }
  void SetLocalPosition(Vec3 position) { local_.position = position; }
  void SetLocalRotation(Quat rotation);
  void SetLocalEuler(Vec3 degrees);
  void SetLocalScale(Vec3 scale) { local_.scale = scale; }
  void SetLocalScale(float scale) { local_.scale = Vec3{scale}; }

  // Placement in the world.

  Transform Global() const;
  Vec3 Position() const;
  void SetPosition(Vec3 position);
  /// Turns +z toward a point of the world; nothing if the node stands on it.
  void LookAt(Vec3 point);

  // Components.

  template <class T, class... Args>
  T& Add(Args&&... args) {
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T& added = *component;
    Attach(std::move(component));
    return added;
  }

  std::span<const std::unique_ptr<Component>> Components() const { return components_; }

  /// The first component of this node that is a `T`; empty if there is none.
  template <class T>
  Ref<T> Get() const {
    for (const auto& component : components_) {
      if (T* match = dynamic_cast<T*>(component.get())) return match;
    }
    return nullptr;
  }

  /// Every `T` on this node and below it, depth first.
  template <class T>
  std::vector<Ref<T>> GetAll(bool includeHidden = false) const {
    std::vector<Ref<T>> found;
    ForEachComponent(includeHidden, [&found](Component& component) {
      if (T* match = dynamic_cast<T*>(&component)) found.emplace_back(match);
    });
    return found;
  }

  /// The first `T` on this node or below it; empty if there is none.
  template <class T>
  Ref<T> GetInChildren(bool includeHidden = false) const {
    if (!includeHidden && !active_) return nullptr;
    Ref<T> found = Get<T>();
    for (auto child = children_.begin(); !found && child != children_.end(); ++child) {
      found = (*child)->GetInChildren<T>(includeHidden);
    }
    return found;
  }

 private:
  friend class Lifecycle;

  void Attach(std::unique_ptr<Component> component);
  void ForEachComponent(bool includeHidden, const std::function<void(Component&)>& visit) const;
  void RefreshActive();
  void SpreadActive(std::vector<Component*>& affected);
  std::unique_ptr<Node> Detach();

  Transform local_;
  Vec3 euler_{0};
  Node* parent_ = nullptr;
  std::vector<std::unique_ptr<Node>> children_;
  std::vector<std::unique_ptr<Component>> components_;
  int layer_ = 0;
  bool activeSelf_ = true;
  bool active_ = true;
  bool doomed_ = false;
};

/// A parameter that takes a node, a component for its node, or a handle to either.
class NodeArg {
 public:
  NodeArg(Node& node) : node_(&node) {}
  NodeArg(const Component& component) : node_(&component.GetNode()) {}
  template <class T>
  NodeArg(const Ref<T>& ref) : NodeArg(*ref) {}

  Node& operator*() const { return *node_; }
  Node* operator->() const { return node_; }

 private:
  Node* node_;
};

/// `Show(uiData.topObj, uiData.speedBtn)`: switches on each node, or component's node, in order.
template <class... Nodes>
void Show(Nodes&&... nodes) {
  (NodeArg(nodes)->Show(), ...);
}

template <class... Nodes>
void Hide(Nodes&&... nodes) {
  (NodeArg(nodes)->Hide(), ...);
}

inline void SetShown(NodeArg node, bool shown) { node->SetActive(shown); }

}  // namespace wrigglet
