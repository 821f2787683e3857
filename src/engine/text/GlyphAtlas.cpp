/*
 * Packs glyphs and small pictures into texture pages and remembers where each lies. `Find` draws a
 * missing glyph at once, while `FindSteady` takes a picture only if it was also asked for in the
 * frame before. Both get their room from a `Shelf`, which fills rows from left to right.
 * `EndFrame` closes the frame's list of requests and empties the whole atlas when the glyph pages
 * exceed the budget.
 */
#include "engine/text/GlyphAtlas.hpp"

#include <utility>

#include "engine/render/Image.hpp"
#include "engine/render/RasterLevel.hpp"
#include "engine/render/Texture.hpp"
#include "engine/text/Font.hpp"

namespace velorun {
namespace {

constexpr float PageSide = 1024;
/// Pictures of shapes: enough for a screen's small panels and rings, which are drawn as meshes once it is full.
constexpr float PicturePageSide = 512;
constexpr int MinPages = 2;
constexpr float BudgetScreens = 2;
constexpr float MinEm = 8;
constexpr float SmallEm = 64;
constexpr float MaxEm = 430;
/// Clear pixels between glyphs, so that the border of one, smoothed, never takes from its neighbour. A glyph added
/// later then changes no glyph drawn before.
constexpr float Gap = 1;

}  // namespace

const GlyphAtlas::Glyph& GlyphAtlas::Find(FontFace face, char32_t code, float pixelsPerEm) {
    if (pixelsPerEm < SmallEm) pixelsPerEm *= RasterLevel::Oversampling;
    const int level = RasterLevel::For(std::clamp(pixelsPerEm, MinEm, MaxEm));
    // The code takes the low 32 bits, the face the next 8 and the level those above, so that each
    // drawn size has its own entry.
    const uint64_t key = uint64_t(level) << 40 | uint64_t(face) << 32 | code;
    if (const auto found = _glyphs.find(key); found != _glyphs.end()) return found->second;

    const float em = std::round(RasterLevel::Scale(level));
    Font::Bitmap bitmap = Font::Of(face).Render(code, int(em));
    const Vec2 size = bitmap.Pixels.Size();
    // The entry without a page is remembered too, so a space or an oversized glyph is not rendered
    // again at each call.
    if (size.x == 0 || size.x > PageSide || size.y > PageSide) return _glyphs[key];

    std::optional<Vec2> corner = _glyphShelf.Reserve(size);
    // A shelf that has no page yet also refuses, so the first glyph takes this path as well. A new
    // page has room, as the size was checked above. Earlier pages live on through their glyphs.
    if (!corner) {
        ++_pageCount;
        _glyphShelf = {std::make_shared<Texture>(int(PageSide), int(PageSide)), PageSide};
        corner = _glyphShelf.Reserve(size);
    }
    _glyphShelf.Page->Add(int(corner->x), int(corner->y), std::move(bitmap.Pixels));
    // The bounds are in ems from the pen, with y upwards. At 40 pixels per em, a bitmap 36 high
    // with its pen at (-1, 31) starts at (0.025, -0.125).
    return _glyphs[key] = {_glyphShelf.Page, _glyphShelf.Source(*corner, size),
                           Rect::FromSize(Vec2{-bitmap.Pen.x, bitmap.Pen.y - size.y} / em, size / em)};
}

const GlyphAtlas::Glyph* GlyphAtlas::FindSteady(uint64_t key, int width, int height,
                                                const std::function<Image()>& make) {
    if (const auto found = _pictures.find(key); found != _pictures.end()) return &found->second;
    _askedNow.insert(key);
    // Null tells the caller that there is no picture, be it new, without area or out of room.
    // `make` runs only once a place is reserved.
    if (!_askedBefore.contains(key) || width <= 0 || height <= 0) return nullptr;
    if (!_pictureShelf.Page) {
        _pictureShelf = {std::make_shared<Texture>(int(PicturePageSide), int(PicturePageSide)), PicturePageSide};
    }
    const Vec2 size{float(width), float(height)};
    const std::optional<Vec2> corner = _pictureShelf.Reserve(size);
    if (!corner) return nullptr;
    _pictureShelf.Page->Add(int(corner->x), int(corner->y), make());
    return &(_pictures[key] = {_pictureShelf.Page, _pictureShelf.Source(*corner, size)});
}

// Starting afresh is simpler than finding what is stale, and costs one frame a few milliseconds.
void GlyphAtlas::EndFrame(Vec2 screenSize) {
    // A screen of 1920 by 1080 gives 3.96, rounded up to 4 pages, so the fifth sets the atlas
    // back. Glyph references from `Find` end there.
    const float pages = std::ceil(screenSize.x * screenSize.y * BudgetScreens / (PageSide * PageSide));
    _askedBefore = std::exchange(_askedNow, {});
    if (_pageCount > std::max(int(pages), MinPages)) *this = {};
}

std::optional<Vec2> GlyphAtlas::Shelf::Reserve(Vec2 size) {
    // Works on copies, so a refusal leaves the shelf unchanged. With a side of 1024, a cursor at
    // (1000, 0) and a row height of 41, a glyph 30 wide goes to (0, 41).
    Vec2 corner = Cursor;
    float rowHeight = RowHeight;
    if (corner.x + size.x > Side) {
        corner = {0, corner.y + rowHeight};
        rowHeight = 0;
    }
    if (!Page || corner.x + size.x > Side || corner.y + size.y > Side) return std::nullopt;
    Cursor = {corner.x + size.x + Gap, corner.y};
    RowHeight = std::max(rowHeight, size.y + Gap);
    return corner;
}

Rect GlyphAtlas::Shelf::Source(Vec2 corner, Vec2 size) const {
    // Shelf rows count from the top but the source from the bottom, as shares of the side: a
    // height of 256 at the top of 1024 starts at 0.75.
    return Rect::FromSize(Vec2{corner.x, Side - corner.y - size.y} / Side, size / Side);
}

}  // namespace velorun
