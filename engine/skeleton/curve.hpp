#pragma once
// How a keyed value travels from one key to the next: straight, held until the next key, or
// along an ease described by two control points (the ends are fixed at 0,0 and 1,1).
#include <cstdint>

namespace engine {

class Curve {
 public:
  enum class Kind : uint8_t { Linear, Step, Bezier };

  static Curve linear() { return Curve(); }
  static Curve step();
  // Control points are clamped to 0..1 on x so that time never runs backwards.
  static Curve bezier(float x1, float y1, float x2, float y2);

  Kind kind() const { return kind_; }
  // Maps the fraction of time between two keys (0..1) to the fraction of the value change.
  float apply(float t) const;

 private:
  Kind kind_ = Kind::Linear;
  float x1_ = 0, y1_ = 0, x2_ = 1, y2_ = 1;
};

}  // namespace engine
