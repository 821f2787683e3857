#pragma once

#include <functional>
#include <memory>
#include <unordered_map>
#include <unordered_set>

#include "engine/math/Rect.hpp"
#include "engine/text/TextStyle.hpp"

namespace velorun {

class Image;
class Texture;

/// The glyphs that a painter has drawn, and the small pictures that it makes of shapes, packed in rows on a few large
/// textures. Text and the panels under it then come from one texture.
class GlyphAtlas {
public:
    struct Glyph {
        /// Null for a glyph that shows nothing.
        std::shared_ptr<Texture> Page;
        /// On the page, in shares from its bottom left.
        Rect Source;
        /// Around the pen, in ems, y up.
        Rect Bounds;
    };

    /// The glyph, sharp at about `pixelsPerEm`. The reference holds until the next call.
    const Glyph& Find(FontFace face, char32_t code, float pixelsPerEm);

    /// The picture known by `key`, which `make` makes at that size in pixels. It is made only when it was asked for in
    /// the frame before too, so that what changes in every frame does not fill the pages; until then it is null.
    const Glyph* FindSteady(uint64_t key, int width, int height, const std::function<Image()>& make);

    /// Starts afresh when it holds more pages than a screen of that size has use for.
    void EndFrame(Vec2 screenSize);

private:
    /// Makes room on the current page or on a new one, and gives the top left of it.
    Vec2 Reserve(Vec2 size);

    std::unordered_map<uint64_t, Glyph> _glyphs;
    std::unordered_map<uint64_t, Glyph> _pictures;
    std::unordered_set<uint64_t> _askedBefore;
    std::unordered_set<uint64_t> _askedNow;
    std::shared_ptr<Texture> _page;
    int _pageCount = 0;
    Vec2 _cursor;
    float _rowHeight = 0;
};

}  // namespace velorun
