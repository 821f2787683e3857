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

    /// Lets go of the textures used longest ago, until the rest would fill a screen of that size four times, and
    /// then starts making the new ones. Those of this frame always stay.
    void EndFrame(Vec2 screenSize);

    size_t Bytes() const { return _bytes; }

    /// Whether a picture is being made.
    bool IsBusy() const;

private:
    struct Key {
        uint64_t Sprite = 0;
        SpriteLook Look = SpriteLook::Plain;
        int Level = 0;

        auto operator<=>(const Key&) const = default;
    };

    struct Entry {
        std::shared_ptr<Texture> Pixels;
        std::weak_ptr<const Sprite> Source;
        uint64_t LastFrame = 0;
    };

    Entry& Make(const SpritePtr& sprite, const Key& key);

    std::map<Key, Entry> _entries;
    /// Made this frame. They are started after the letting go, so that a new screen's pictures do not pile up on
    /// the old one's.
    std::vector<std::shared_ptr<Texture>> _unstarted;
    size_t _bytes = 0;
    uint64_t _frame = 0;
};

}  // namespace velorun
