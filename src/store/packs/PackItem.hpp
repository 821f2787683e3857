#pragma once

#include "core/products/Product.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Label.hpp"
#include "engine/ui/Picture.hpp"

namespace velorun {

class IPackManager;
class IPopupManager;
struct PackConfig;

/// A pack's picture, with a count when there are several.
class PackItem final : public Component {
public:
    void Init(const PackConfig& packConfig, int count);
    void Init(PackId pack, int count);
    void Init(const Pack& pack, int count) { Init(pack.PackId, count); }
    /// Opens the popup that says what the pack holds.
    void ShowInfo() const;
    void SetInfoButtonActive(bool active) const { _infoButton->SetActive(active); }

private:
    void Prepare() override;

    Child<Picture> _bg{*this, "art"};
    Child<Label> _countText{*this, "count"};
    Child<Button> _infoButton{*this, "info"};
    Inject<IPackManager> _packs;
    Inject<IPopupManager> _popups;
    const PackConfig* _config = nullptr;
};

}  // namespace velorun
