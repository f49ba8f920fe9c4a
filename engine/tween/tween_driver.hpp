#pragma once
// What a tween changes. The tween decides when and how far (delay, loops, ease); the driver
// reads the starting value when the tween begins and writes the value for an eased progress.
#include <functional>
#include <utility>

#include "engine/core/math.hpp"

namespace engine {

class TweenDriver {
 public:
  virtual ~TweenDriver() = default;
  // Called once, when the delay is over: read the starting value. With `relative` the end
  // value counts from the start instead of being absolute.
  virtual void begin(bool relative) = 0;
  // Writes the value at eased progress p (0 the start, 1 the end; back and elastic eases go past).
  virtual void apply(float p) = 0;
};

// Values a tween can move between: anything with a linear blend.
inline float blend(float a, float b, float p) { return a + (b - a) * p; }
inline Vec2 blend(Vec2 a, Vec2 b, float p) { return a + (b - a) * p; }
inline Color blend(Color a, Color b, float p) {
  return {blend(a.r, b.r, p), blend(a.g, b.g, p), blend(a.b, b.b, p), blend(a.a, b.a, p)};
}
inline float offsetBy(float a, float d) { return a + d; }
inline Vec2 offsetBy(Vec2 a, Vec2 d) { return a + d; }
inline Color offsetBy(Color a, Color d) { return {a.r + d.r, a.g + d.g, a.b + d.b, a.a + d.a}; }

// From the getter's value at the start to an end value, written through the setter. Without a
// getter the tween starts from a fixed value.
template <class T>
class ValueDriver : public TweenDriver {
 public:
  ValueDriver(std::function<T()> getter, std::function<void(const T&)> setter, T end)
      : getter_(std::move(getter)), setter_(std::move(setter)), end_(end) {}
  ValueDriver(T from, std::function<void(const T&)> setter, T end)
      : setter_(std::move(setter)), start_(from), end_(end) {}

  void begin(bool relative) override {
    if (getter_) start_ = getter_();
    if (relative) end_ = offsetBy(start_, end_);
  }
  void apply(float p) override { setter_(blend(start_, end_, p)); }

 private:
  std::function<T()> getter_;
  std::function<void(const T&)> setter_;
  T start_{};
  T end_{};
};

}  // namespace engine
