/*
 * Holds a component's enabled state and its table of named handlers, and passes everything timed
 * to the scene. Messages are looked up here by name, while invokes, coroutines and enable or
 * disable go to the scene together with this component as their owner. The scene is reached
 * through the owning object, so those calls need a component that has already been added to a
 * GameObject. Binding methods and messages needs no owner.
 */
#include "engine/core/component.hpp"

#include <algorithm>

#include "engine/core/game_object.hpp"
#include "engine/core/scene.hpp"

namespace engine {

struct Component::Handlers {
  std::vector<std::pair<std::string, MessageHandler>> entries;

  // Scans in binding order. The pointer aims into the vector, so a later bind that adds an entry
  // can invalidate it.
  const MessageHandler* find(std::string_view name) const {
    for (auto& [n, h] : entries)
      if (n == name) return &h;
    return nullptr;
  }
};

// Constructor and destructor are defined here because Handlers is complete only in this file, and
// unique_ptr needs the full type to delete it.
Component::Component() = default;
Component::~Component() = default;

Transform& Component::transform() const { return gameObject_->transform(); }
Scene& Component::scene() const { return gameObject_->scene(); }

// Before awake or after destruction only the flag changes. That early return also keeps scene()
// from being called on a component that has no object yet.
void Component::setEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  if (!awoken_ || destroyed_) return;
  if (enabled) {
    scene().enable(this);
  } else {
    scene().disable(this);
  }
}

bool Component::destroyPending() const {
  if (destroyQueued_) return true;
  // An object is marked as going only while it waits in the queue or is being destroyed; most
  // frames have none, and the walk up the tree is not needed.
  if (!gameObject_ || (gameObject_->scene_->destroyQueue_.empty() && gameObject_->scene_->destroying_ == 0)) return false;
  for (const GameObject* o = gameObject_; o; o = o->parent_)
    if (o->destroyQueued_) return true;
  return false;
}

bool Component::isActiveAndEnabled() const { return enabled_ && gameObject_ && gameObject_->activeInHierarchy(); }

// Wraps the method as a message handler that ignores its argument, so methods and messages share
// one table and one set of names.
void Component::bindMethod(std::string name, std::function<void()> method) {
  bindMessage(std::move(name), [m = std::move(method)](const std::any&) { m(); });
}

// A name has at most one handler: binding "open" twice leaves one entry holding the second
// handler. The table is allocated on the first bind, so components without handlers carry only a
// null pointer.
void Component::bindMessage(std::string name, MessageHandler handler) {
  if (!handlers_) handlers_ = std::make_unique<Handlers>();
  for (auto& [n, h] : handlers_->entries) {
    if (n == name) {
      h = std::move(handler);
      return;
    }
  }
  handlers_->entries.emplace_back(std::move(name), std::move(handler));
}

bool Component::handlesMessage(std::string_view name) const { return handlers_ && handlers_->find(name); }

bool Component::receiveMessage(std::string_view name, const std::any& arg) {
  if (!handlers_) return false;
  const MessageHandler* h = handlers_->find(name);
  if (!h) return false;
  // The handler may rebind methods while it runs; call a copy.
  MessageHandler call = *h;
  call(arg);
  return true;
}

void Component::invoke(std::string_view method, float delay) { scene().addInvoke(this, method, delay, 0, false); }
void Component::invokeRepeating(std::string_view method, float delay, float rate) {
  scene().addInvoke(this, method, delay, rate, true);
}
// The last flag chooses between all of this component's invokes and just those with the given
// name.
void Component::cancelInvoke() { scene().cancelInvokes(this, {}, true); }
void Component::cancelInvoke(std::string_view method) { scene().cancelInvokes(this, method, false); }
bool Component::isInvoking() const { return scene().hasInvoke(this, {}, true); }
bool Component::isInvoking(std::string_view method) const { return scene().hasInvoke(this, method, false); }

RoutineHandle Component::startCoroutine(Routine routine) { return scene().startRoutine(this, {}, std::move(routine)); }
RoutineHandle Component::startCoroutine(std::string name, Routine routine) {
  return scene().startRoutine(this, std::move(name), std::move(routine));
}
void Component::stopCoroutine(std::string_view name) { scene().stopRoutines(this, name, 0, false); }
// An empty handle stops nothing. It is dropped here because id 0 is what the by-name and stop-all
// calls pass when they have no handle.
void Component::stopCoroutine(RoutineHandle handle) {
  if (handle) scene().stopRoutines(this, {}, handle.id, false);
}
void Component::stopAllCoroutines() { scene().stopRoutines(this, {}, 0, true); }

}  // namespace engine
