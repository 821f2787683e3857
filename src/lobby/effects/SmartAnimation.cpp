/*
 * Plays template-configured effects over a widget: a wipe, a flash and a travelling shine. Play
 * waits a frame and then starts the flash and the wipe side by side, each only if its attribute
 * was given. The shine is a separate component that starts itself in Prepare unless told not to.
 * Both take their effect templates from the shared config.
 */
#include "lobby/effects/SmartAnimation.hpp"

#include "engine/data/Archive.hpp"
#include "engine/render/world/ParticleSystem.hpp"
#include "engine/tween/Tween.hpp"
#include "engine/ui/RectTransform.hpp"

namespace velorun {

const ComponentType<SmartAnimation> SmartAnimationType;
const ComponentType<SmartLineShineAnimation> SmartLineShineAnimationType;

namespace {

constexpr float ShineUnitsPerSecond = 300;

/// The share of the widget that is left when it is wiped away, for each `AnimDirection`.
constexpr Rect Collapsed[]{
    {{0, 0}, {1, 0}}, {{0, 1}, {1, 1}}, {{1, 0}, {1, 1}}, {{0, 0}, {0, 1}}, {{0.5F, 0.5F}, {0.5F, 0.5F}}};

}  // namespace

void SmartAnimationConfig::Describe(Archive& archive) {
    archive.Required("ShineTemplate", ShineTemplate);
    archive.Required("ColorSprite", ColorSprite);
}

void SmartAnimation::Read(const Attributes& attributes) {
    // When both attributes are present, conceal wins. The reveal delay and duration time either
    // kind of wipe.
    HideWithMask = attributes.Has("conceal");
    AddMask = HideWithMask || attributes.Has("reveal");
    attributes(HideWithMask ? "conceal" : "reveal", MaskAnimDirection);
    attributes("reveal-delay", MaskAnimDelay);
    attributes("reveal-duration", MaskAnimDuration);
    FullWhite = attributes.Has("flash");
    attributes("flash", FullWhiteDuration);
    attributes("flash-delay", FullWhiteDelay);
    attributes("flash-stay", FullWhiteStayDuration);
}

void SmartAnimation::Play() {
    OnNextFrame(*this, [this] { StartAnimations(); });
}

void SmartAnimation::StartAnimations() {
    if (FullWhite) Flash();
    if (AddMask) Wipe();
}

void SmartAnimation::Flash() {
    Node& flash = Instantiate(_config->ColorSprite, GetNode());
    flash.Alpha = 0;
    // The same duration serves the fade in and the fade out, with the stay as the delay between
    // them. A negative stay returns early, so the flash node remains.
    TweenFade(flash, 1, FullWhiteDuration).SetDelay(FullWhiteDelay).OnComplete(*this, [this, &flash] {
        if (FullWhiteStayDuration < 0) return;
        TweenFade(flash, 0, FullWhiteDuration).SetDelay(FullWhiteStayDuration).OnComplete(flash, [&flash] {
            flash.Destroy();
        });
    });
}

void SmartAnimation::Wipe() {
    // The widget is uncovered rather than resized, so that nothing in it or beside it is laid out anew.
    const auto show = [this, collapsed = Collapsed[size_t(MaskAnimDirection)]](float share) {
        // Each edge moves from the collapsed strip to the full widget. For Center, a share of 0.5
        // gives (0.25, 0.25) to (0.75, 0.75). A full share removes the wipe altogether.
        const Rect shown{Lerp(collapsed.min, Vec2{0, 0}, share), Lerp(collapsed.max, Vec2{1, 1}, share)};
        Ui().Wipe = share < 1 ? std::optional(shown) : std::nullopt;
    };
    const float from = HideWithMask ? 1 : 0;
    // Applied at once, because the tween may be delayed and the widget would otherwise show its
    // old state until then.
    show(from);
    TweenValue(*this, from, 1 - from, MaskAnimDuration, show).SetDelay(MaskAnimDelay);
}

void SmartLineShineAnimation::Read(const Attributes& attributes) {
    attributes("shine-on-start", _enableOnStart);
    attributes("shine-shape", _shape);
    attributes("shine-scale", _scale);
}

void SmartLineShineAnimation::Prepare() {
    if (_enableOnStart) Init();
}

void SmartLineShineAnimation::Init() {
    // A repeated call reuses the existing shine node.
    if (!_shine) _shine = Instantiate(_config->ShineTemplate, GetNode());
    _shine->GetInChildren<ParticleSystem>()->Play();
    if (_shape != Shape::Line) return;
    // The old endless tween must go before the position is reset, or two would move the same node.
    KillTweens(*_shine);
    _shine->Scale = {_scale, _scale};
    _shine->Position = {};
    _shine->Ui().SetAnchor({0, 0.5F});
    // The width is read once, here. At 300 units a second, a widget 600 wide takes 2 seconds each
    // way.
    TweenMoveAtSpeed(*_shine, {Ui().Size().x, 0}, ShineUnitsPerSecond)
        .SetEase(Ease::Linear)
        .SetLoops(Tween::Forever, LoopType::Yoyo);
}

}  // namespace velorun
