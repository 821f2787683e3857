#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <unordered_map>
#include <unordered_set>

#include "engine/math/Rect.hpp"
#include "engine/text/TextStyle.hpp"

namespace velorun {

class Image;
class Texture;

/// The glyphs that a painter has drawn, packed in rows on a few large textures, and beside them the small pictures that
/// it makes of shapes.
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
    /// the frame before too, so that what changes in every frame does not fill its page, and while that one page has
    /// room; until then it is null.
    const Glyph* FindSteady(uint64_t key, int width, int height, const std::function<Image()>& make);

    /// Starts afresh when it holds more pages than a screen of that size has use for.
    void EndFrame(Vec2 screenSize);

private:
    /// Rows of pictures on one texture, from its top.
    struct Shelf {
        std::shared_ptr<Texture> Page;
        float Side = 0;
        Vec2 Cursor;
        float RowHeight = 0;

        /// The top left of room for `size`, or none where the page is full.
        std::optional<Vec2> Reserve(Vec2 size);
        /// Where that is, in shares of the page from its bottom left.
        Rect Source(Vec2 corner, Vec2 size) const;
    };

    std::unordered_map<uint64_t, Glyph> _glyphs;
    std::unordered_map<uint64_t, Glyph> _pictures;
    std::unordered_set<uint64_t> _askedBefore;
    std::unordered_set<uint64_t> _askedNow;
    Shelf _glyphShelf;
    Shelf _pictureShelf;
    int _pageCount = 0;
};

}  // namespace velorun
