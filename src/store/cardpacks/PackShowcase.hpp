#pragma once

#include "engine/inject/Inject.hpp"
#include "engine/templates/Template.hpp"
#include "engine/ui/Label.hpp"
#include "engine/ui/Panel.hpp"
#include "store/packs/PackItem.hpp"

namespace velorun {

class IGarageManager;
class ILocalizationManager;
struct PackConfig;

/// A pack on a plate of its own colours, with the garage level that its cards depend on.
class PackShowcase final : public Component {
public:
    void Init(const PackConfig& config) const;

private:
    Child<Panel> _plate{*this, "."};
    Child<PackItem> _packItem{*this, "pack"};
    Child<Label> _garageLevelText{*this, "garage-level"};
    Inject<IGarageManager> _garage;
    Inject<ILocalizationManager> _localization;
};

}  // namespace velorun
