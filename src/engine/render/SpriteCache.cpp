#include "engine/render/SpriteCache.hpp"

#include <algorithm>
#include <climits>

#include "engine/render/RasterLevel.hpp"
#include "engine/render/Texture.hpp"

namespace velorun {
namespace {

constexpr size_t BudgetScreens = 4;
constexpr size_t MinBudgetBytes = size_t{12} << 20;

/// A texture this much too small may still stand in for a moment.
constexpr int StandInLevels = 2 * RasterLevel::PerOctave;

constexpr float MinSide = 8;
constexpr float MaxSide = 3400;
constexpr float MaxPixels = 3e6F;
/// What is smaller on screen is made larger, so that filtering keeps it sharp. What is larger is made at the
/// nearest size, and what is larger still, which is backgrounds and skies, at the size below: a stretch of up to a
/// fifth does not show in such pictures, and they are most of the memory that textures take.
constexpr float SmallSide = 256;
constexpr float LargeSide = 1024;

/// Of the picture's longer side.
constexpr float OutlineWidth = 0.009F;

int LevelFor(const Sprite& sprite, float scale) {
    const Vec2 size = sprite.Size();
    const float side = std::max(size.x, size.y);
    const bool small = side * scale < SmallSide;
    const bool large = side * scale >= LargeSide;
    if (small) scale *= RasterLevel::Oversampling;
    scale = std::min({std::max(scale, MinSide / side), MaxSide / side, std::sqrt(MaxPixels / (size.x * size.y))});
    if (!sprite.IsScalable()) scale = std::min(scale, 1.F);
    if (small) return RasterLevel::For(scale);
    return large ? RasterLevel::For(scale) - 1 : RasterLevel::Nearest(scale);
}

Image Greyed(Image image) {
    std::for_each(image.Row(0), image.Row(image.Height()), [](Pixel& pixel) {
        pixel.r = pixel.g = pixel.b = uint8_t((pixel.r * 77 + pixel.g * 150 + pixel.b * 29) >> 8);
    });
    return image;
}

Image OutlineOf(const Image& image) {
    const int width = image.Width();
    const int height = image.Height();
    const int reach = std::max(2, int(float(std::max(width, height)) * OutlineWidth));
    const int slant = (reach * 7 + 5) / 10;
    const auto alpha = [&](int x, int y) -> uint8_t {
        return x < 0 || y < 0 || x >= width || y >= height ? 0 : image.Row(y)[x].a;
    };
    Image outline(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const uint8_t own = alpha(x, y);
            if (own == 0) continue;
            const auto edge =
                uint8_t(own - std::min({own, alpha(x - reach, y), alpha(x + reach, y), alpha(x, y - reach),
                                        alpha(x, y + reach), alpha(x - slant, y - slant), alpha(x + slant, y - slant),
                                        alpha(x - slant, y + slant), alpha(x + slant, y + slant)}));
            outline.Row(y)[x] = {edge, edge, edge, edge};
        }
    }
    return outline;
}

}  // namespace

std::shared_ptr<Texture> SpriteCache::Find(const SpritePtr& sprite, float scale, SpriteLook look, bool exact) {
    const Key key{sprite->Id(), look, LevelFor(*sprite, scale)};
    Entry* fitting = nullptr;
    Entry* standIn = nullptr;
    bool busy = false;
    const auto end = _entries.upper_bound({key.Sprite, look, INT_MAX});
    for (auto it = _entries.lower_bound({key.Sprite, look, key.Level - StandInLevels}); it != end; ++it) {
        const int excess = it->first.Level - key.Level;
        const bool ready = it->second.Pixels->IsReady();
        if (!fitting && (excess == 0 || excess == 1)) fitting = &it->second;
        if (ready && (!standIn || excess <= 1)) standIn = &it->second;
        busy = busy || !ready;
    }
    if (exact) standIn = nullptr;

    // A zoom passes many sizes. One at a time is made, and those passed meanwhile are skipped.
    if (!fitting && !(standIn && busy)) fitting = &Make(sprite, key);
    if (fitting) fitting->LastFrame = _frame;
    Entry& shown = fitting && (!standIn || fitting->Pixels->IsReady()) ? *fitting : *standIn;
    shown.LastFrame = _frame;
    return shown.Pixels;
}

SpriteCache::Entry& SpriteCache::Make(const SpritePtr& sprite, const Key& key) {
    const Vec2 size = sprite->Size() * RasterLevel::Scale(key.Level);
    const int width = std::max(1, int(std::lround(size.x)));
    const int height = std::max(1, int(std::lround(size.y)));
    auto texture = std::make_shared<Texture>(width, height, [sprite, width, height, look = key.Look] {
        Image image = sprite->Rasterise(width, height);
        if (look == SpriteLook::Grey) return Greyed(std::move(image));
        if (look == SpriteLook::Outline) return OutlineOf(image);
        return image;
    });
    _bytes += texture->Bytes();
    _unstarted.push_back(texture);
    return _entries[key] = {std::move(texture), sprite};
}

bool SpriteCache::IsBusy() const {
    return !_unstarted.empty() ||
           std::ranges::any_of(_entries, [](const auto& entry) { return !entry.second.Pixels->IsReady(); });
}

void SpriteCache::EndFrame(Vec2 screenSize) {
    const size_t budget = std::max(size_t(screenSize.x * screenSize.y) * sizeof(Pixel) * BudgetScreens, MinBudgetBytes);
    while (_bytes > budget) {
        const auto oldest = std::ranges::min_element(_entries, {}, [](const auto& entry) {
            return std::pair(!entry.second.Source.expired(), entry.second.LastFrame);
        });
        const Entry& entry = oldest->second;
        if ((entry.LastFrame == _frame && !entry.Source.expired()) || !entry.Pixels->IsReady()) break;
        _bytes -= entry.Pixels->Bytes();
        _entries.erase(oldest);
    }
    for (const auto& texture : _unstarted) texture->Start();
    _unstarted.clear();
    ++_frame;
}

}  // namespace velorun
