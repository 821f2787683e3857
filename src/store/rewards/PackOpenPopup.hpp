#pragma once

#include "store/packs/PackItem.hpp"
#include "store/rewards/RevealPopup.hpp"

namespace velorun {

class IGarageManager;

/// Opens packs that are in the player's stock.
class PackOpenPopup final : public RevealPopup {
public:
    void Init(PackId id, int count) const;
    void Init(const PackConfig& config, int count) const;
    /// Reveals cards already drawn from packs of this kind and owed (`IPackManager::OweCards`).
    void Init(IPendingRewards::Debt cards, const PackConfig& config) const;

private:
    void Prepare() override;
    void ShowHeader();

    Child<PackItem> _pack{*this, "pack"};
    Child<Node> _header{*this, "header"};
    Child<Label> _garageLevelText{*this, "garage-level"};
    Inject<IGarageManager> _garage;
    Inject<IPackManager> _packs;
    Subscription _flashTimer;
};

}  // namespace velorun
