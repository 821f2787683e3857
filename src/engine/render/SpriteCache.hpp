#pragma once

#include <map>

#include "engine/render/Sprite.hpp"

namespace velorun {

class Texture;

/// What is made of a sprite's pixels: themselves, their brightness, or a white line along the inside of their edge.
enum class SpriteLook { Plain, Grey, Outline };

/// The textures of the sprites that a painter has drawn lately, at the sizes it drew them.
class SpriteCache {
public:
    /// The texture to show the sprite with at `scale` pixels to its unit. It may still be in the making. Unless
    /// `exact`, one of another size stands in for it until it is made.
    std::shared_ptr<Texture> Find(const SpritePtr& sprite, float scale, SpriteLook look, bool exact);

    /// For a sprite shown upright at `width` by `height` whole pixels, a texture of exactly that size, read pixel for
    /// pixel: the renderer then copies its pixels rather than filtering them, which for a backdrop is much of a frame.
    /// It is made when the sprite is first shown, or once it has kept that size for a quarter of a second, where it
    /// takes no more memory than the size `Find` would make, or the textures kept leave room for it. The other
    /// textures of the sprite are then let go of. Null where it is not made: `Find` then gives one of a few sizes.
    /// One of those stands in while it is made, unless `exact`.
    std::shared_ptr<Texture> FindSized(const SpritePtr& sprite, int width, int height, float scale, SpriteLook look,
                                       bool exact);

    /// Lets go of the textures used longest ago, until the rest would fill a screen of that size four times, and
    /// then starts making the new ones. Those of this frame always stay.
    void EndFrame(Vec2 screenSize);

    size_t Bytes() const { return _bytes; }

    /// Whether a picture is being made.
    bool IsBusy() const;

private:
    static constexpr size_t MinBudgetBytes = size_t{12} << 20;

    struct Key {
        uint64_t Sprite = 0;
        SpriteLook Look = SpriteLook::Plain;
        int Level = 0;
        /// Of one made at a size of its own, whose level is the lowest; none otherwise.
        int Width = 0;
        int Height = 0;

        auto operator<=>(const Key&) const = default;
    };

    struct Entry {
        std::shared_ptr<Texture> Pixels;
        std::weak_ptr<const Sprite> Source;
        uint64_t LastFrame = 0;
    };

    std::map<Key, Entry>::iterator Make(const SpritePtr& sprite, const Key& key);
    std::map<Key, Entry>::iterator Erase(std::map<Key, Entry>::iterator entry);

    std::map<Key, Entry> _entries;
    struct SizeSeen {
        int Width = 0;
        int Height = 0;
        /// The frame from which it has been shown at this size.
        uint64_t Since = 0;
    };

    /// The sizes that each sprite and look was asked for by `FindSized`, in the frame before and in this one.
    std::map<std::pair<uint64_t, SpriteLook>, SizeSeen> _sizesBefore;
    std::map<std::pair<uint64_t, SpriteLook>, SizeSeen> _sizesNow;
    /// Made this frame. They are started after the letting go, so that a new screen's pictures do not pile up on
    /// the old one's.
    std::vector<std::shared_ptr<Texture>> _unstarted;
    size_t _bytes = 0;
    size_t _budget = MinBudgetBytes;
    uint64_t _frame = 0;
};

}  // namespace velorun
