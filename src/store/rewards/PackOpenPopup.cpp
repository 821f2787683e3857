/*
 * Shows a pack being opened, then gives way to the cards. The overloads of `Init` all end in the
 * one that takes a debt, and those given a count first draw and owe the cards through the pack
 * manager. The pack stays in view until the container starts opening or is skipped, and the header
 * then takes its place.
 */
#include "store/rewards/PackOpenPopup.hpp"

#include <fmt/format.h>

#include "garage/IGarageManager.hpp"
#include "store/packs/IPackManager.hpp"

namespace velorun {

const ComponentType<PackOpenPopup> PackOpenPopupType;

void PackOpenPopup::Init(PackId id, int count) const {
    Init(_packs->GetPack(id), count);
}

void PackOpenPopup::Init(IPendingRewards::Debt cards, const PackConfig& config) const {
    _pack->Init(config, 1);
    _garageLevelText->GetNode().Parent()->SetActive(config.DropByGarageLevel);
    _garageLevelText->SetText(fmt::format("LV-{} GARAGE", _garage->GetGarageLevel()));
    _rewardingContainer->Init(cards);
}

void PackOpenPopup::Init(const PackConfig& config, int count) const {
    Init(_packs->OweCards(config, count), config);
}

void PackOpenPopup::Prepare() {
    constexpr float FlashAt = 1.3F;
    RevealPopup::Prepare();
    _flashTimer = SecondsTimer(*this, FlashAt, [this] { _flash->Play(); });
    _rewardingContainer->OnStartOpening.Subscribe(*this, [this] { ShowHeader(); });
    _rewardingContainer->OnSkip.Subscribe(*this, [this] { ShowHeader(); });
}

void PackOpenPopup::ShowHeader() {
    // Cancels a flash that has not played yet, as the pack it belongs to is about to vanish. A
    // skip after the start runs this a second time, which changes nothing.
    _flashTimer.Dispose();
    _header->SetActive(true);
    _pack->SetActive(false);
}

}  // namespace velorun
