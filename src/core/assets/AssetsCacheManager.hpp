/*
 * Declares the record of one asset's last use and the manager that saves a map of them by key.
 */
#pragma once

#include "core/assets/IAssetsCacheManager.hpp"
#include "core/preferences/ManagerWithRepository.hpp"
#include "engine/time/DateTime.hpp"

namespace velorun {

class IDevice;

struct AssetUsageData {
    AssetType Type = AssetType::Texture;
    /// By the device's clock.
    DateTime LastUsageDateTime;

    void Describe(Archive& archive);
};

class AssetsCacheManager final : public IAssetsCacheManager,
                                 public ManagerWithRepository<std::map<std::string, AssetUsageData>> {
public:
    // The key under which the table is saved; with another one, the recorded dates would be lost.
    AssetsCacheManager() : ManagerWithRepository("AssetUsageRepoSaveKey") {}

    void Initialize() override;

    std::filesystem::path PictureFolder() const override;
    void CacheAssetUsage(const std::string& key, AssetType type) override;
    void RemoveAssetUsage(const std::string& key) override;

private:
    // Gives both the stored dates and the time they are compared with, so ages come from one
    // clock.
    Inject<IDevice> _device;
};

}  // namespace velorun
