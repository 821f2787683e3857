#pragma once

namespace velorun {

enum class Ease {
    Linear,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InSine,
    OutSine,
    InOutSine,
    InExpo,
    OutExpo,
    InBack,
    OutBack,
    InOutBack,
    OutElastic,
    OutBounce
};

/// The progress, 0 at the start and 1 at the end, after a share `t` of the time.
float Evaluate(Ease ease, float t);

}  // namespace velorun
