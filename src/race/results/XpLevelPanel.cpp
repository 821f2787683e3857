#include "race/results/XpLevelPanel.hpp"

#include "engine/util/NumberExtensions.hpp"
#include "garage/xp/IXpManager.hpp"

namespace velorun {

const ComponentType<XpLevelPanel> XpLevelPanelType;

void XpLevelPanel::Init(int points) {
    _level = _xp->Level();
    _addPointsText->SetText("+" + FormatWithCommas(points));
    _levelText->SetText(std::to_string(_level));
    _levelProgress->SetFill(_xp->Progress());
}

void XpLevelPanel::OnEnable() {
    if (_level == _xp->Level()) {
        FillTo(_xp->Progress());
        return;
    }
    // A new level fills the bar to its end and starts it over, rather than running it backward.
    FillTo(1).OnComplete(*this, [this] {
        _level = _xp->Level();
        _levelText->SetText(std::to_string(_level));
        _levelProgress->SetFill(0);
        FillTo(_xp->Progress());
    });
}

Tween XpLevelPanel::FillTo(float share) {
    constexpr float FillSeconds = 0.5F;
    return TweenValue(*this, _levelProgress->Fill(), share, FillSeconds,
                      [this](float now) { _levelProgress->SetFill(now); });
}

}  // namespace velorun
