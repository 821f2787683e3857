#pragma once

#include <functional>
#include <string>

#include "engine/reactive/Owner.hpp"
#include "engine/render/Sprite.hpp"

namespace velorun {

namespace ImageDownloader {

/// No picture from outside may be larger.
inline constexpr size_t MaxBytes = 4 << 20;
inline constexpr size_t MaxPixels = 2048 * 2048;

/// Fetches a PNG or a JPEG. Either callback may be empty.
Subscription Download(Owner& owner, const std::string& url, std::function<void(SpritePtr)> onSuccess,
                      std::function<void(const std::string&)> onError);

}  // namespace ImageDownloader

}  // namespace velorun
