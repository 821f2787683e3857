/*
 * Runs the row of rarity tabs. A tap only fires `SelectRarity`; the look changes when the owner
 * calls `SetRarity`, which recolours every tab and animates those whose width must change.
 */
#include "garage/screens/RarityButtons.hpp"

#include "core/localization/EnumExtensions.hpp"
#include "engine/time/Clock.hpp"
#include "engine/tween/Tween.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Label.hpp"
#include "engine/ui/Panel.hpp"
#include "engine/util/Helpers.hpp"
#include "lobby/widgets/ColorsConfig.hpp"

namespace velorun {

namespace {

const ComponentType<RarityButtons> RarityButtonsType;

constexpr float ChangeSeconds = 0.3F;
constexpr float EraseSeconds = 0.1F;
constexpr float WideAspect = 4;

}  // namespace

void RarityButtons::Setup() {
    for (const Rarity rarity : EnumValues<Rarity>()) {
        // The template must hold a child for each rarity, at the index equal to the rarity's
        // number.
        Node& tab = GetNode().ChildAt(size_t(rarity));
        _buttons.push_back({rarity, tab.Get<Button>(), tab.Get<Panel>(), tab.GetInChildren<Label>()});
        _buttons.back().Button->Clicked.Subscribe(*this, [this, rarity] { SelectRarity.Execute(rarity); });
    }
}

void RarityButtons::InitRarities(const std::set<Rarity>& rarities) const {
    for (const ButtonByRarity& tab : _buttons) tab.Button->SetActive(rarities.contains(tab.Rarity));
}

void RarityButtons::SetRarity(Rarity rarity) {
    // After a call at 10.0 s, one at 10.2 s is dropped and one at 10.4 s goes through. The time is
    // stamped even if the rarity stays the same, so under steady calls a change can wait up to 0.3
    // s.
    if (Time::Now() - _lastChangeTime < ChangeSeconds) return;
    _lastChangeTime = Time::Now();
    for (ButtonByRarity& tab : _buttons) {
        const bool current = tab.Rarity == rarity;
        tab.Plate->SetColor(current ? _colorsConfig->GetRarityColor(rarity) : Color::White);
        tab.Text->SetColor(current ? Color::White : Color::Black);
        // Without this check a repeated call would start the typing of the current tab over again.
        if (tab.Wide != current) SetWide(tab, current);
    }
}

void RarityButtons::SetWide(ButtonByRarity& tab, bool wide) const {
    tab.Wide = wide;
    Node& node = tab.Button->GetNode();
    const float height = node.Ui().Size().y;
    KillTweens(node);
    // A narrow tab is square: at a height of 50 it is 50 wide, and the current one 200.
    TweenSize(node, {wide ? WideAspect * height : height, height}, ChangeSeconds);

    // The right side of the assignment below runs before the old subscription is replaced, so
    // without this two effects would briefly work on one label.
    tab.Typing.Dispose();
    tab.Typing = wide ? Helpers::SetTextByDuration(*tab.Text, std::string(EnumName(tab.Rarity)), ChangeSeconds, 1)
                      : Helpers::RemoveTextByDuration(*tab.Text, EraseSeconds, 1);
}

}  // namespace velorun
