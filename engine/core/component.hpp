#pragma once
// Behaviour attached to a scene object. The scene calls the lifecycle in this order:
//
//   awake      once, when the component first exists on an active object (inside
//              addComponent or instantiate, so before the caller sets any field)
//   onEnable   each time it becomes enabled on an active object (right after awake the first time)
//   start      once, before its first update, at the beginning of the next frame: a caller can
//              set fields right after instantiating and start reads them
//   fixedUpdate / update / lateUpdate   each frame while enabled on an active object
//   onDisable  each time it stops being enabled or its object is deactivated
//   onDestroy  once, at the end of the frame in which it (or its object) was destroyed
//
// Deactivating the object stops its routines; disabling only the component does not.
// Invokes keep running until cancelled or the component is destroyed.
#include <any>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/object.hpp"
#include "engine/core/routine.hpp"

namespace engine {

class GameObject;
class Transform;
class Scene;

using MessageHandler = std::function<void(const std::any&)>;

struct RoutineHandle {
  uint32_t id = 0;
  explicit operator bool() const { return id != 0; }
};

class Component : public Object {
 public:
  Component();
  ~Component() override;

  // Components alive now, awake or not yet (a long run watches it for leaks).
  static size_t liveCount();

  GameObject* gameObject() const { return gameObject_; }
  Transform& transform() const;
  Scene& scene() const;

  bool enabled() const { return enabled_; }
  void setEnabled(bool enabled);
  bool isActiveAndEnabled() const;
  bool started() const { return started_; }
  bool destroyed() const { return destroyed_; }
  // Destroy was asked for this component, its object or an object above it, and the end of
  // the frame has not come yet. Such a component gets no further start or per-frame step.
  bool destroyPending() const;

  // Named methods and messages, reached by sendMessage/broadcastMessage and invoke. A message
  // nobody handles is simply not delivered.
  void bindMethod(std::string name, std::function<void()> method);
  void bindMessage(std::string name, MessageHandler handler);
  bool handlesMessage(std::string_view name) const;
  // Calls the handler when there is one; returns whether there was.
  bool receiveMessage(std::string_view name, const std::any& arg);

  // Delayed calls of bound methods by name, on scaled time.
  void invoke(std::string_view method, float delay);
  void invokeRepeating(std::string_view method, float delay, float rate);
  void cancelInvoke();
  void cancelInvoke(std::string_view method);
  bool isInvoking() const;
  bool isInvoking(std::string_view method) const;

  // Routines run their first step at once. A named routine can be stopped by name.
  RoutineHandle startCoroutine(Routine routine);
  RoutineHandle startCoroutine(std::string name, Routine routine);
  void stopCoroutine(std::string_view name);
  void stopCoroutine(RoutineHandle handle);
  void stopAllCoroutines();

 protected:
  virtual void awake() {}
  virtual void onEnable() {}
  virtual void start() {}
  virtual void fixedUpdate() {}
  virtual void update() {}
  virtual void lateUpdate() {}
  virtual void onDisable() {}
  virtual void onDestroy() {}

 private:
  friend class GameObject;
  friend class Scene;

  GameObject* gameObject_ = nullptr;
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool enableCalled_ = false;  // onEnable ran and onDisable has not yet
  bool destroyQueued_ = false;
  bool destroyed_ = false;
  size_t sceneIndex_ = 0;  // position in the scene's update list once awake
  struct Handlers;
  std::unique_ptr<Handlers> handlers_;
};

}  // namespace engine
