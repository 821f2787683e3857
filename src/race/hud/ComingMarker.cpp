/*
 * Displays one hazard with its icon, its distance and a blinking alarm. The caller picks the
 * hazard with ShowMarker, then feeds UpdateDistance as the car moves, and ends with Hide. The
 * blink only steps up from None to Slow to Fast within a warning, which is why OnBlinking fires
 * once.
 */
#include "race/hud/ComingMarker.hpp"

#include "engine/util/NumberExtensions.hpp"

namespace velorun {

const ComponentType<ComingMarker> ComingMarkerType;

namespace {

constexpr float SlowBlinkMetres = 100;
constexpr float FastBlinkMetres = 50;
constexpr float SlowBlinkSeconds = 0.15F;
constexpr float FastBlinkSeconds = 0.05F;
/// The distance counts down in steps that can be read at speed.
constexpr int MetresPerStep = 10;

}  // namespace

void ComingMarker::ShowMarker(MapMarker& marker, std::string_view iconTemplate) {
    if (marker.Type <= MapMarkerType::Opponent) return;
    SetBlink(Blink::None);
    _markersContainer->DestroyChildren();
    Instantiate(iconTemplate, *_markersContainer);
    SetActive(true);
    _current = marker;
    OnShow.Execute();
}

void ComingMarker::UpdateDistance(float distance) {
    if (!_current) return;
    // The integer division drops the remainder: 87.6 becomes 87, then 8, and shows as 80.
    _distanceText->SetText(FormatWithCommas(int(distance) / MetresPerStep * MetresPerStep) + " m");
    if (distance < SlowBlinkMetres && _blink == Blink::None) {
        SetBlink(Blink::Slow);
        OnBlinking.Execute();
    }
    // Tested after the slow step, so a hazard first measured at 40 metres passes through Slow to
    // Fast in one call and still fires OnBlinking.
    if (distance < FastBlinkMetres && _blink == Blink::Slow) SetBlink(Blink::Fast);
}

void ComingMarker::Hide() {
    if (!GetNode().IsActive()) return;
    SetActive(false);
    SetBlink(Blink::None);
    _current = {};
}

void ComingMarker::SetBlink(Blink blink) {
    _blink = blink;
    // The old fade repeats forever, so it has to be stopped before the alpha is reset and another
    // begins.
    KillTweens(*_warningImage);
    _warningImage->Alpha = 1;
    if (blink == Blink::None) return;
    TweenFade(*_warningImage, 0, blink == Blink::Slow ? SlowBlinkSeconds : FastBlinkSeconds)
        .SetLoops(Tween::Forever, LoopType::Yoyo);
}

}  // namespace velorun
