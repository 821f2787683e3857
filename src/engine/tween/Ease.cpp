/*
 * Turns a share of time into progress along a curve. Each curve is written once in its
 * slow-starting form; `Out` turns it round to end slowly, and `InOut` joins a half-size copy of
 * each.
 */
#include "engine/tween/Ease.hpp"

#include "engine/math/Math.hpp"

namespace velorun {

namespace {

using Curve = float (*)(float);

float Quad(float t) {
    return t * t;
}
float Cubic(float t) {
    return t * t * t;
}
float Sine(float t) {
    return 1 - std::cos(t * Pi / 2);
}
float Expo(float t) {
    return std::exp2(10 * (t - 1));
}
float Back(float t) {
    // Dips to about -0.1 near t = 0.42 before rising, so `OutBack` overshoots to about 1.1.
    return t * t * (2.70158F * t - 1.70158F);
}
float Elastic(float t) {
    return Expo(t) * std::cos((t - 1) * Pi * 20 / 3);
}

/// Four parabolas, each a quarter as high as the next.
float Bounce(float t) {
    // At t = 0.5, x is 1.375 and the second arc is the highest, at about 0.234.
    const float x = (1 - t) * 2.75F;
    const auto arc = [x](float middle, float height) { return height - Quad(x - middle); };
    return std::max({arc(0, 1), arc(1.5F, 0.25F), arc(2.25F, 0.0625F), arc(2.625F, 0.015625F)});
}

float Out(Curve curve, float t) {
    return 1 - curve(1 - t);
}
float InOut(Curve curve, float t) {
    // With `Quad`, 0.25 gives 0.125 and 0.75 gives 0.875.
    return t < 0.5F ? curve(2 * t) / 2 : 1 - curve(2 - 2 * t) / 2;
}

}  // namespace

float Evaluate(Ease ease, float t) {
    // The ends are answered exactly here, since `Expo` would give about 0.001 at 0.
    if (t <= 0 || t >= 1) return Clamp01(t);
    switch (ease) {
        case Ease::Linear: break;
        case Ease::InQuad: return Quad(t);
        case Ease::OutQuad: return Out(Quad, t);
        case Ease::InOutQuad: return InOut(Quad, t);
        case Ease::InCubic: return Cubic(t);
        case Ease::OutCubic: return Out(Cubic, t);
        case Ease::InOutCubic: return InOut(Cubic, t);
        case Ease::InSine: return Sine(t);
        case Ease::OutSine: return Out(Sine, t);
        case Ease::InOutSine: return InOut(Sine, t);
        case Ease::InExpo: return Expo(t);
        case Ease::OutExpo: return Out(Expo, t);
        case Ease::InBack: return Back(t);
        case Ease::OutBack: return Out(Back, t);
        case Ease::InOutBack: return InOut(Back, t);
        case Ease::OutElastic: return Out(Elastic, t);
        case Ease::OutBounce: return Out(Bounce, t);
    }
    return t;
}

}  // namespace velorun
