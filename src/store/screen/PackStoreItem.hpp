#pragma once

#include "core/products/ProductKinds.hpp"
#include "engine/ui/Button.hpp"
#include "lobby/widgets/TextWithMark.hpp"
#include "lobby/widgets/TimerPanel.hpp"
#include "store/cardpacks/PackShowcase.hpp"

namespace velorun {

class IPackManager;
class IStoreManager;

/// A pack's tile. Its buttons only say how the pack is to be had: all of them do `onClick`.
class PackStoreItem final : public Component {
public:
    void Init(const PackConfig& config, const Action& onClick);

private:
    void Refresh();
    void SetTimer();
    /// The pack's time is up: it can no longer be bought.
    void EndSale() const;

    Child<PackShowcase> _showcase{*this, "."};
    Child<TextWithMark> _nameText{*this, "name"};
    Child<Label> _grantsText{*this, "grants"};
    Child<TimerPanel> _timerPanel{*this, "ends"};
    Child<Button> _buyButton{*this, "buy"};
    Child<Button> _freeButton{*this, "free"};
    Child<Button> _timerButton{*this, "wait"};
    Child<Node> _adPanel{*this, "ad"};
    Inject<ILocalizationManager> _localization;
    Inject<IPackManager> _packs;
    Inject<IStoreManager> _store;
    Inject<ITimeService> _time;
    const PackConfig* _config = nullptr;
    Subscription _countdown;
};

}  // namespace velorun
