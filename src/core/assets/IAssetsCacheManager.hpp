#pragma once

#include <filesystem>
#include <string>

namespace velorun {

enum class AssetType { Texture, Bundle };

/// Remembers when each downloaded file was last used, and at every start deletes those that have gone stale.
class IAssetsCacheManager {
public:
    virtual ~IAssetsCacheManager() = default;

    /// Where pictures are kept. Nothing outside it is ever deleted.
    virtual std::filesystem::path PictureFolder() const = 0;

    /// The key of a picture is its file's path.
    virtual void CacheAssetUsage(const std::string& key, AssetType type) = 0;
    virtual void RemoveAssetUsage(const std::string& key) = 0;
};

}  // namespace velorun
