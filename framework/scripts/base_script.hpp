#pragma once
// The base of every scripted object on a map (creatures, their behaviour, traders, triggers,
// projectiles): its own delayed callbacks, counted in seconds of frame time by TimeCounters
// it advances itself each frame; the map it belongs to; and turning to face a point or a
// direction, and moving towards a point or along an angle.
//
// An object faces along its local up axis: a rotation of θ - 90 degrees points it at the angle
// θ measured from +x.
//
// A subclass that replaces the per-frame step (update) and still wants its delayed callbacks
// calls BaseScript::update(). One that replaces MoveTo(pos, spd) brings the angle overload back
// with `using BaseScript::MoveTo;`.
#include <any>
#include <deque>
#include <functional>
#include <optional>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/fields.hpp"
#include "engine/core/math.hpp"
#include "framework/clock/time_counter.hpp"

class MapScript;

class BaseScript : public engine::Component {
 public:
  BaseScript();

  // The running counters, in the order they were started; made by the first delayed callback.
  std::optional<std::vector<TimeCounterRef>> mTimeCounter;
  // Counters that have ended, dropped from the list at the end of the step.
  std::optional<std::deque<TimeCounterRef>> mUnsedTimeCunter;
  engine::Ref<MapScript> m_mapLogic;
  // The map root on the scene, which a script enabled without a map of its own belongs to. The
  // map root sets it when it wakes: the framework cannot look for a class of the world.
  static inline engine::Ref<MapScript> s_sceneMap;

  // Also the receiver of the message "setMapScript" (an engine::Ref<MapScript>) a map sends
  // its objects.
  void setMapScript(engine::Ref<MapScript> ms);

  // The callback runs once, in the first frame in which the summed frame times reach dt.
  TimeCounterRef CallBackDelay(float dt, TimeCounter::OnCounterFinish::Listener callback);
  TimeCounterRef CallBackDelayWithParam(float dt, TimeCounter::OnCounterFinishWithParam::Listener callback,
                                        std::any param);
  void removeTimeCounter(const TimeCounterRef& c);
  void clearTimeCount();

  // Turns to face a point: at once for a time of 0, else in `time` seconds the short way round.
  void LookAt(engine::Vec2 posTarget, float time);
  // Turns to face a direction in `time` seconds the short way round (a tween, also for 0).
  void LookAtDir(engine::Vec2 dir, float time);
  // Faces `angle` at once and, unless the body is static, moves at spd towards the facing.
  void MoveTo(float angle, float spd);
  // Moves at spd towards a point (unless the body is static) and turns to it in 0.2 s.
  virtual void MoveTo(engine::Vec2 pos, float spd);

  // The angle in degrees from +x to d, in (-180, 180]; 0 for a vector of no length.
  static float angleOf(engine::Vec2 d);

  static void reflect(engine::Fields<BaseScript>& f);

 protected:
  // Advances every counter by the frame's (scaled) time.
  void update() override;
  void onEnable() override;

 private:
  void timeEnd(TimeCounter& counter);
  TimeCounterRef startCounter(float dt);
  void setVelocityUnlessStatic(engine::Vec2 velocity);
};
