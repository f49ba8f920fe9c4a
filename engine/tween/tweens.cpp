/*
 * Builds tweens by pairing a driver, which writes a value for a given progress, with a duration
 * and handing both to the current TweenService. Angle, shake and getter-based value drivers read
 * their start in begin(), not when the tween is made, so a delayed tween starts from what it finds
 * then. The Transform tweens capture a raw pointer and set that transform as the target, which
 * ties the tween to its life and lets kill() find it. Lookups by object cover the parts of a
 * GameObject as well.
 */
#include "engine/tween/tweens.hpp"

#include <cmath>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/game_object.hpp"
#include "engine/core/transform.hpp"
#include "engine/tween/shake.hpp"
#include "engine/tween/tween_driver.hpp"
#include "engine/tween/tween_service.hpp"
#include "engine/tween/typed_text.hpp"

namespace engine::tween {
namespace {

// Callers name T themselves, as it cannot be deduced from a lambda passed for a std::function
// parameter.
template <class T>
Tween make(std::function<T()> getter, std::function<void(const T&)> setter, T end, float duration) {
  return TweenService::current().add(
      std::make_unique<ValueDriver<T>>(std::move(getter), std::move(setter), end), duration);
}

// Angles in degrees; the short way goes at most half a turn.
class AngleDriver : public TweenDriver {
 public:
  AngleDriver(std::function<float()> getter, std::function<void(float)> setter, float end, RotateMode mode)
      : getter_(std::move(getter)), setter_(std::move(setter)), end_(end), mode_(mode) {}
  // Turns end_ from the given angle or offset into the final angle, so a second call would shift
  // it again; the begun flag of TweenState keeps it to one. A relative turn is taken in full,
  // whatever the mode.
  void begin(bool relative) override {
    start_ = getter_();
    if (relative) {
      end_ = start_ + end_;
    } else if (mode_ == RotateMode::Shortest) {
      // From 350 to 10, fmod leaves -340, which becomes 20, so end_ is 370: the angle written runs
      // on past 360 instead of back through 180.
      float turn = std::fmod(end_ - start_, 360.0f);
      if (turn > 180) turn -= 360;
      if (turn < -180) turn += 360;
      end_ = start_ + turn;
    }
  }
  void apply(float p) override { setter_(blend(start_, end_, p)); }

 private:
  std::function<float()> getter_;
  std::function<void(float)> setter_;
  float start_ = 0, end_;
  RotateMode mode_;
};

// The offsets are fixed when the tween is made and added to the rest value read in begin(), so
// each loop replays the same jolts around the same point.
class ShakeDriver : public TweenDriver {
 public:
  ShakeDriver(std::function<Vec2()> getter, std::function<void(Vec2)> setter, std::vector<Vec2> offsets)
      : getter_(std::move(getter)), setter_(std::move(setter)), offsets_(std::move(offsets)) {}
  void begin(bool) override { rest_ = getter_(); }
  void apply(float p) override { setter_(rest_ + shakeOffsetAt(offsets_, p)); }

 private:
  std::function<Vec2()> getter_;
  std::function<void(Vec2)> setter_;
  std::vector<Vec2> offsets_;
  Vec2 rest_{};
};

class TextDriver : public TweenDriver {
 public:
  TextDriver(std::function<void(const std::string&)> setter, TypedText text)
      : setter_(std::move(setter)), text_(std::move(text)) {}
  void begin(bool) override {}
  void apply(float p) override {
    std::string now = text_.at(p);
    // Progress moves on at each update but the text changes only at whole characters, so repeats
    // are dropped to spare the setter needless work.
    if (now == last_) return;
    last_ = now;
    setter_(last_);
  }

