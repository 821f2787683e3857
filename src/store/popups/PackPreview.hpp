#pragma once

#include "core/products/Product.hpp"
#include "engine/inject/Inject.hpp"
#include "engine/scene/Component.hpp"

namespace velorun {

class IGarageManager;
struct PackConfig;

/// Every card that a pack can hold for this player, best first.
class PackPreview final : public Component {
public:
    void Init(const PackConfig& config) const;

private:
    void AddBlueprints(std::vector<Blueprint> blueprints, bool featured) const;
    void AddImportParts(std::vector<ImportPartCard> parts, bool featured) const;
    template <class Kind, class Worth>
    void AddBestFirst(std::vector<Kind> cards, bool featured, Worth worth) const;

    Inject<IGarageManager> _garage;
};

}  // namespace velorun
