#pragma once
// Making tweens. Every tween runs on the TweenService of the running application, once a frame
// after update, invokes and routines, on scaled time unless made time-scale independent.
// Tweens of a Transform (or any given target) end quietly when it is destroyed.
#include <functional>
#include <string>

#include "engine/core/math.hpp"
#include "engine/tween/tween.hpp"

namespace engine {

class GameObject;
class Object;
class Transform;

enum class RotateMode {
  Shortest,  // turns the short way round to the end angle
  Full,      // turns through every degree between the two angles (720 spins twice)
};

namespace tween {

// Any float, vector or colour reached through a getter and a setter (start read when it begins).
Tween to(std::function<float()> getter, std::function<void(const float&)> setter, float end, float duration);
Tween to(std::function<Vec2()> getter, std::function<void(const Vec2&)> setter, Vec2 end, float duration);
Tween to(std::function<Color()> getter, std::function<void(const Color&)> setter, Color end, float duration);
// A float from one fixed value to another.
Tween value(float from, float to, std::function<void(float)> setter, float duration);
// Nothing moves: a timer whose onComplete runs after `duration`.
Tween wait(float duration);

Tween localMove(Transform* transform, Vec2 to, float duration);
Tween move(Transform* transform, Vec2 to, float duration);
Tween localRotate(Transform* transform, float degrees, float duration, RotateMode mode = RotateMode::Shortest);
Tween rotate(Transform* transform, float degrees, float duration, RotateMode mode = RotateMode::Shortest);
Tween scale(Transform* transform, Vec2 to, float duration);
Tween scale(Transform* transform, float to, float duration);

// Shakes around the local position (or rotation) and ends where it began. `vibrato` is the
// number of jolts per second; each jolt turns from the last by 180 degrees give or take up to
// `randomness` degrees; with fadeOut the jolts shrink to nothing by the end. Linear by default.
Tween shakePosition(Transform* transform, float duration, Vec2 strength, int vibrato = 10, float randomness = 90,
                    bool fadeOut = true);
Tween shakeRotation(Transform* transform, float duration, float strength, int vibrato = 10, float randomness = 90,
                    bool fadeOut = true);

// Types `text` over what the setter showed (`from`), character by character (see TypedText).
Tween typeText(std::function<void(const std::string&)> setter, std::string from, std::string text, float duration,
               bool richText = true);

// Every tween on this object ends: killed, or completed with its callbacks. For a GameObject
// this covers the tweens of its transform and components too. Returns how many there were.
int kill(const Object* target, bool complete = false);
int complete(const Object* target);
bool isTweening(const Object* target);

}  // namespace tween
}  // namespace engine
