#pragma once
// Easing curves: progress t in [0, 1] -> eased progress (0 at 0, 1 at 1). Back curves overshoot
// by `overshoot` (1.70158 gives the classic 10 % overshoot); elastic and bounce curves ring.

namespace engine {

enum class Ease {
  Linear,
  InQuad, OutQuad, InOutQuad,
  InCubic, OutCubic, InOutCubic,
  InSine, OutSine, InOutSine,
  InBack, OutBack, InOutBack,
  InElastic, OutElastic, InOutElastic,
  InBounce, OutBounce, InOutBounce,
};

inline constexpr float kDefaultOvershoot = 1.70158f;

float evaluateEase(Ease ease, float t, float overshoot = kDefaultOvershoot);

}  // namespace engine
