#pragma once

#include "core/products/Product.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Label.hpp"
#include "engine/ui/Picture.hpp"

namespace velorun {

class IPackManager;
struct PackConfig;

/// A pack's picture, with a count when there are several.
class PackItem final : public Component {
public:
    void Init(const PackConfig& packConfig, int count);
    void Init(PackId pack, int count);
    void Init(const Pack& pack, int count) { Init(pack.PackId, count); }
    void SetInfoButtonActive(bool active) const { _infoButton->SetActive(active); }

private:
    Child<Picture> _bg{*this, "art"};
    Child<Label> _countText{*this, "count"};
    Child<Button> _infoButton{*this, "info"};
    Inject<IPackManager> _packs;
    const PackConfig* _config = nullptr;
};

}  // namespace velorun
