#pragma once

#include <string>

#include "engine/templates/Template.hpp"

namespace velorun {

class Archive;

struct SmartAnimationConfig {
    std::string ShineTemplate;
    /// The template of the flash.
    std::string ColorSprite;

    void Describe(Archive& archive);
};

/// Reveals or hides its widget from one edge, and can flash it white. In a template: `reveal` or `conceal` (a
/// direction) with `reveal-delay` and `reveal-duration`; `flash` (seconds to fade) with `flash-delay` and `flash-stay`.
class SmartAnimation final : public Component {
public:
    enum class AnimDirection { TopToBottom, BottomToTop, LeftToRight, RightToLeft, Center };

    bool AddMask = false;
    bool HideWithMask = false;
    AnimDirection MaskAnimDirection = AnimDirection::LeftToRight;
    float MaskAnimDelay = 0;
    float MaskAnimDuration = 0.25F;
    bool FullWhite = false;
    float FullWhiteDelay = 0;
    float FullWhiteDuration = 0.12F;
    /// A negative stay leaves the widget white.
    float FullWhiteStayDuration = 0;

    /// Starts on the next frame, when the widget has its size.
    void Play();
    void StartAnimations();

private:
    void Read(const Attributes& attributes) override;
    void Flash();
    void Wipe();

    Inject<SmartAnimationConfig> _config;
};

/// Runs a shine back and forth along its widget.
class SmartLineShineAnimation final : public Component {
public:
    enum class Shape { Line, Rectangle };

    void Init();

private:
    void Read(const Attributes& attributes) override;
    void Prepare() override;

    Inject<SmartAnimationConfig> _config;
    Handle<Node> _shine;
    Shape _shape = Shape::Line;
    float _scale = 0.2F;
    bool _enableOnStart = true;
};

}  // namespace velorun
