#pragma once
// Runs every tween once a frame, after update, invokes and routines. Tweens made while the
// service is running its pass (from a callback) start with the next frame.
#include <cstdint>
#include <memory>
#include <random>
#include <unordered_map>
#include <vector>

#include "engine/core/service.hpp"
#include "engine/tween/tween.hpp"

namespace engine {

class TweenDriver;

class TweenService : public Service {
 public:
  TweenService();
  ~TweenService() override;

  // The service of the running application (made on first use).
  static TweenService& current();
  // Null when there is no application or no tween was ever made in it.
  static TweenService* currentOrNull();

  Tween add(std::unique_ptr<TweenDriver> driver, float duration);
  TweenState* find(uint32_t id) const;

  // Every live tween whose target is this object: kill (or complete) them; count them.
  int killTarget(const Object* target, bool complete);
  bool isTweening(const Object* target) const;
  void killAll();
  size_t activeCount() const;

  // Advances every tween by this frame's time (scaled, or real for the independent ones).
  void advance(float scaledDt, float realDt);
  void afterRoutines() override;

  // Shakes draw from one seeded generator, so a scripted run replays the same way.
  std::mt19937& random() { return random_; }

 private:
  void removeEnded();

  std::vector<std::unique_ptr<TweenState>> running_;
  std::vector<std::unique_ptr<TweenState>> incoming_;
  std::unordered_map<uint32_t, TweenState*> byId_;
  std::mt19937 random_{20240611u};
  uint32_t nextId_ = 1;
  bool inPass_ = false;
};

}  // namespace engine