 private:
  std::function<void(const std::string&)> setter_;
  TypedText text_;
  std::string last_ = std::string(1, '\0');  // never a real text, so the first apply writes
};

// Fills the driver's place when nothing moves, since TweenState calls its driver without checking
// for null.
class IdleDriver : public TweenDriver {
 public:
  void begin(bool) override {}
  void apply(float) override {}
};

Tween shake(Transform* transform, float duration, Vec2 strength, int vibrato, float randomness, bool fadeOut,
            std::function<Vec2()> getter, std::function<void(Vec2)> setter) {
  TweenService& service = TweenService::current();
  auto offsets = shakeOffsets(duration, strength, vibrato, randomness, fadeOut, service.random());
  // Linear spaces the jolts evenly in time; the default OutQuad would already be three quarters
  // through them at half time.
  return service.add(std::make_unique<ShakeDriver>(std::move(getter), std::move(setter), std::move(offsets)), duration)
      .setEase(Ease::Linear)
      .setTarget(transform);
}

// The object and, for a scene object, its transform and components.
std::vector<const Object*> targetsOf(const Object* target) {
  // The target itself comes first. For an object that is no GameObject the cast gives null and it
  // stays the only entry.
  std::vector<const Object*> out{target};
  if (auto* go = dynamic_cast<const GameObject*>(target)) {
    out.push_back(&go->transform());
    for (size_t i = 0; i < go->componentCount(); ++i) out.push_back(go->componentAt(i));
  }
  return out;
}

}  // namespace

// No target is set here, so the caller must keep alive what the getter and setter touch, or give
// the tween a target.
Tween to(std::function<float()> getter, std::function<void(const float&)> setter, float end, float duration) {
  return make<float>(std::move(getter), std::move(setter), end, duration);
}
Tween to(std::function<Vec2()> getter, std::function<void(const Vec2&)> setter, Vec2 end, float duration) {
  return make<Vec2>(std::move(getter), std::move(setter), end, duration);
}
Tween to(std::function<Color()> getter, std::function<void(const Color&)> setter, Color end, float duration) {
  return make<Color>(std::move(getter), std::move(setter), end, duration);
}

Tween value(float from, float to, std::function<void(float)> setter, float duration) {
  // The start is handed over as a plain value in place of a getter. The inner lambda fits a setter
  // taking a float by value to the const float& form.
  return TweenService::current().add(
      std::make_unique<ValueDriver<float>>(from, [setter = std::move(setter)](const float& v) { setter(v); }, to),
      duration);
}

Tween wait(float duration) { return TweenService::current().add(std::make_unique<IdleDriver>(), duration); }

Tween localMove(Transform* t, Vec2 to, float duration) {
  return make<Vec2>([t] { return t->localPosition(); }, [t](const Vec2& p) { t->setLocalPosition(p); }, to, duration)
      .setTarget(t);
}

Tween move(Transform* t, Vec2 to, float duration) {
  return make<Vec2>([t] { return t->position(); }, [t](const Vec2& p) { t->setPosition(p); }, to, duration)
      .setTarget(t);
}

// Here degrees is the angle to end at, in local rotation; on a relative tween it is the turn to
// add to the angle found at the start.
Tween localRotate(Transform* t, float degrees, float duration, RotateMode mode) {
  return TweenService::current()
      .add(std::make_unique<AngleDriver>([t] { return t->localRotation(); },
                                         [t](float a) { t->setLocalRotation(a); }, degrees, mode),
           duration)
      .setTarget(t);
}

Tween rotate(Transform* t, float degrees, float duration, RotateMode mode) {
  return TweenService::current()
      .add(std::make_unique<AngleDriver>([t] { return t->rotation(); }, [t](float a) { t->setRotation(a); }, degrees,
                                         mode),
           duration)
      .setTarget(t);
}

Tween scale(Transform* t, Vec2 to, float duration) {
  return make<Vec2>([t] { return t->localScale(); }, [t](const Vec2& s) { t->setLocalScale(s); }, to, duration)
      .setTarget(t);
}

Tween scale(Transform* t, float to, float duration) { return scale(t, Vec2{to, to}, duration); }

Tween shakePosition(Transform* t, float duration, Vec2 strength, int vibrato, float randomness, bool fadeOut) {
  return shake(t, duration, strength, vibrato, randomness, fadeOut, [t] { return t->localPosition(); },
               [t](Vec2 p) { t->setLocalPosition(p); });
}

// Packs the angle into the x of a Vec2 to share the position shake. The y of each offset is
// dropped on writing, so a jolt pointing mostly along y hardly turns the object.
Tween shakeRotation(Transform* t, float duration, float strength, int vibrato, float randomness, bool fadeOut) {
  // The jolts of a plane shake seen along one axis turn to and fro.
  return shake(t, duration, {strength, 0}, vibrato, randomness, fadeOut, [t] { return Vec2{t->localRotation(), 0}; },
               [t](Vec2 a) { t->setLocalRotation(a.x); });
}

// The old text is given and split up now, when the tween is made, not read when it begins. Linear
// types the characters at an even pace.
Tween typeText(std::function<void(const std::string&)> setter, std::string from, std::string text, float duration,
               bool richText) {
  return TweenService::current()
      .add(std::make_unique<TextDriver>(std::move(setter), TypedText(from, text, richText)), duration)
      .setEase(Ease::Linear);
}

// Asks for the service with currentOrNull, so a call while there is none returns 0. The counts add
// up over the parts: one tween on the object and two on its transform give 3.
int kill(const Object* target, bool complete) {
  TweenService* service = TweenService::currentOrNull();
  if (!service || !target) return 0;
  int count = 0;
  for (const Object* o : targetsOf(target)) count += service->killTarget(o, complete);
  return count;
}

int complete(const Object* target) { return kill(target, true); }

bool isTweening(const Object* target) {
  TweenService* service = TweenService::currentOrNull();
  if (!service || !target) return false;
  for (const Object* o : targetsOf(target))
    if (service->isTweening(o)) return true;
  return false;
}

}  // namespace engine::tween
