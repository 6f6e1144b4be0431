/*
 * Keeps the tree of nodes, their placement and their visibility. A parent owns its children
 * through `children_`, while `parent_` only points back, so a move takes the pointer out with
 * `Detach` and puts it in elsewhere. `active_` caches whether the node and all above it are
 * switched on; changes to a switch or a parent go through `RefreshActive`, which updates the cache
 * below and then tells the lifecycle. `Destroy` only queues the node for the lifecycle.
 */
#include "engine/world/node.h"

#include <algorithm>
#include <stdexcept>

#include "engine/world/lifecycle.h"
#include "engine/world/world.h"

namespace wrigglet {

Node::~Node() = default;

Node& Node::AddChild(std::string childName, Vec3 localPosition) {
  Node& child = *children_.emplace_back(std::make_unique<Node>(std::move(childName)));
  child.parent_ = this;
  child.active_ = active_;
  child.layer_ = layer_;
  child.local_.position = localPosition;
  return child;
}

Ref<Node> Node::Find(std::string_view wanted) const {
  for (const auto& child : children_) {
    if (child->name == wanted) return *child;
    if (const Ref<Node> found = child->Find(wanted)) return found;
  }
  return nullptr;
}

void Node::SetParent(Node& parent, bool keepWorldPlacement) {
  // Walks up from the new parent. Meeting this node there would mean a cycle, and the check comes
  // before anything is changed.
  for (const Node* above = &parent; above != nullptr; above = above->parent_) {
    if (above == this) throw std::logic_error("node '" + name + "' cannot go below itself");
  }
  if (keepWorldPlacement) {
    // Both placements are read while the old parent is still set, since `Global` follows
    // `parent_`.
    const Transform placed = Global();
    const Transform frame = parent.Global();
    local_.position = frame.Unapply(placed.position);
    local_.scale = Transform{.scale = frame.scale}.Unapply(placed.scale);
    SetLocalRotation(glm::conjugate(frame.rotation) * placed.rotation);
  }
  // `Detach` looks in the old parent's list, so `parent_` may change only after it.
  parent.children_.push_back(Detach());
  parent_ = &parent;
  RefreshActive();
}

int Node::SiblingIndex() const {
  const auto& siblings = parent_->children_;
  return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<Node>::get) -
                          siblings.begin());
}

void Node::SetSiblingIndex(int index) {
  auto self = Detach();
  auto& siblings = parent_->children_;
  // The index counts without the node itself. With A, B, C, moving A to 1 leaves B, C and gives B,
  // A, C; an index of 9 is clamped to 2, the end.
  siblings.insert(siblings.begin() + std::clamp(index, 0, parent_->ChildCount()), std::move(self));
}

// Hands ownership to the caller and leaves `parent_` as it was. Dropping the result destroys the
// node with its whole subtree, which is how `Reap` frees it.
std::unique_ptr<Node> Node::Detach() {
  const auto place = parent_->children_.begin() + SiblingIndex();
  auto self = std::move(*place);
  parent_->children_.erase(place);
  return self;
}

void Node::Destroy() {
  if (!std::exchange(doomed_, true)) World::Current().GetLifecycle().Doom(*this);
}

void Node::DestroyChildren() {
  for (const auto& child : children_) child->Destroy();
}

bool Node::IsDoomed() const { return doomed_ || (parent_ != nullptr && parent_->IsDoomed()); }

void Node::SetActive(bool active) {
  if (std::exchange(activeSelf_, active) != active) RefreshActive();
}

// The whole subtree takes its new state before any component hears of it.
void Node::RefreshActive() {
  std::vector<Component*> affected;
  SpreadActive(affected);
  for (Component* component : affected) World::Current().GetLifecycle().Refresh(*component);
}

void Node::SpreadActive(std::vector<Component*>& affected) {
  const bool active = activeSelf_ && (parent_ == nullptr || parent_->active_);
  // If this node's state stays the same, nothing below can change either. A child that is switched
  // off itself thus stops the spread when its parent is shown.
  if (std::exchange(active_, active) == active) return;
  for (const auto& component : components_) {
    // Hiding ends the routines here for good; showing the node again does not resume them.
    if (!active) component->StopAllRoutines();
    affected.push_back(component.get());
  }
  for (const auto& child : children_) child->SpreadActive(affected);
}

void Node::SetLayer(int layer) {
  layer_ = layer;
  for (const auto& child : children_) child->SetLayer(layer);
}

void Node::SetLocalRotation(Quat rotation) {
  local_.rotation = rotation;
  euler_ = ToEuler(rotation);
}

void Node::SetLocalEuler(Vec3 degrees) {
  local_.rotation = FromEuler(degrees);
  // Keeps the angles as given instead of deriving them from the rotation: a yaw of 370 reads back
  // as 370.
  euler_ = degrees;
}

// The world's root is never moved, so the walks upward stop below it.
Transform Node::Global() const {
  return parent_ != nullptr && parent_->parent_ != nullptr ? parent_->Global() * local_ : local_;
}

Vec3 Node::Position() const {
  Vec3 position = local_.position;
  for (const Node* above = parent_; above != nullptr && above->parent_ != nullptr;
       above = above->parent_) {
    // Carries the point up one parent at a time, without building the full transform that `Global`
    // would.
    position = above->local_.Apply(position);
  }
  return position;
}

void Node::SetPosition(Vec3 position) {
  local_.position = parent_ != nullptr ? parent_->Global().Unapply(position) : position;
}

void Node::LookAt(Vec3 point) {
  constexpr float kSamePlace = 1e-6F;
  const Vec3 direction = point - Position();
  if (glm::length(direction) < kSamePlace) return;
  // The direction is turned into the parent's frame first, because the angles set are local.
  SetLocalEuler(EulerFacing(glm::conjugate(parent_->Global().rotation) * direction));
}

void Node::Attach(std::unique_ptr<Component> component) {
  // Must be set before the refresh, which reads the node's state and may run `Awake` at once.
  component->node_ = this;
  World::Current().GetLifecycle().Refresh(*components_.emplace_back(std::move(component)));
}

void Node::ForEachComponent(bool includeHidden,
                            const std::function<void(Component&)>& visit) const {
  if (!includeHidden && !active_) return;
  for (const auto& component : components_) visit(*component);
  for (const auto& child : children_) child->ForEachComponent(includeHidden, visit);
}

}  // namespace wrigglet
