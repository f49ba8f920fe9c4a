/*
 * Owns the object tree through its roots and drives its components: waking, starting, per-frame
 * steps, timed calls, routines and destruction. Callbacks may create or destroy objects at nearly
 * any point, so the lists are walked by index, swapped out first or marked and compacted later.
 * Deferred work names objects by id and resolves it when due, which lets an object vanish in
 * between. Ordinary destroys wait in a queue until processDestroyQueue(), while destroyImmediate()
 * and clear() tear down at once.
 */
#include "engine/core/scene.hpp"

#include <algorithm>

#include "engine/core/log.hpp"
#include "engine/core/time.hpp"

namespace engine {

// Held by pointer, so its address stays valid when a routine starts another and the list grows. A
// stopped entry is skipped and erased later; a running one has its coroutine on the stack and must
// not be freed.
struct Scene::RoutineEntry {
  uint32_t id;
  ObjectId owner;
  std::string name;
  Routine routine;
  bool stopped = false;
  bool running = false;
};

// A cancelled entry stays in the list until runInvokesAndRoutines() erases it.
struct Scene::InvokeEntry {
  ObjectId owner;
  std::string method;
  double due;
  float rate;
  bool repeating;
  bool cancelled = false;
};

struct Scene::DelayedDestroy {
  ObjectId object;
  double due;
};

namespace {
Scene* g_current = nullptr;
}

Scene::Scene() {
  // The first scene becomes current; a later one has to be chosen with setCurrent().
  if (!g_current) g_current = this;
}

Scene::~Scene() {
  // Cleared before g_current is reset, so that onDisable and onDestroy can still reach this scene
  // when it is the current one.
  clear(false);
  if (g_current == this) g_current = nullptr;
}

// Needs a current scene; use currentOrNull() where there may be none.
Scene& Scene::current() { return *g_current; }
Scene* Scene::currentOrNull() { return g_current; }
void Scene::setCurrent(Scene* scene) { g_current = scene; }

GameObject* Scene::createObject(std::string name, GameObject* parent) {
  return attach(createDetached(std::move(name)), parent);
}

std::unique_ptr<GameObject> Scene::createDetached(std::string name) {
  return std::make_unique<GameObject>(*this, std::move(name));
}

// Takes ownership of the tree and returns a plain pointer to its top object. Under a parent that
// is itself detached, activation is put off until the whole tree is attached.
GameObject* Scene::attach(std::unique_ptr<GameObject> tree, GameObject* parent) {
  GameObject* object = tree.get();
  object->parent_ = parent;
  if (parent) {
    parent->children_.push_back(std::move(tree));
  } else {
    object->attachedRoot_ = true;
    roots_.push_back(std::move(tree));
  }
  if (!parent || parent->isAttached()) object->refreshActive(parent ? parent->activeInHierarchy_ : true);
  return object;
}

// ---- lifecycle -------------------------------------------------------------------------------

namespace {

// A component runs its per-frame steps once started, until it is destroyed or queued for it:
// an object on its way out (a duplicate singleton, say) must not act in its last frame.
bool takesFrame(const Component* c) {
  return c && c->started() && !c->destroyed() && !c->destroyPending() && c->isActiveAndEnabled();
}

}  // namespace

// Registers the component before awake() runs, so that forget() can find its slot if awake()
// destroys it. The Ref tells afterwards whether it still exists.
void Scene::wake(Component* c) {
  c->awoken_ = true;
  c->sceneIndex_ = live_.size();
  live_.push_back(c);
  pendingStart_.emplace_back(c);
  Ref<Component> alive(c);
  c->awake();
  if (alive && !c->destroyed_ && c->isActiveAndEnabled()) enable(c);
}

void Scene::enable(Component* c) {
  if (c->enableCalled_ || !c->awoken_ || !c->isActiveAndEnabled()) return;
  // Set before the callback so that a nested call does not run onEnable twice. disable() relies on
  // it to pair each onDisable with an earlier onEnable.
  c->enableCalled_ = true;
  c->onEnable();
}

void Scene::disable(Component* c) {
  if (!c->enableCalled_) return;
  c->enableCalled_ = false;
  c->onDisable();
}

void Scene::runStarts() {
  // Components woken during this pass start next frame.
  std::vector<Ref<Component>> batch;
  // Swapping leaves pendingStart_ empty for components woken by start() and for those put back
  // below.
  batch.swap(pendingStart_);
  for (auto& ref : batch) {
    Component* c = ref.get();
    // Queued for destruction: it goes at the end of this frame without having run at all.
    if (!c || c->destroyed_ || c->started_ || c->destroyPending()) continue;
    if (!c->isActiveAndEnabled()) {
      pendingStart_.push_back(ref);  // starts once it is enabled
      continue;
    }
    c->started_ = true;
    c->start();
  }
}

void Scene::fixedUpdate() {
  ++updating_;
  // The count is taken once, so components woken during the pass wait for the next one. Destroyed
  // components leave null slots, which takesFrame() skips without shifting the others.
  const size_t n = live_.size();
  for (size_t i = 0; i < n; ++i) {
    Component* c = live_[i];
    if (takesFrame(c)) c->fixedUpdate();
  }
  --updating_;
}

void Scene::update() {
  ++updating_;
  const size_t n = live_.size();
  for (size_t i = 0; i < n; ++i) {
    Component* c = live_[i];
    // Tested just before each call, so a component disabled by an earlier one in this pass is
    // skipped.
    if (takesFrame(c)) c->update();
  }
  --updating_;
}

void Scene::lateUpdate() {
  ++updating_;
  const size_t n = live_.size();
  for (size_t i = 0; i < n; ++i) {
    Component* c = live_[i];
    if (takesFrame(c)) c->lateUpdate();
  }
  --updating_;
}

// ---- destroy ---------------------------------------------------------------------------------

void Scene::destroy(GameObject* object) {
  // The flag keeps an object from being queued twice.
  if (!object || object->destroyQueued_) return;
  object->destroyQueued_ = true;
  destroyQueue_.push_back(object->objectId());
}

void Scene::destroy(GameObject* object, float delay) {
  if (!object) return;
  if (delay <= 0) return destroy(object);
  // The object is not marked as queued yet and keeps running until then: a delay of 2 at time 10
  // falls due at 12.
  delayedDestroys_.push_back({object->objectId(), Time::time() + delay});
}

void Scene::destroy(Component* component) {
  if (!component || component->destroyQueued_) return;
  component->destroyQueued_ = true;
  destroyQueue_.push_back(component->objectId());
}

void Scene::processDestroyQueue() {
  ++destroying_;
  while (!destroyQueue_.empty()) {
    // Destroys requested by callbacks land in the emptied queue and are handled by the next turn
    // of the loop, within this same call.
    std::vector<ObjectId> batch;
    batch.swap(destroyQueue_);
    for (ObjectId id : batch) {
      Object* o = registry::resolve(id);
      if (auto* go = dynamic_cast<GameObject*>(o)) {
        destroyNow(go);
      } else if (auto* c = dynamic_cast<Component*>(o)) {
        destroyComponentNow(c);
      }
    }
  }
  --destroying_;
  // Compacts once more than 64 slots are free and they exceed a quarter of the list: 70 free of
  // 200 compacts, 70 of 400 does not. Indexes are then rewritten, since forget() finds slots by
  // them.
  if (freeLiveSlots_ > 64 && freeLiveSlots_ * 4 > live_.size()) {
    std::erase(live_, nullptr);
    for (size_t i = 0; i < live_.size(); ++i) live_[i]->sceneIndex_ = i;
    freeLiveSlots_ = 0;
  }
}

void Scene::destroyImmediate(GameObject* object) {
  if (object) destroyNow(object);
}

void Scene::keepAcrossScenes(GameObject* object) {
  while (object->parent_) object = object->parent_;
  // The mark goes on the root because clear() looks at roots alone.
  object->keepAcrossScenes_ = true;
}

void Scene::clear(bool keepPersistent) {
  // Ids are collected first because destroyNow() changes roots_, and a callback may already have
  // destroyed another doomed root.
  std::vector<ObjectId> doomed;
  for (auto& r : roots_)
    if (!keepPersistent || !r->keepAcrossScenes_) doomed.push_back(r->objectId());
  for (ObjectId id : doomed)
    if (auto* go = static_cast<GameObject*>(registry::resolve(id))) destroyNow(go);
  processDestroyQueue();
}

// Cuts a component off from the scene's lists without freeing it. The slot is nulled rather than
// erased, so a pass in progress and the other stored indexes stay right.
void Scene::forget(Component* c) {
  c->destroyed_ = true;
  if (c->gameObject_) c->gameObject_->componentsChanged();
  stopRoutines(c, {}, 0, true);
  cancelInvokes(c, {}, true);
  if (c->awoken_ && c->sceneIndex_ < live_.size() && live_[c->sceneIndex_] == c) {
    live_[c->sceneIndex_] = nullptr;
    ++freeLiveSlots_;
  }
}

// Runs onDestroy on an object's own components before those of its children, and skips it for
// components that were never awake. Memory is not freed here; destroyNow() does that afterwards.
void Scene::tearDown(GameObject* object) {
  object->destroyQueued_ = true;
  for (size_t i = 0; i < object->components_.size(); ++i) {
    Component* c = object->components_[i].get();
    if (c->destroyed_) continue;
    bool wasAwake = c->awoken_;
    forget(c);
    if (wasAwake) c->onDestroy();
  }
  for (size_t i = 0; i < object->children_.size(); ++i) tearDown(object->children_[i].get());
}

void Scene::destroyNow(GameObject* object) {
  ++destroying_;
  // Callbacks in each step may destroy the object themselves, so every later step checks this Ref
  // first.
  Ref<GameObject> alive(object);
  object->destroyQueued_ = true;
  if (object->activeInHierarchy_) object->refreshActive(false);  // onDisable down the tree
  if (alive) tearDown(object);
  if (alive) removeFromParent(object);
  --destroying_;
}

void Scene::destroyComponentNow(Component* c) {
  if (c->destroyed_) return;
  Ref<Component> alive(c);
  disable(c);
  if (!alive || c->destroyed_) return;
  bool wasAwake = c->awoken_;
  forget(c);
  if (wasAwake) c->onDestroy();
  if (!alive) return;
  // Copied out because erasing the list entry frees the component.
  GameObject* owner = c->gameObject_;
  auto& list = owner->components_;
  auto it = std::find_if(list.begin(), list.end(), [c](auto& p) { return p.get() == c; });
  if (it != list.end()) list.erase(it);
  owner->componentsChanged();
}

// Hands ownership to the caller, or null when the object is not in its list. The pointer is moved
// out before the erase, so the object survives it.
std::unique_ptr<GameObject> Scene::takeFromParent(GameObject* object) {
  auto& list = object->parent_ ? object->parent_->children_ : roots_;
  auto it = std::find_if(list.begin(), list.end(), [object](auto& p) { return p.get() == object; });
  if (it == list.end()) return nullptr;
  std::unique_ptr<GameObject> owned = std::move(*it);
  list.erase(it);
  object->attachedRoot_ = false;
  return owned;
}

// Dropping the returned pointer frees the object and its subtree.
void Scene::removeFromParent(GameObject* object) { takeFromParent(object); }

// ---- routines --------------------------------------------------------------------------------

RoutineHandle Scene::startRoutine(Component* owner, std::string name, Routine routine) {
  if (!owner->gameObject()->activeInHierarchy() || owner->destroyed_) {
    log::warning("routine '", name, "' not started: object '", owner->gameObject()->name(), "' is inactive");
    return {};
  }
  auto entry = std::make_unique<RoutineEntry>();
  RoutineEntry* e = entry.get();
  e->id = nextRoutineId_++;
  e->owner = owner->objectId();
  e->name = std::move(name);
  e->routine = std::move(routine);
  routines_.push_back(std::move(entry));
  // Copied before compaction, which may free the entry when the routine finished in its first
  // step.
  RoutineHandle handle{e->id};
  e->running = true;
  bool more = e->routine.begin();
  e->running = false;
  if (!more) e->stopped = true;
  if (e->stopped && !tickingRoutines_) compactRoutines();
  return handle;
}

void Scene::stopRoutines(const Component* owner, std::string_view name, uint32_t id, bool all) {
  bool any = false;
  for (auto& e : routines_) {
    if (e->stopped || e->owner != owner->objectId()) continue;
    // A nonzero id decides alone; the name counts only when the id is 0.
    if (all || (id != 0 && e->id == id) || (id == 0 && !name.empty() && e->name == name)) {
      e->stopped = true;
      any = true;
    }
  }
  // During a tick, erasing would shift the entries under the loop in runInvokesAndRoutines(),
  // which compacts at its end.
  if (any && !tickingRoutines_) compactRoutines();
}

void Scene::compactRoutines() {
  // A routine that stops itself is still on the stack; its frame goes once it has returned.
  std::erase_if(routines_, [](auto& e) { return e->stopped && !e->running; });
}

size_t Scene::routineCount() const {
  return static_cast<size_t>(std::count_if(routines_.begin(), routines_.end(), [](auto& e) { return !e->stopped; }));
}

// Delayed destroys go first, but they are merely queued here, so their objects can still receive
// invokes and routine steps in this call.
void Scene::runInvokesAndRoutines() {
  // Delayed destroys.
  if (!delayedDestroys_.empty()) {
    const double now = Time::time();
    std::vector<ObjectId> due;
    std::erase_if(delayedDestroys_, [&](const DelayedDestroy& d) {
      if (d.due > now) return false;
      due.push_back(d.object);
      return true;
    });
    for (ObjectId id : due)
      if (auto* go = dynamic_cast<GameObject*>(registry::resolve(id))) destroy(go);
  }

  // Invokes: a callback may add or cancel invokes, so walk by index over what was there.
  const size_t n = invokes_.size();
  for (size_t i = 0; i < n; ++i) {
    if (invokes_[i].cancelled || invokes_[i].due > Time::time() + 1e-6) continue;
    auto* owner = static_cast<Component*>(registry::resolve(invokes_[i].owner));
    if (!owner || owner->destroyed_) {
      invokes_[i].cancelled = true;
      continue;
    }
    // Copied because the callback may add an invoke and reallocate the list.
    std::string method = invokes_[i].method;
    if (invokes_[i].repeating) {
      // Counts from the previous due time, so late frames cause no drift. With due 1.0, rate 0.5
      // and time 1.7 it fires once, becomes due at 1.5 and fires again on the next call. The
      // minimum keeps a zero rate moving forward.
      invokes_[i].due += std::max(invokes_[i].rate, 1e-4f);
    } else {
      invokes_[i].cancelled = true;
    }
    if (!owner->receiveMessage(method, {}))
      log::warning("invoke: '", owner->gameObject()->name(), "' has no method '", method, "'");
  }
  std::erase_if(invokes_, [](const InvokeEntry& e) { return e.cancelled; });

  // Routines.
  tickingRoutines_ = true;
  // Routines started during this loop have already run their first step and are first ticked on
  // the next call.
  const size_t count = routines_.size();
  for (size_t i = 0; i < count; ++i) {
    RoutineEntry* e = routines_[i].get();
    if (e->stopped) continue;
    auto* owner = static_cast<Component*>(registry::resolve(e->owner));
    // Deactivation ends a routine for good; activating the object again does not resume it.
    if (!owner || owner->destroyed_ || !owner->gameObject()->activeInHierarchy()) {
      e->stopped = true;
      continue;
    }
    e->running = true;
    bool more = e->routine.tick();
    e->running = false;
    if (!more) e->stopped = true;
  }
  tickingRoutines_ = false;
  compactRoutines();
}

// ---- invokes ---------------------------------------------------------------------------------

void Scene::addInvoke(Component* owner, std::string_view method, float delay, float rate, bool repeating) {
  // A negative delay counts as zero, which is due the next time invokes are run.
  invokes_.push_back({owner->objectId(), std::string(method), Time::time() + std::max(delay, 0.0f), rate, repeating});
}

void Scene::cancelInvokes(const Component* owner, std::string_view method, bool all) {
  // Entries are marked, not erased, since a callback may cancel while the invoke loop is walking
  // the list.
  for (auto& e : invokes_)
    if (e.owner == owner->objectId() && (all || e.method == method)) e.cancelled = true;
}

bool Scene::hasInvoke(const Component* owner, std::string_view method, bool any) const {
  return std::any_of(invokes_.begin(), invokes_.end(), [&](const InvokeEntry& e) {
    return !e.cancelled && e.owner == owner->objectId() && (any || e.method == method);
  });
}

// ---- queries ---------------------------------------------------------------------------------

namespace {

// Depth first, parent before children; an inactive object hides its whole subtree.
GameObject* findActiveByName(GameObject* o, std::string_view name) {
  if (!o->activeInHierarchy()) return nullptr;
  if (o->name() == name) return o;
  for (size_t i = 0; i < o->childCount(); ++i)
    if (auto* f = findActiveByName(o->child(i), name)) return f;
  return nullptr;
}

template <class F>
void forEachActive(GameObject* o, F&& f) {
  if (!o->activeInHierarchy()) return;
  f(o);
  for (size_t i = 0; i < o->childCount(); ++i) forEachActive(o->child(i), f);
}

}  // namespace

// "UI/Panel/Title" looks for a root named "UI" and asks it for "Panel/Title". When several roots
// share the name, the next is tried if one has no match. An inactive root is not skipped.
GameObject* Scene::findPath(std::string_view path) const {
  while (!path.empty() && path.front() == '/') path.remove_prefix(1);
  size_t slash = path.find('/');
  std::string_view head = path.substr(0, slash);
  for (auto& r : roots_) {
    if (r->name() != head) continue;
    GameObject* found = slash == std::string_view::npos ? r.get() : r->find(path.substr(slash + 1));
    if (found) return found;
  }
  return nullptr;
}

GameObject* Scene::find(std::string_view nameOrPath) const {
  if (nameOrPath.find('/') != std::string_view::npos) {
    GameObject* o = findPath(nameOrPath);
    // An inactive match gives null; the search does not go on to another object with the same
    // path.
    return o && o->activeInHierarchy() ? o : nullptr;
  }
  for (auto& r : roots_)
    if (auto* f = findActiveByName(r.get(), nameOrPath)) return f;
  return nullptr;
}

GameObject* Scene::findWithTag(std::string_view tag) const {
  GameObject* found = nullptr;
  for (auto& r : roots_) {
    forEachActive(r.get(), [&](GameObject* o) {
      // The walk cannot stop early within a root, so the test on found keeps the first match.
      if (!found && o->compareTag(tag)) found = o;
    });
    if (found) break;
  }
  return found;
}

std::vector<GameObject*> Scene::findAllWithTag(std::string_view tag) const {
  std::vector<GameObject*> out;
  for (auto& r : roots_)
    forEachActive(r.get(), [&](GameObject* o) {
      if (o->compareTag(tag)) out.push_back(o);
    });
  return out;
}

GameObject* createGameObject(std::string name, GameObject* parent) {
  // A child is created in its parent's scene, even when another scene is current.
  Scene& scene = parent ? parent->scene() : Scene::current();
  return scene.createObject(std::move(name), parent);
}

void destroy(GameObject* object) {
  if (object) object->scene().destroy(object);
}
void destroy(GameObject* object, float delay) {
  if (object) object->scene().destroy(object, delay);
}
void destroy(Component* component) {
  if (component && component->gameObject()) component->gameObject()->scene().destroy(component);
}

}  // namespace engine
