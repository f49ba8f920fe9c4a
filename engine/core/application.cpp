/*
 * Drives the frame: step() sends the services and the scene through their phases in a fixed order
 * and pays frame time out in fixed steps, while run() measures the wall clock and calls step().
 * Construction resets the global time and input state and makes this application and its scene the
 * current ones.
 */
#include "engine/core/application.hpp"

#include <algorithm>
#include <chrono>
#include <thread>

#include "engine/core/input.hpp"
#include "engine/core/time.hpp"

namespace engine {
namespace {
Application* g_app = nullptr;
}

Application::Application(AppConfig config) : config_(config) {
  g_app = this;
  Time::reset();
  Time::setFixedDeltaTime(config_.fixedDeltaTime);
  Time::setTimeScale(1);
  input::reset();
  scene_ = std::make_unique<Scene>();
  Scene::setCurrent(scene_.get());
}

Application::~Application() {
  // Components may still talk to services while they are destroyed; the scene goes first.
  scene_.reset();
  // These raw pointers go before the services they point to, which are then destroyed last added
  // first.
  renderOrder_.clear();
  while (!services_.empty()) services_.pop_back();
  // A later application may have taken the slot, and then it must stay.
  if (g_app == this) g_app = nullptr;
}

Application& Application::current() { return *g_app; }
Application* Application::currentOrNull() { return g_app; }

void Application::addService(std::unique_ptr<Service> service) {
  Service* s = service.get();
  services_.push_back(std::move(service));
  renderOrder_.push_back(s);
  // Stable, so services of equal order render in the order they were added.
  std::stable_sort(renderOrder_.begin(), renderOrder_.end(),
                   [](Service* a, Service* b) { return a->renderOrder() < b->renderOrder(); });
}

void Application::step(float dt) { step(dt, dt); }

void Application::step(float dt, float realDt) {
  // With the default config a 0.5 s hitch counts as 0.1 s, while realDt is passed on uncapped.
  dt = std::clamp(dt, 0.0f, config_.maxDeltaTime);
  Time::beginFrame(dt, realDt);
  for (size_t i = 0; i < services_.size(); ++i) services_[i]->pollEvents();
  input::beginFrame();
  // Services may be added by a hook (made on first use); walk by index.
  for (size_t i = 0; i < services_.size(); ++i) services_[i]->input();

  Scene& s = *scene_;
  s.runStarts();

  fixedAccumulator_ += Time::deltaTime();
  const double fixedDt = config_.fixedDeltaTime;
  int steps = 0;
  // With a step of 0.02, an accumulated 0.05 runs two steps and leaves 0.01 for the next frame.
  // The 1e-9 absorbs rounding that leaves the sum just short of a step.
  while (fixedAccumulator_ + 1e-9 >= fixedDt && steps < config_.maxFixedStepsPerFrame) {
    Time::enterFixedStep();
    s.fixedUpdate();
    for (size_t i = 0; i < services_.size(); ++i) services_[i]->fixedStep();
    Time::leaveFixedStep();
    fixedAccumulator_ -= fixedDt;
    ++steps;
  }
  // At the limit the backlog is dropped, so slow frames do not pile up steps.
  if (steps == config_.maxFixedStepsPerFrame) fixedAccumulator_ = 0;

  s.update();
  s.runInvokesAndRoutines();
  for (size_t i = 0; i < services_.size(); ++i) services_[i]->afterRoutines();
  s.lateUpdate();
  s.processDestroyQueue();
  // Walked by iterator, so render() must not add a service.
  for (Service* svc : renderOrder_) svc->render();
}

void Application::run() {
  using Clock = std::chrono::steady_clock;
  // 8333 microseconds; a frame that took 3000 sleeps for about 5333 more.
  constexpr auto kMinFrame = std::chrono::microseconds(1'000'000 / 120);
  auto last = Clock::now();
  while (!quitting_) {
    auto now = Clock::now();
    float dt = std::chrono::duration<float>(now - last).count();
    last = now;
    step(dt, dt);
    auto spent = Clock::now() - now;
    if (spent < kMinFrame) std::this_thread::sleep_for(kMinFrame - spent);
  }
}

}  // namespace engine
