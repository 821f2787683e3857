/*
 * Fills the section with pack tiles, each of which opens the buying popup for its pack. The packs
 * are read once, in Prepare, so one gained later gets no tile until that runs again.
 */
#include "lobby/popups/IPopupManager.hpp"
#include "lobby/widgets/InfoPanel.hpp"
#include "store/packs/IPackManager.hpp"
#include "store/packs/PackConfig.hpp"
#include "store/popups/PackBuyPopup.hpp"
#include "store/screen/PackStoreItem.hpp"

namespace velorun {

/// A tile for each pack that is on sale or in the player's stock.
class CardPackStore final : public Component {
    void Prepare() override {
        for (const PackConfig* config : _packs->GetStoreOrOwnedPacks()) {
            // The callback keeps the pointer to the config, which must therefore outlive the tile.
            Instantiate<PackStoreItem>(*_container).Init(*config, [this, config] {
                _popups->ShowPopup<PackBuyPopup>([config](PackBuyPopup& popup) { popup.Init(*config); });
            });
        }
        _infoPanel->OpenWith(*_infoButton);
    }

    Child<Node> _container{*this, "tiles"};
    Child<InfoPanel> _infoPanel{*this, "about"};
    Child<Button> _infoButton{*this, "about-button"};
    Inject<IPackManager> _packs;
    Inject<IPopupManager> _popups;
};

const ComponentType<CardPackStore> CardPackStoreType;

}  // namespace velorun
