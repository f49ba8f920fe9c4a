#pragma once
// Base of scene components of which one instance lives at a time. The first to wake becomes
// s_instance; a later one destroys its whole object. A destroyed instance reads as none.
#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/object.hpp"
#include "engine/core/scene.hpp"
#include "framework/core/event.hpp"

namespace vorn {

template <class T>
class Singleton : public engine::Component {
 public:
  static inline engine::Ref<T> s_instance;
  static inline Event<> InstanceSet;

  static T* s_Instance() { return s_instance.get(); }
  static void s_Instance(T* instance) { s_instance = instance; }
  static bool s_InstanceExists() { return static_cast<bool>(s_instance); }

 protected:
  void awake() override {
    if (s_InstanceExists()) {
      engine::destroy(gameObject());
      return;
    }
    s_instance = static_cast<T*>(this);
    if (!InstanceSet.empty()) InstanceSet.invoke();
  }

  void onDestroy() override {
    if (s_instance.get() == static_cast<T*>(this)) s_instance.reset();
  }
};

}  // namespace vorn
