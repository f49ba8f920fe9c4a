/*
 * Keeps the object tree: each object owns its children and components, while parent_ is a plain
 * pointer back up. Whether an object is active is cached in activeInHierarchy_ and recomputed
 * downwards by refreshActive after a change of the active flag or the parent. That pass is also
 * what wakes, enables or disables components through the scene. Callbacks may change the lists
 * during a walk, so such loops go by index.
 */
#include "engine/core/game_object.hpp"

#include <algorithm>

#include "engine/core/scene.hpp"

namespace engine {

GameObject::GameObject(Scene& scene, std::string name) : scene_(&scene), name_(std::move(name)), transform_(this) {}

// Children go first so that a child never outlives the parent pointer it holds.
GameObject::~GameObject() {
  children_.clear();
  components_.clear();
  componentsChanged();
}

// On a detached tree only the flag is stored; no component is woken until the tree is attached and
// refreshed.
void GameObject::setActive(bool active) {
  if (activeSelf_ == active) return;
  activeSelf_ = active;
  if (!isAttached()) return;
  refreshActive(parent_ ? parent_->activeInHierarchy_ : true);
}

// An object is active when its parent is, its own flag is set and it is not queued for
// destruction. For example, switching on a child under an inactive parent leaves now false, and
// nothing is called.
void GameObject::refreshActive(bool parentActive) {
  const bool now = parentActive && activeSelf_ && !destroyQueued_;
  if (now != activeInHierarchy_) {
    activeInHierarchy_ = now;
    // Components may add components while they wake; walk by index.
    for (size_t i = 0; i < components_.size(); ++i) {
      Component* c = components_[i].get();
      if (c->destroyed_) continue;
      if (now) {
        if (!c->awoken_) {
          scene_->wake(c);
        } else {
          scene_->enable(c);
        }
      } else {
        scene_->disable(c);
        scene_->stopRoutines(c, {}, 0, true);
      }
      if (activeInHierarchy_ != now) return;  // a callback switched us again; that call finished the job
    }
  }
  // Children are visited even when this object did not change; each compares its own state, so
  // unchanged ones get no callbacks.
  for (size_t i = 0; i < children_.size(); ++i) children_[i]->refreshActive(activeInHierarchy_);
}

void GameObject::setParent(GameObject* newParent, bool worldPositionStays) {
  // Refuses the current parent, the object itself and its own descendants, which would close the
  // tree into a loop.
  if (newParent == parent_ || newParent == this || (newParent && newParent->isChildOf(this))) return;
  // World values depend on the ancestors, so they are read before the object leaves its old
  // parent.
  Vec2 worldPos = transform_.position();
  float worldRot = transform_.rotation();
  Vec2 worldScale = transform_.lossyScale();
  std::unique_ptr<GameObject> self = scene_->takeFromParent(this);
  if (!self) return;
  parent_ = newParent;
  ++s_parentChanges;
  if (newParent) {
    newParent->children_.push_back(std::move(self));
  } else {
    // isAttached looks for this mark on the topmost object.
    attachedRoot_ = true;
    scene_->roots_.push_back(std::move(self));
  }
  if (worldPositionStays) {
    transform_.setPosition(worldPos);
    transform_.setRotation(worldRot);
    // The local scale is the world scale divided by the parent's: 2 under a parent of 4 becomes
    // 0.5. On an axis where the parent's scale is 0 the world value is used as it is, avoiding the
    // division.
    Vec2 parentScale = newParent ? newParent->transform_.lossyScale() : Vec2{1, 1};
    transform_.setLocalScale({parentScale.x != 0 ? worldScale.x / parentScale.x : worldScale.x,
                              parentScale.y != 0 ? worldScale.y / parentScale.y : worldScale.y});
  }
  // Runs last, so callbacks see the new parent and the final transform.
  refreshActive(newParent ? newParent->activeInHierarchy_ : true);
}

bool GameObject::isAttached() const {
  const GameObject* top = this;
  while (top->parent_) top = top->parent_;
  return top->attachedRoot_;
}

int GameObject::siblingIndex() const {
  const auto& list = parent_ ? parent_->children_ : scene_->roots_;
  for (size_t i = 0; i < list.size(); ++i)
    if (list[i].get() == this) return static_cast<int>(i);
  return -1;
}

// The index is clamped and means the position after the move: in A, B, C, D, moving A to 2 gives
// B, C, A, D. An object missing from its list is left alone.
void GameObject::setSiblingIndex(int index) {
  auto& list = parent_ ? parent_->children_ : scene_->roots_;
  int current = siblingIndex();
  if (current < 0) return;
  int target = std::clamp(index, 0, static_cast<int>(list.size()) - 1);
  if (target == current) return;
  auto self = std::move(list[current]);
  list.erase(list.begin() + current);
  list.insert(list.begin() + target, std::move(self));
}

// Strict: an object is not its own child.
bool GameObject::isChildOf(const GameObject* ancestor) const {
  for (const GameObject* p = parent_; p; p = p->parent_)
    if (p == ancestor) return true;
  return false;
}

GameObject* GameObject::findChild(std::string_view name) const {
  for (auto& c : children_)
    if (c->name_ == name) return c.get();
  return nullptr;
}

// Walks down one name at a time, starting with the children, not this object's own name. Empty
// parts are skipped, so "a//b" equals "a/b", and an empty path returns this object. A missing part
// ends the walk with null.
GameObject* GameObject::find(std::string_view path) const {
  const GameObject* at = this;
  size_t start = 0;
  while (at && start < path.size()) {
    size_t end = path.find('/', start);
    if (end == std::string_view::npos) end = path.size();
    std::string_view part = path.substr(start, end - start);
    if (!part.empty()) at = at->findChild(part);
    start = end + 1;
  }
  return const_cast<GameObject*>(at);
}

// Depth first: a match deep under the first child wins over the second child itself.
GameObject* GameObject::findDeep(std::string_view name) const {
  for (auto& c : children_) {
    if (c->name_ == name) return c.get();
    if (auto* found = c->findDeep(name)) return found;
  }
  return nullptr;
}

std::string GameObject::path() const { return parent_ ? parent_->path() + "/" + name_ : name_; }

// The owner is set before waking because the component reaches its scene through it. On an
// inactive object the component stays unwoken until refreshActive turns the object on.
Component* GameObject::addComponent(std::unique_ptr<Component> component) {
  Component* c = component.get();
  c->gameObject_ = this;
  components_.push_back(std::move(component));
  componentsChanged();
  if (activeInHierarchy_) scene_->wake(c);
  return c;
}

void GameObject::sendMessage(std::string_view name, const std::any& arg) {
  if (!activeInHierarchy_) return;
  Ref<GameObject> self(this);
  for (size_t i = 0; i < components_.size() && self; ++i) {
    Component* c = components_[i].get();
    if (!c->destroyed_) c->receiveMessage(name, arg);
  }
}

// The object's own components hear the message before its children. An inactive child cuts off
// everything below it.
void GameObject::broadcastMessage(std::string_view name, const std::any& arg) {
  if (!activeInHierarchy_) return;
  sendMessage(name, arg);
  for (size_t i = 0; i < children_.size(); ++i) children_[i]->broadcastMessage(name, arg);
}

}  // namespace engine
