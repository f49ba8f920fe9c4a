/*
 * Forwards calls on a handle to the state that the service holds under its id. No pointer is
 * cached: state() looks the tween up each time, and setters and commands do nothing when it gives
 * null.
 */
#include "engine/tween/tween.hpp"

#include <utility>

#include "engine/core/application.hpp"
#include "engine/tween/tween_service.hpp"
#include "engine/tween/tween_state.hpp"

namespace engine {

// Does not create the service. An ended tween counts as gone although the service may hold it
// until its next pass.
TweenState* Tween::state() const {
  Application* app = Application::currentOrNull();
  TweenService* service = app ? app->findService<TweenService>() : nullptr;
  TweenState* s = service ? service->find(id_) : nullptr;
  return s && !s->ended ? s : nullptr;
}

Tween& Tween::setEase(Ease ease, float overshoot) {
  if (TweenState* s = state()) {
    s->ease = ease;
    s->overshoot = overshoot;
  }
  return *this;
}

Tween& Tween::setDelay(float seconds) {
  if (TweenState* s = state(); s && !s->begun) s->delayLeft = seconds;
  return *this;
}

Tween& Tween::setLoops(int cycles, LoopType type) {
  if (TweenState* s = state()) {
    // Any negative count means endless, and 0 is raised to one cycle.
    s->loops = cycles < 0 ? -1 : (cycles == 0 ? 1 : cycles);
    s->loopType = type;
  }
  return *this;
}

Tween& Tween::setRelative(bool relative) {
  // The driver is given this flag once, in begin, so a later change would come too late.
  if (TweenState* s = state(); s && !s->begun) s->relative = relative;
  return *this;
}

Tween& Tween::setTimeScaleIndependent(bool independent) {
  if (TweenState* s = state()) s->unscaled = independent;
  return *this;
}

Tween& Tween::setTarget(const Object* target) {
  if (TweenState* s = state()) {
    s->hasTarget = target != nullptr;
    s->target = target ? target->objectId() : ObjectId{};
  }
  return *this;
}

Tween& Tween::onComplete(std::function<void()> callback) {
  if (TweenState* s = state()) s->onComplete = std::move(callback);
  return *this;
}

Tween& Tween::onUpdate(std::function<void()> callback) {
  if (TweenState* s = state()) s->onUpdate = std::move(callback);
  return *this;
}

void Tween::complete() {
  TweenState* s = state();
  if (!s) return;
  // The driver may write to the lost target, so finish must not run.
  if (s->targetLost()) {
    s->ended = true;
    return;
  }
  s->finish();
}

void Tween::kill() {
  if (TweenState* s = state()) s->ended = true;
}

bool Tween::isActive() const { return state() != nullptr; }

}  // namespace engine
