#pragma once

#include "engine/assets/Assets.hpp"
#include "engine/inject/Inject.hpp"

namespace velorun {

/// Configurations by key, each loaded once and then kept.
class IAssetsManager {
public:
    virtual ~IAssetsManager() = default;

    template <class Config>
    const Config& GetAsset(std::string_view key) const {
        return Catalogue().Config<Config>(key);
    }

private:
    virtual Assets& Catalogue() const = 0;
};

class AssetsManager final : public IAssetsManager, public Service {
    Assets& Catalogue() const override { return *_assets; }

    Inject<Assets> _assets;
};

}  // namespace velorun
