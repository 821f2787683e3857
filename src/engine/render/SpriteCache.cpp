#include "engine/render/SpriteCache.hpp"

#include <algorithm>
#include <climits>
#include <utility>

#include "engine/render/RasterLevel.hpp"
#include "engine/render/Texture.hpp"

namespace velorun {
namespace {

constexpr size_t BudgetScreens = 4;

/// A size kept this many frames is taken to stay. A zoom, or what the camera's zoom moves, passes sizes quicker.
constexpr uint64_t HoldFrames = 15;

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

/// The pixels of a texture made at `level`.
std::pair<int, int> LevelPixels(const Sprite& sprite, int level) {
    const Vec2 size = sprite.Size() * RasterLevel::Scale(level);
    return {std::max(1, int(std::lround(size.x))), std::max(1, int(std::lround(size.y)))};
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
    // What came in at a size of its own and then changes size, as in a zoom, is shown at that size until another is
    // made.
    for (auto it = _entries.lower_bound({key.Sprite, look, INT_MIN}); !standIn && it != end && it->first.Width > 0;
         ++it) {
        if (it->second.Pixels->IsReady()) standIn = &it->second;
    }
    if (exact) standIn = nullptr;

    // A zoom passes many sizes. One at a time is made, and those passed meanwhile are skipped.
    if (!fitting && !(standIn && busy)) fitting = &Make(sprite, key)->second;
    if (fitting) fitting->LastFrame = _frame;
    Entry& shown = fitting && (!standIn || fitting->Pixels->IsReady()) ? *fitting : *standIn;
    shown.LastFrame = _frame;
    return shown.Pixels;
}

std::shared_ptr<Texture> SpriteCache::FindSized(const SpritePtr& sprite, int width, int height, float scale,
                                                SpriteLook look, bool exact) {
    if (float(std::max(width, height)) > MaxSide || float(width) * float(height) > MaxPixels) return nullptr;
    // A bitmap gains nothing from being made larger than it is.
    if (!sprite->IsScalable() && (float(width) > sprite->Size().x || float(height) > sprite->Size().y)) return nullptr;
    const std::pair seen{sprite->Id(), look};
    const auto before = _sizesBefore.find(seen);
    const bool same = before != _sizesBefore.end() && before->second.Width == width && before->second.Height == height;
    const uint64_t since = same ? before->second.Since : _frame;
    _sizesNow[seen] = {width, height, since};
    const Key key{sprite->Id(), look, INT_MIN, width, height};
    const auto all = _entries.lower_bound({key.Sprite, look, INT_MIN});
    const auto end = _entries.upper_bound({key.Sprite, look, INT_MAX});
    auto found = _entries.find(key);
    if (found == _entries.end()) {
        // Only a size that holds is worth a texture of its own, or the first that the sprite is shown at: most
        // pictures keep the size they come in at. So is the size that it comes back at after a frame without it,
        // where no texture of another size would fit in its place. One is made at a time, so that the one before can
        // stand in.
        const bool holds = _frame - since >= HoldFrames;
        const int level = LevelFor(*sprite, scale);
        const bool fitting = std::any_of(all, end, [level](const auto& entry) {
            return entry.first.Level == level || entry.first.Level == level + 1;
        });
        const bool comesBack = before == _sizesBefore.end() && !fitting;
        const bool busy = std::any_of(all, end, [](const auto& entry) { return !entry.second.Pixels->IsReady(); });
        if (busy || !(holds || all == end || comesBack)) return nullptr;
        // Its memory comes from the size that would be made in its place, or from room that the others leave.
        const size_t bytes = size_t(width) * size_t(height) * sizeof(Pixel);
        const auto [levelWidth, levelHeight] = LevelPixels(*sprite, level);
        size_t freed = 0;
        for (auto it = all; it != end; ++it) freed += it->second.Pixels->Bytes();
        if (bytes > size_t(levelWidth) * size_t(levelHeight) * sizeof(Pixel) && _bytes + bytes > _budget + freed) {
            return nullptr;
        }
        found = Make(sprite, key);
    }
    Entry& entry = found->second;
    entry.LastFrame = _frame;
    if (entry.Pixels->IsReady()) {
        // What stood in for it, and the sizes it had before, are let go of once they are not shown, unless it is
        // drawn some other way too.
        for (auto it = all; it != end;) {
            const bool unused = it != found && it->second.LastFrame + 1 < _frame && it->second.Pixels->IsReady();
            it = unused ? Erase(it) : std::next(it);
        }
        return entry.Pixels;
    }
    if (exact) return entry.Pixels;
    const auto nearest = RasterLevel::Nearest(scale);
    Entry* standIn = nullptr;
    for (auto it = _entries.lower_bound({key.Sprite, look, nearest - StandInLevels}); it != end; ++it) {
        if (it->second.Pixels->IsReady() && (!standIn || it->first.Level <= nearest + 1)) standIn = &it->second;
    }
    if (!standIn) return entry.Pixels;
    standIn->LastFrame = _frame;
    return standIn->Pixels;
}

std::map<SpriteCache::Key, SpriteCache::Entry>::iterator SpriteCache::Make(const SpritePtr& sprite, const Key& key) {
    const bool sized = key.Width > 0;
    const auto [width, height] = sized ? std::pair(key.Width, key.Height) : LevelPixels(*sprite, key.Level);
    auto texture = std::make_shared<Texture>(
        width, height,
        [sprite, width, height, look = key.Look] {
            Image image = sprite->Rasterise(width, height);
            if (look == SpriteLook::Grey) return Greyed(std::move(image));
            if (look == SpriteLook::Outline) return OutlineOf(image);
            return image;
        },
        sized ? Sampling::PixelForPixel : Sampling::Filtered);
    _bytes += texture->Bytes();
    _unstarted.push_back(texture);
    return _entries.insert_or_assign(key, Entry{std::move(texture), sprite}).first;
}

std::map<SpriteCache::Key, SpriteCache::Entry>::iterator SpriteCache::Erase(std::map<Key, Entry>::iterator entry) {
    _bytes -= entry->second.Pixels->Bytes();
    return _entries.erase(entry);
}

bool SpriteCache::IsBusy() const {
    return !_unstarted.empty() ||
           std::ranges::any_of(_entries, [](const auto& entry) { return !entry.second.Pixels->IsReady(); });
}

void SpriteCache::EndFrame(Vec2 screenSize) {
    _budget = std::max(size_t(screenSize.x * screenSize.y) * sizeof(Pixel) * BudgetScreens, MinBudgetBytes);
    while (_bytes > _budget) {
        const auto oldest = std::ranges::min_element(_entries, {}, [](const auto& entry) {
            return std::pair(!entry.second.Source.expired(), entry.second.LastFrame);
        });
        const Entry& entry = oldest->second;
        if ((entry.LastFrame == _frame && !entry.Source.expired()) || !entry.Pixels->IsReady()) break;
        Erase(oldest);
    }
    for (const auto& texture : _unstarted) texture->Start();
    _unstarted.clear();
    _sizesBefore = std::exchange(_sizesNow, {});
    ++_frame;
}

}  // namespace velorun
