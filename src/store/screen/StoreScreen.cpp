#include "store/screen/StoreScreen.hpp"

#include "engine/tween/Tween.hpp"

namespace velorun {

const ComponentType<StoreScreen> StoreScreenType;

namespace {

constexpr float ScrollSeconds = 0.3F;
/// On a screen taller than this, the sections grow to fill it.
constexpr float TallestUnscaled = 1080;

}  // namespace

void StoreScreen::Init(const std::any& parameters) {
    const auto* settings = std::any_cast<Settings>(&parameters);
    if (!settings) return;

    // Aimed at the section itself, whose place depends on the window and on which bundles are left.
    Node& section = settings->StoreType == StoreType::TokenStore ? *_tokenStore : *_coinStore;
    KillTweens(*_scrollRect);
    Tween(*_scrollRect, ScrollSeconds, [this, &section, from = _scrollRect->Offset()](float share) {
        _scrollRect->SetOffset(Lerp(from, _scrollRect->OffsetOf(section), share));
    });
}

void StoreScreen::LateUpdate() {
    const float height = _scrollRect->Ui().Size().y;
    const Vec2 natural = _sections->Ui().Size();
    const float scale = height > TallestUnscaled ? height / natural.y : 1;
    _sections->Scale = {scale, scale};
    _scrollRect->Content().Ui().SetWidth(natural.x * scale);
}

}  // namespace velorun
