/*
 * Declares a downloader that hands a picture to a callback and holds sprites in memory along with
 * the futures of its writes.
 */
#pragma once

#include <future>
#include <map>

#include "core/assets/ITextureDownloader.hpp"
#include "engine/inject/Inject.hpp"

namespace velorun {

class IAssetsCacheManager;

class TextureDownloader final : public ITextureDownloader, public Service {
public:
    Subscription LoadImage(Owner& owner, const std::string& url, std::function<void(SpritePtr)> onComplete) override;

private:
    void Keep(const std::filesystem::path& file, const SpritePtr& picture);

    Inject<IAssetsCacheManager> _cache;
    // Keyed by file path, whereas LoadImage is asked by URL.
    std::map<std::filesystem::path, SpritePtr> _downloaded;
    std::vector<std::future<void>> _writes;
};

}  // namespace velorun
