/*
 * Gives a map object delayed callbacks and the means to turn and move. A delayed callback becomes
 * a counter in a list that update advances each frame; when it ends it is queued, and update drops
 * it after the pass. Turning and moving both go through angleOf, with 90 degrees taken off because
 * the object faces along its up axis.
 */
#include "framework/scripts/base_script.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/game_object.hpp"
#include "engine/core/scene.hpp"
#include "engine/core/time.hpp"
#include "engine/physics/rigidbody_2d.hpp"
#include "engine/tween/tweens.hpp"

namespace {
constexpr float kTurnTime = 0.2f;
}

BaseScript::BaseScript() {
  bindMessage("setMapScript", [this](const std::any& arg) {
    // The pointer form of any_cast gives null for another type, so a message with the wrong
    // payload is ignored.
    if (auto* ms = std::any_cast<engine::Ref<MapScript>>(&arg)) setMapScript(*ms);
  });
}

void BaseScript::setMapScript(engine::Ref<MapScript> ms) { m_mapLogic = ms; }

void BaseScript::onEnable() {
  // Asked by id: the map root's class is the world's, unknown here.
  if (!engine::registry::resolve(m_mapLogic.id())) m_mapLogic = s_sceneMap;
}

TimeCounterRef BaseScript::startCounter(float dt) {
  auto counter = std::make_shared<TimeCounter>(dt, false);
  // The counter may outlive this object (its creator keeps it): it reaches back only while we live.
  counter->mEndCallBack.add([self = engine::Ref<BaseScript>(this)](TimeCounter& c) {
    if (BaseScript* s = self.get()) s->timeEnd(c);
  });
  counter->Start();
  // Both lists are made together, so testing mTimeCounter is enough before using either.
  if (!mTimeCounter) {
    mTimeCounter.emplace();
    mUnsedTimeCunter.emplace();
  }
  mTimeCounter->push_back(counter);
  return counter;
}

TimeCounterRef BaseScript::CallBackDelay(float dt, TimeCounter::OnCounterFinish::Listener callback) {
  TimeCounterRef c = startCounter(dt);
  c->mFinishCallBack.add(std::move(callback));
  return c;
}

TimeCounterRef BaseScript::CallBackDelayWithParam(float dt, TimeCounter::OnCounterFinishWithParam::Listener callback,
                                                  std::any param) {
  TimeCounterRef c = startCounter(dt);
  c->mParam = std::move(param);
  c->mFinishWitParam.add(std::move(callback));
  return c;
}

void BaseScript::timeEnd(TimeCounter& counter) {
  if (!mTimeCounter) return;
  auto it = std::find_if(mTimeCounter->begin(), mTimeCounter->end(), [&](const TimeCounterRef& c) { return c.get() == &counter; });
  // Only queued, since update may be walking the list: erasing entry 0 there would move entry 1
  // into its place, and the walk would skip it this frame.
  if (it != mTimeCounter->end()) mUnsedTimeCunter->push_back(*it);
}

void BaseScript::update() {
  if (!mTimeCounter) return;
  const float dt = engine::Time::deltaTime();
  // By index, the size read afresh: a counter a callback starts runs in this same pass.
  for (size_t i = 0; mTimeCounter && i < mTimeCounter->size(); ++i) {
    TimeCounterRef c = (*mTimeCounter)[i];  // kept alive while its callbacks run
    c->updateTime(dt);
  }
  while (mUnsedTimeCunter && !mUnsedTimeCunter->empty()) {
    TimeCounterRef c = mUnsedTimeCunter->front();
    mUnsedTimeCunter->pop_front();
    // A callback may already have taken the counter out, in which case there is nothing to erase.
    if (auto it = std::find(mTimeCounter->begin(), mTimeCounter->end(), c); it != mTimeCounter->end())
      mTimeCounter->erase(it);
  }
}

void BaseScript::removeTimeCounter(const TimeCounterRef& c) {
  if (!mTimeCounter) return;
  if (auto it = std::find(mTimeCounter->begin(), mTimeCounter->end(), c); it != mTimeCounter->end())
    mTimeCounter->erase(it);
}

void BaseScript::clearTimeCount() {
  if (mTimeCounter) mTimeCounter->clear();
}

float BaseScript::angleOf(engine::Vec2 d) {
  const float lengths = engine::length(d);  // times the length of +x, which is 1
  if (lengths < 1e-15f) return 0;
  // Rounding can push the quotient just past 1, where acos gives NaN, hence the clamp. acos covers
  // only 0 to 180, so the sign comes from y: (0, -2) gives 90, then -90.
  const float a = std::acos(std::clamp(d.x / lengths, -1.0f, 1.0f)) * 57.29578f;
  return d.y < 0 ? -a : a;
}

void BaseScript::LookAt(engine::Vec2 posTarget, float time) {
  const float z = angleOf(posTarget - transform().position()) - 90;
  // denorm_min is the smallest positive float, so zero and negative times turn at once and any
  // positive time makes a tween.
  if (time < std::numeric_limits<float>::denorm_min()) {
    transform().setRotation(z);
  } else {
    engine::tween::rotate(&transform(), z, time, engine::RotateMode::Shortest);
  }
}

void BaseScript::LookAtDir(engine::Vec2 dir, float time) {
  engine::tween::rotate(&transform(), angleOf(dir) - 90, time, engine::RotateMode::Shortest);
}

void BaseScript::setVelocityUnlessStatic(engine::Vec2 velocity) {
  auto* body = gameObject()->getComponent<engine::Rigidbody2D>();
  if (body && body->bodyType() != engine::RigidbodyType2D::Static) body->setVelocity(velocity);
}

void BaseScript::MoveTo(float angle, float spd) {
  transform().setRotation(angle);
  // Adding 90 undoes the facing offset: rotation 0 looks up, and the velocity becomes (0, spd).
  const float r = (angle + 90) * engine::kDeg2Rad;
  setVelocityUnlessStatic(engine::Vec2{std::cos(r), std::sin(r)} * spd);
}

void BaseScript::MoveTo(engine::Vec2 pos, float spd) {
  const float a = angleOf(pos - transform().position());
  const float r = a * engine::kDeg2Rad;
  // The velocity is set once towards the point; nothing here stops the body on arrival.
  setVelocityUnlessStatic(engine::Vec2{std::cos(r), std::sin(r)} * spd);
  // Finishes the transform's running tween before the new turn starts, so that two rotations do
  // not compete.
  engine::tween::complete(&transform());
  engine::tween::rotate(&transform(), a - 90, kTurnTime, engine::RotateMode::Shortest);
}

void BaseScript::reflect(engine::Fields<BaseScript>&) {}
