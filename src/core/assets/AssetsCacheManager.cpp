/*
 * Keeps a saved table of when each asset was last used and clears out old entries at the start.
 */
#include "core/assets/AssetsCacheManager.hpp"

#include "core/preferences/Serialized.hpp"
#include "platform/device/IDevice.hpp"

namespace velorun {

namespace {

constexpr double PictureDays = 7;
constexpr double BundleDays = 10;

}  // namespace

void AssetUsageData::Describe(Archive& archive) {
    archive("Type", Type);
    DescribeDate(archive, "LastUsageDateString", LastUsageDateTime);
}

void AssetsCacheManager::Initialize() {
    Load();
    std::erase_if(_repository, [this](const auto& entry) {
        const auto& [key, usage] = entry;
        const double age = (_device->UtcNow() - usage.LastUsageDateTime).TotalDays();
        // A picture last used 6.9 days ago stays and one at exactly 7 goes; a bundle has until 10.
        // A date in the future gives a negative age and stays.
        if (age < (usage.Type == AssetType::Texture ? PictureDays : BundleDays)) return false;
        std::error_code ignored;
        const std::filesystem::path file(key);
        // Only a regular file directly in the picture folder is deleted. For any other key, and
        // when deleting fails, just the entry goes.
        if (file.parent_path() == PictureFolder() && std::filesystem::is_regular_file(file, ignored))
            std::filesystem::remove(file, ignored);
        return true;
    });
    Save();
}

std::filesystem::path AssetsCacheManager::PictureFolder() const {
    return _device->DataFolder() / "pictures";
}

void AssetsCacheManager::CacheAssetUsage(const std::string& key, AssetType type) {
    _repository[key] = {type, _device->UtcNow()};
    Save();
}

void AssetsCacheManager::RemoveAssetUsage(const std::string& key) {
    _repository.erase(key);
    Save();
}

}  // namespace velorun
