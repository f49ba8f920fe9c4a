#pragma once
// A scene object: a name, a tag, a layer, an active switch, a transform, components and children.
// Objects own their children; the scene owns the roots. Destroy is deferred to the end of the
// frame, so pointers taken during a frame stay valid until then; keep a Ref<T> across frames.
#include <any>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/object.hpp"
#include "engine/core/transform.hpp"

namespace engine {

class Scene;

class GameObject : public Object {
 public:
  GameObject(Scene& scene, std::string name);
  ~GameObject() override;

  Scene& scene() const { return *scene_; }
  const std::string& name() const { return name_; }
  void setName(std::string name) { name_ = std::move(name); }
  const std::string& tag() const { return tag_; }
  void setTag(std::string tag) { tag_ = std::move(tag); }
  bool compareTag(std::string_view tag) const { return tag_ == tag; }
  int layer() const { return layer_; }
  void setLayer(int layer) { layer_ = layer; }

  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const { return activeInHierarchy_; }
  void setActive(bool active);

  Transform& transform() { return transform_; }
  const Transform& transform() const { return transform_; }

  // Hierarchy. Children are kept in sibling order (UI draws in this order).
  GameObject* parent() const { return parent_; }
  // Moves this object under newParent (null: a root). worldPositionStays keeps the world position.
  void setParent(GameObject* newParent, bool worldPositionStays = true);
  // Moves on each time any object of any scene changes its parent: what is worked out from an
  // object's ancestors may be kept while it stands still.
  static uint64_t parentChanges() { return s_parentChanges; }
  size_t childCount() const { return children_.size(); }
  GameObject* child(size_t index) const { return index < children_.size() ? children_[index].get() : nullptr; }
  int siblingIndex() const;
  void setSiblingIndex(int index);
  void setAsFirstSibling() { setSiblingIndex(0); }
  void setAsLastSibling() { setSiblingIndex(static_cast<int>(1u << 30)); }
  bool isChildOf(const GameObject* ancestor) const;
  // A direct child by name (active or not).
  GameObject* findChild(std::string_view name) const;
  // A descendant by slash path "a/b/c" (active or not); "" is this object.
  GameObject* find(std::string_view path) const;
  // Depth-first search of the descendants by name (active or not).
  GameObject* findDeep(std::string_view name) const;
  // "Root/Child/Leaf" from the scene root.
  std::string path() const;

  // Components.
  template <class T, class... Args>
  T* addComponent(Args&&... args) {
    return static_cast<T*>(addComponent(std::make_unique<T>(std::forward<Args>(args)...)));
  }
  Component* addComponent(std::unique_ptr<Component> component);
  size_t componentCount() const { return components_.size(); }
  Component* componentAt(size_t index) const { return components_[index].get(); }

  // The answer for a kind is kept until the object's components change: screens ask the same
  // objects for the same kinds every frame, and each search casts every component.
  template <class T>
  T* getComponent() const {
    const void* kind = &kindTag<T>;
    for (const Found& f : found_)
      if (f.kind == kind) return static_cast<T*>(f.component);
    T* hit = nullptr;
    for (auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyed_) {
        hit = t;
        break;
      }
    found_.push_back({kind, hit});
    return hit;
  }
  template <class T>
  std::vector<T*> getComponents() const {
    std::vector<T*> out;
    for (auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyed_) out.push_back(t);
    return out;
  }
  template <class T>
  T* getComponentInChildren(bool includeInactive = false) const {
    if (!includeInactive && !activeInHierarchy_) return nullptr;
    if (auto* t = getComponent<T>()) return t;
    for (auto& ch : children_)
      if (auto* t = ch->getComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> getComponentsInChildren(bool includeInactive = false) const {
    std::vector<T*> out;
    collectInChildren(out, includeInactive);
    return out;
  }
  template <class T>
  T* getComponentInParent() const {
    for (const GameObject* o = this; o; o = o->parent_)
      if (auto* t = o->getComponent<T>()) return t;
    return nullptr;
  }

  // Named messages: to this object's components, or to this object and every active object below.
  // Inactive objects receive nothing; nobody needs to handle a message.
  void sendMessage(std::string_view name, const std::any& arg = {});
  void broadcastMessage(std::string_view name, const std::any& arg = {});

  bool isDestroyQueued() const { return destroyQueued_; }
  // This object or one above it is going: what it hears now (a contact ending) is its own end.
  bool isGoingWithParents() const {
    for (const GameObject* o = this; o; o = o->parent_)
      if (o->destroyQueued_) return true;
    return false;
  }
  bool keptAcrossScenes() const { return keepAcrossScenes_; }

 private:
  static inline uint64_t s_parentChanges = 0;
  template <class T>
  static inline const char kindTag = 0;  // one address per kind of component asked for
  struct Found {
    const void* kind;
    void* component;  // the T* found, or null
  };
  // The components changed (one added, one destroyed): what was found may be wrong now.
  void componentsChanged() { found_.clear(); }
  friend class Scene;
  friend class Component;

  template <class T>
  void collectInChildren(std::vector<T*>& out, bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy_) return;
    for (auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyed_) out.push_back(t);
    for (auto& ch : children_) ch->collectInChildren(out, includeInactive);
  }
  void refreshActive(bool parentActive);
  bool isAttached() const;

  Scene* scene_;
  std::string name_;
  std::string tag_ = "Untagged";
  int layer_ = 0;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = false;  // false until attached to the scene
  bool destroyQueued_ = false;
  bool keepAcrossScenes_ = false;
  bool attachedRoot_ = false;  // a root of the scene (its tree takes part in the frame)
  Transform transform_;
  GameObject* parent_ = nullptr;
  std::vector<std::unique_ptr<GameObject>> children_;
  std::vector<std::unique_ptr<Component>> components_;
  mutable std::vector<Found> found_;
};

}  // namespace engine
