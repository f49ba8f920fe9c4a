#pragma once
// Owns the scene and the services and runs the frame:
//   input -> starts -> fixed steps (fixedUpdate, physics) -> update -> invokes and routines ->
//   services after routines (tweens) -> lateUpdate -> destroy queue -> render
// The loop is stepped by hand with a fixed dt (tests, headless runs) or run on the wall clock.
#include <functional>
#include <memory>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/scene.hpp"
#include "engine/core/service.hpp"

namespace engine {

struct AppConfig {
  bool headless = true;
  float fixedDeltaTime = 0.02f;
  float maxDeltaTime = 0.1f;  // a long hitch is not allowed to push the world ahead in one jump
  int maxFixedStepsPerFrame = 8;
};

class Application {
 public:
  explicit Application(AppConfig config = {});
  ~Application();
  Application(const Application&) = delete;
  Application& operator=(const Application&) = delete;

  static Application& current();
  static Application* currentOrNull();

  const AppConfig& config() const { return config_; }
  Scene& scene() { return *scene_; }

  // The service of this type, made on first use.
  template <class T>
  T& service() {
    if (T* s = findService<T>()) return *s;
    return addService<T>();
  }
  template <class T>
  T* findService() const {
    auto it = byType_.find(std::type_index(typeid(T)));
    return it == byType_.end() ? nullptr : static_cast<T*>(it->second);
  }
  template <class T, class... Args>
  T& addService(Args&&... args) {
    auto owned = std::make_unique<T>(std::forward<Args>(args)...);
    T* s = owned.get();
    byType_[std::type_index(typeid(T))] = s;
    addService(std::move(owned));
    return *s;
  }
  void addService(std::unique_ptr<Service> service);

  // One frame of dt seconds (real time advances by the same amount).
  void step(float dt);
  void step(float dt, float realDt);
  // Frames on the wall clock until quit() is called.
  void run();
  void quit() { quitting_ = true; }
  bool quitting() const { return quitting_; }

 private:
  AppConfig config_;
  std::unique_ptr<Scene> scene_;
  std::vector<std::unique_ptr<Service>> services_;
  std::unordered_map<std::type_index, Service*> byType_;
  std::vector<Service*> renderOrder_;
  double fixedAccumulator_ = 0;
  bool quitting_ = false;
};

}  // namespace engine
