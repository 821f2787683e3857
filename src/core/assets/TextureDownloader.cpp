/*
 * Looks for a picture in memory, then on disk, and only then asks the server. The first two call
 * back before `LoadImage` returns and give an empty subscription. The file's path is the key
 * throughout: in memory, on disk and in the usage table.
 */
#include "core/assets/TextureDownloader.hpp"

#include "core/assets/IAssetsCacheManager.hpp"
#include "core/assets/ImageDownloader.hpp"
#include "engine/assets/Assets.hpp"
#include "engine/base/Log.hpp"
#include "platform/system/Files.hpp"

namespace velorun {

namespace {

/// The address's last segment, made into a name that cannot leave its folder.
std::string FileName(std::string_view url) {
    constexpr size_t Longest = 120;
    // Without a slash `rfind` gives `npos`, and adding 1 wraps to 0, so the whole text is kept.
    url.remove_prefix(url.rfind('/') + 1);
    if (url.starts_with('?')) url.remove_prefix(1);
    std::string name(url.substr(0, Longest));
    std::ranges::replace_if(
        name, [](unsigned char c) { return c > 127 || !(std::isalnum(c) || c == '.' || c == '-'); }, '_');
    // The prefix rules out an empty name, `.` and `..`: the last becomes `_..`.
    return name.empty() || name.starts_with('.') ? '_' + name : name;
}

}  // namespace

Subscription TextureDownloader::LoadImage(Owner& owner, const std::string& url,
                                          std::function<void(SpritePtr)> onComplete) {
    const auto file = _cache->PictureFolder() / FileName(url);
    SpritePtr picture = _downloaded.contains(file) ? _downloaded[file] : nullptr;
    if (const auto bytes = picture ? std::nullopt : ReadWholeFile(file)) {
        _cache->CacheAssetUsage(file, AssetType::Texture);
        // If the file does not decode, `picture` stays null and the download below takes over.
        Assets::Attempt([&] { picture = Sprite::FromBytes(*bytes, file, ImageDownloader::MaxPixels); });
    }
    if (picture) {
        onComplete(picture);
        return {};
    }
    const auto onSuccess = [this, file, onComplete](const SpritePtr& downloaded) {
        Keep(file, downloaded);
        onComplete(downloaded);
    };
    return ImageDownloader::Download(owner, url, onSuccess, [onComplete](const std::string& error) {
        Log::Error("Downloading error {}", error);
        onComplete(nullptr);
    });
}

void TextureDownloader::Keep(const std::filesystem::path& file, const SpritePtr& picture) {
    // When two downloads of one picture overlap, the second finds the entry and writes nothing.
    if (!_downloaded.emplace(file, picture).second) return;
    _cache->CacheAssetUsage(file, AssetType::Texture);
    // The future is stored because the destructor of one from `std::async` waits for its task;
    // dropping it here would block until the file is written.
    _writes.push_back(std::async(std::launch::async, [file, picture] {
        std::error_code ignored;
        std::filesystem::create_directories(file.parent_path(), ignored);
        WriteFileAtomically(file, picture->EncodePng());
    }));
}

}  // namespace velorun
