#pragma once
// The scene: root objects, the lists the frame walks (start, update, routines, invokes) and the
// destroy queue. The application calls the phase functions in frame order.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"

namespace engine {

class Scene {
 public:
  Scene();
  ~Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  // The scene game code works in (the application's). Tests may set their own.
  static Scene& current();
  static Scene* currentOrNull();
  static void setCurrent(Scene* scene);

  // A new active object, attached at once (under parent, or as a root).
  GameObject* createObject(std::string name, GameObject* parent = nullptr);
  // Objects built before they join the scene (prefab trees): no lifecycle runs until attach.
  std::unique_ptr<GameObject> createDetached(std::string name);
  // Attaches a built tree and wakes every object in it (awake, onEnable) before any starts.
  GameObject* attach(std::unique_ptr<GameObject> tree, GameObject* parent);

  // Deferred to the end of the frame; children go with their parent.
  void destroy(GameObject* object);
  void destroy(GameObject* object, float delay);
  void destroy(Component* component);
  // Right now, with the callbacks. Only for tear-down outside a frame's update.
  void destroyImmediate(GameObject* object);
  void keepAcrossScenes(GameObject* object);
  // Scene change: every root not kept across scenes is destroyed now.
  void clear(bool keepPersistent = true);

  size_t rootCount() const { return roots_.size(); }
  GameObject* root(size_t index) const { return index < roots_.size() ? roots_[index].get() : nullptr; }
  // An active object by name, or by slash path from a root when the name has a "/".
  GameObject* find(std::string_view nameOrPath) const;
  // Any object (active or not) by slash path from a root.
  GameObject* findPath(std::string_view path) const;
  GameObject* findWithTag(std::string_view tag) const;
  std::vector<GameObject*> findAllWithTag(std::string_view tag) const;

  template <class T>
  std::vector<T*> findObjectsOfType(bool includeInactive = false) const {
    std::vector<T*> out;
    for (Component* c : live_) {
      if (!c || c->destroyed_) continue;
      if (!includeInactive && !c->gameObject()->activeInHierarchy()) continue;
      if (auto* t = dynamic_cast<T*>(c)) out.push_back(t);
    }
    return out;
  }
  template <class T>
  T* findObjectOfType() const {
    for (Component* c : live_)
      if (c && !c->destroyed_ && c->gameObject()->activeInHierarchy())
        if (auto* t = dynamic_cast<T*>(c)) return t;
    return nullptr;
  }

  // Frame phases, in the order the application calls them.
  void runStarts();
  void fixedUpdate();
  void update();
  void runInvokesAndRoutines();
  void lateUpdate();
  void processDestroyQueue();

  size_t liveComponentCount() const { return live_.size() - freeLiveSlots_; }
  size_t routineCount() const;

 private:
  friend class Component;
  friend class GameObject;

  struct RoutineEntry;
  struct InvokeEntry;
  struct DelayedDestroy;

  void wake(Component* component);
  void enable(Component* component);
  void disable(Component* component);
  void destroyNow(GameObject* object);
  void destroyComponentNow(Component* component);
  void tearDown(GameObject* object);
  void forget(Component* component);
  void removeFromParent(GameObject* object);
  std::unique_ptr<GameObject> takeFromParent(GameObject* object);

  RoutineHandle startRoutine(Component* owner, std::string name, Routine routine);
  void stopRoutines(const Component* owner, std::string_view name, uint32_t id, bool all);
  void compactRoutines();
  void addInvoke(Component* owner, std::string_view method, float delay, float rate, bool repeating);
  void cancelInvokes(const Component* owner, std::string_view method, bool all);
  bool hasInvoke(const Component* owner, std::string_view method, bool any) const;

  std::vector<std::unique_ptr<GameObject>> roots_;
  std::vector<Component*> live_;  // awake components in wake order; null where destroyed
  size_t freeLiveSlots_ = 0;
  std::vector<Ref<Component>> pendingStart_;
  std::vector<ObjectId> destroyQueue_;
  std::vector<std::unique_ptr<RoutineEntry>> routines_;
  std::vector<InvokeEntry> invokes_;
  std::vector<DelayedDestroy> delayedDestroys_;
  uint32_t nextRoutineId_ = 1;
  // Objects are being destroyed now (the queue, a scene change): some may be marked as going.
  int destroying_ = 0;
  bool tickingRoutines_ = false;
  int updating_ = 0;
};

// Shorthands game code reads naturally.
GameObject* createGameObject(std::string name, GameObject* parent = nullptr);
void destroy(GameObject* object);
void destroy(GameObject* object, float delay);
void destroy(Component* component);

}  // namespace engine
