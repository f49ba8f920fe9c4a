/*
 * Owns the tweens and steps them once per pass. running_ and incoming_ own the states, and byId_
 * holds plain pointers to them for handles to look up. Killing a tween merely sets its ended flag;
 * erasing is left to the end of advance, so callbacks can kill or add tweens while the list is
 * being walked.
 */
#include "engine/tween/tween_service.hpp"

#include <algorithm>

#include "engine/core/application.hpp"
#include "engine/core/time.hpp"
#include "engine/tween/tween_state.hpp"

namespace engine {

TweenService::TweenService() = default;
TweenService::~TweenService() = default;

TweenService& TweenService::current() { return Application::current().service<TweenService>(); }

TweenService* TweenService::currentOrNull() {
  Application* app = Application::currentOrNull();
  return app ? app->findService<TweenService>() : nullptr;
}

// During a pass the tween goes to incoming_, because the loop in advance rereads running_.size()
// and would step it in the same frame.
Tween TweenService::add(std::unique_ptr<TweenDriver> driver, float duration) {
  auto state = std::make_unique<TweenState>();
  // Ids start at 1, so the 0 of a default-made Tween matches nothing.
  state->id = nextId_++;
  state->driver = std::move(driver);
  state->duration = duration;
  byId_[state->id] = state.get();
  Tween handle(state->id);
  (inPass_ ? incoming_ : running_).push_back(std::move(state));
  return handle;
}

TweenState* TweenService::find(uint32_t id) const {
  auto it = byId_.find(id);
  return it == byId_.end() ? nullptr : it->second;
}

int TweenService::killTarget(const Object* target, bool complete) {
  if (!target) return 0;
  const ObjectId id = target->objectId();
  int count = 0;
  // Completing runs callbacks that may add tweens: walk by index.
  for (auto* list : {&running_, &incoming_}) {
    for (size_t i = 0; i < list->size(); ++i) {
      // Refers to the state on the heap, not to the list slot, so it stays valid if a callback
      // makes the list grow.
      TweenState& s = *(*list)[i];
      if (s.ended || !s.hasTarget || s.target != id) continue;
      ++count;
      if (complete) {
        s.finish();
      } else {
        s.ended = true;
      }
    }
  }
  return count;
}

bool TweenService::isTweening(const Object* target) const {
  if (!target) return false;
  const ObjectId id = target->objectId();
  auto matches = [id](const std::unique_ptr<TweenState>& s) { return !s->ended && s->hasTarget && s->target == id; };
  return std::any_of(running_.begin(), running_.end(), matches) ||
         std::any_of(incoming_.begin(), incoming_.end(), matches);
}

void TweenService::killAll() {
  for (auto& s : running_) s->ended = true;
  for (auto& s : incoming_) s->ended = true;
}

size_t TweenService::activeCount() const {
  auto live = [](const std::unique_ptr<TweenState>& s) { return !s->ended; };
  return static_cast<size_t>(std::count_if(running_.begin(), running_.end(), live) +
                             std::count_if(incoming_.begin(), incoming_.end(), live));
}

void TweenService::advance(float scaledDt, float realDt) {
  inPass_ = true;
  for (size_t i = 0; i < running_.size(); ++i) {
    TweenState& s = *running_[i];
    if (s.ended) continue;
    if (s.targetLost()) {
      s.ended = true;
      continue;
    }
    s.advance(s.unscaled ? realDt : scaledDt);
  }
  inPass_ = false;
  // Only running_ is swept. A tween killed while in incoming_ moves over still marked, is skipped
  // by the next pass and erased after it.
  removeEnded();
  for (auto& s : incoming_) running_.push_back(std::move(s));
  incoming_.clear();
}

void TweenService::afterRoutines() { advance(Time::deltaTime(), Time::unscaledDeltaTime()); }

void TweenService::removeEnded() {
  auto end = std::remove_if(running_.begin(), running_.end(), [this](const std::unique_ptr<TweenState>& s) {
    if (!s->ended) return false;
    // The id has to leave byId_ before the state is destroyed, or find would return a dangling
    // pointer.
    byId_.erase(s->id);
    return true;
  });
  running_.erase(end, running_.end());
}

}  // namespace engine
