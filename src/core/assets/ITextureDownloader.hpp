#pragma once

#include <functional>
#include <string>

#include "engine/reactive/Owner.hpp"
#include "engine/render/Sprite.hpp"

namespace velorun {

/// Pictures from the server, cached on disk and in memory.
class ITextureDownloader {
public:
    virtual ~ITextureDownloader() = default;

    /// Calls back at once when the picture is cached, and with null when it cannot be had.
    virtual Subscription LoadImage(Owner& owner, const std::string& url, std::function<void(SpritePtr)> onComplete) = 0;
};

}  // namespace velorun
