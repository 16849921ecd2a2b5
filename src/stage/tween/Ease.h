#pragma once

#include "base/Enum.h"

namespace Quorlin::Stage {

/// Easing curves of tweens and sequences. `Unset` takes the default ease (Tweens::DefaultEase).
enum class Ease {
    Unset,
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
    InBounce,
    OutBounce,
    InOutBounce,
};

/// The shape parameters of back (overshoot) and elastic (amplitude, period) eases.
struct EaseShape {
    static constexpr float DefaultOvershoot = 1.70158f;
    static constexpr float DefaultAmplitude = 1.0f;
    static constexpr float DefaultPeriod = 0.3f;  // 0.45 for InOutElastic when left at 0
    float overshoot = DefaultOvershoot;
    float amplitude = DefaultAmplitude;
    float period = 0;  // 0 picks the default period of the ease
};

/// The eased progress at `t` in [0, 1]; back and elastic eases leave [0, 1] on purpose.
float Evaluate(Ease ease, float t, const EaseShape& shape = {});
/// The value between `from` and `to` at `t` in [0, 1] along the ease.
float EaseValue(Ease ease, float from, float to, float t);

}  // namespace Quorlin::Stage

ENUM_NAMES(Quorlin::Stage::Ease, Unset, Linear, InSine, OutSine, InOutSine, InQuad, OutQuad, InOutQuad, InCubic,
           OutCubic, InOutCubic, InQuart, OutQuart, InOutQuart, InQuint, OutQuint, InOutQuint, InExpo, OutExpo,
           InOutExpo, InCirc, OutCirc, InOutCirc, InBack, OutBack, InOutBack, InElastic, OutElastic, InOutElastic,
           InBounce, OutBounce, InOutBounce);
