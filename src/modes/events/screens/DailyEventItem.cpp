/*
 * Shows one daily event as a card and animates its selection. Init fills the card and passes every
 * tap to the caller's action, which decides between selecting and entering; SetSelected then shows
 * the outcome.
 */
#include "modes/events/screens/DailyEventItem.hpp"

#include "core/localization/ILocalizationManager.hpp"
#include "engine/tween/Tween.hpp"
#include "engine/ui/RectTransform.hpp"
#include "modes/events/EventConfig.hpp"

namespace velorun {

const ComponentType<DailyEventItem> DailyEventItemType;

namespace {

constexpr float SelectedScale = 1.15F;
constexpr float GrowSeconds = 0.3F;

}  // namespace

void DailyEventItem::Init(const EventConfig& config, Action onClick) {
    // Only the address is kept, so the config has to outlive the card.
    _config = &config;
    GetNode().Id = config.AssetName;
    _freeTryObject->SetActive(config.FreeTry);
    _backdrop->SetSource(config.EventScreenBgReference);
    _image->SetSource(config.ImageReference);
    _nameText->SetText(_localization->GetText(config.TitleKey));
    _ticketText->SetText(std::to_string(config.Tickets));
    _timer->Init(config);
    _enterButton->Clicked.Subscribe(*this, std::move(onClick));
}

void DailyEventItem::SetSelected(bool selected) {
    _buttonObject->SetActive(selected);
    Node& card = GetNode();
    // A tween still running would fight the new one over the scale. The new one starts from the
    // present scale, so a quick change of selection doesn't jump.
    KillTweens(card);
    TweenValue(card, card.Scale.x, selected ? SelectedScale : 1, GrowSeconds, [&card](float scale) {
        card.Scale = {scale, scale};
        // The neighbours make room as it grows.
        const Vec2 room{card.Ui().Size().x * (scale - 1) / 2, 0};
        // A card 200 wide at scale 1.15 gets 200 * 0.15 / 2 = 15 on either side.
        card.Ui().SetMargin({room, room});
    });
}

}  // namespace velorun
