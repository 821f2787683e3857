#include "store/packs/PackItem.hpp"

#include "store/packs/IPackManager.hpp"

namespace velorun {

const ComponentType<PackItem> PackItemType;

void PackItem::Init(const PackConfig& packConfig, int count) {
    _config = &packConfig;
    _bg->SetSource(packConfig.BgReference);
    _countText->GetNode().Parent()->SetActive(count > 1);
    _countText->SetText("x" + std::to_string(count));
}

void PackItem::Init(PackId pack, int count) {
    Init(_packs->GetPack(pack), count);
}

}  // namespace velorun
