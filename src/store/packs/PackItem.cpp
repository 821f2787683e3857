/*
 * Fills in a pack's card and opens the pack's details when the info button is pressed.
 */
#include "store/packs/PackItem.hpp"

#include "engine/util/NumberExtensions.hpp"
#include "lobby/popups/IPopupManager.hpp"
#include "store/packs/IPackManager.hpp"
#include "store/popups/PackBuyPopup.hpp"

namespace velorun {

const ComponentType<PackItem> PackItemType;

void PackItem::Init(const PackConfig& packConfig, int count) {
    // Kept as a pointer, so the config must outlive the item. ShowInfo dereferences it, so Init
    // has to come first.
    _config = &packConfig;
    _bg->SetSource(packConfig.BgReference);
    _countText->GetNode().Parent()->SetActive(count > 1);
    _countText->SetText("x" + FormatWithCommas(count));
}

void PackItem::Init(PackId pack, int count) {
    Init(_packs->GetPack(pack), count);
}

void PackItem::Prepare() {
    _infoButton->Clicked.Subscribe(*this, [this] { ShowInfo(); });
}

void PackItem::ShowInfo() const {
    // Captures the config pointer instead of the item, so the popup's setup does not depend on the
    // item.
    _popups->ShowPopup<PackBuyPopup>([config = _config](PackBuyPopup& popup) { popup.Init(*config); });
}

}  // namespace velorun
