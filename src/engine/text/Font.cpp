/*
 * Finds the installed font files, opens them with SDL_ttf and gives measures as shares of the em,
 * and glyph bitmaps in pixels. Each face has two handles: one stays at `UnitsPerEm` for `Advance`
 * and `Kerning`, which remember their results, while `Render` sets the other to the size asked
 * for.
 */
#include "engine/text/Font.hpp"

#include <array>
#include <utility>

#include <SDL_ttf.h>
#include <fmt/format.h>

#include "engine/base/ContentError.hpp"
#include "engine/base/Names.hpp"
#include "engine/text/Utf8.hpp"

namespace velorun {
namespace {

/// The face's own grid: at this size its measures are whole numbers.
constexpr int UnitsPerEm = 2048;

/// A pair that differs by more was not kerned but joined or replaced.
constexpr float MaxKerning = 0.2F;

std::filesystem::path FindFontFile(FontFace face) {
    namespace fs = std::filesystem;
    const std::string name = fmt::format("RobotoCondensed-{}.ttf", EnumName(face));
    // With an error code, a folder that is missing gives an empty range instead of an exception,
    // and the search goes on to the next.
    for (const char* folder : {"/usr/share/fonts/truetype/roboto", "/usr/share/fonts", "/usr/local/share/fonts"}) {
        std::error_code missing;
        for (const auto& entry :
             fs::recursive_directory_iterator(folder, fs::directory_options::skip_permission_denied, missing)) {
            if (entry.path().filename() == name) return entry.path();
        }
    }
    throw ContentError(name, "the font is not installed (package fonts-roboto-unhinted)");
}

TTF_Font* Open(const std::filesystem::path& file) {
    // The library is started at the first font. A failed start and a failed opening both end as
    // null, and so in the same error.
    TTF_Font* font = TTF_WasInit() || TTF_Init() == 0 ? TTF_OpenFont(file.c_str(), UnitsPerEm) : nullptr;
    if (!font) throw ContentError(file.string(), TTF_GetError());
    // Hinting fits outlines to the pixels of one size, and the measures are meant to hold for all.
    TTF_SetFontHinting(font, TTF_HINTING_NONE);
    return font;
}

}  // namespace

Font& Font::Of(FontFace face) {
    static std::array<std::unique_ptr<Font>, 4> fonts;
    auto& font = fonts[size_t(face)];
    // If opening throws, the slot stays empty and the next call tries again.
    if (!font) font.reset(new Font(FindFontFile(face)));
    return *font;
}

Font::Font(const std::filesystem::path& file)
    : _measuring(Open(file), TTF_CloseFont), _drawing(Open(file), TTF_CloseFont), _drawingSize(UnitsPerEm) {}

float Font::Advance(char32_t code) {
    const auto [entry, isNew] = _advances.try_emplace(code);
    if (isNew) {
        int advance = 0;
        TTF_GlyphMetrics32(_measuring.get(), code, nullptr, nullptr, nullptr, nullptr, &advance);
        // An advance of 1024 units gives 0.5. The 0 from above stands if the library has no
        // metrics for the code.
        entry->second = float(advance) / UnitsPerEm;
    }
    return entry->second;
}

float Font::Kerning(char32_t left, char32_t right) {
    // Two letters that the face would join into one are drawn apart here, and digits keep their columns.
    if (left == 'f' || left <= ' ' || right <= ' ' || (left >= '0' && left <= '9')) return 0;
    // The left letter fills the upper 32 bits, so "AV" and "VA" are separate entries.
    const auto [entry, isNew] = _kernings.try_emplace(uint64_t{left} << 32 | right);
    if (isNew) {
        // Only the shaper reads this face's pairs, so let it measure the two. The bars hide overhangs.
        int width = 0;
        TTF_SizeUTF8(_measuring.get(), Utf8::Encode(std::u32string{U'|', left, right, U'|'}).c_str(), &width, nullptr);
        // What is left after the four advances is the kerning. Bars of 0.25 and letters of 0.6
        // make 1.7; a measured 1.6 gives -0.1. A rest of 0.3 would exceed `MaxKerning` and count
        // as 0.
        const float kerning = float(width) / UnitsPerEm - Advance(left) - Advance(right) - 2 * Advance(U'|');
        entry->second = std::abs(kerning) < MaxKerning ? kerning : 0;
    }
    return entry->second;
}

Font::Bitmap Font::Render(char32_t code, int pixelsPerEm) {
    TTF_Font* font = _drawing.get();
    // The exchange stores the new size and returns the old one, so the font is resized only when
    // they differ.
    if (std::exchange(_drawingSize, pixelsPerEm) != pixelsPerEm) TTF_SetFontSize(font, pixelsPerEm);
    int left = 0, top = 0;
    TTF_GlyphMetrics32(font, code, &left, nullptr, nullptr, &top, nullptr);
    const Image line = Image::Adopt(TTF_RenderGlyph32_Blended(font, code, {255, 255, 255, 255}));
    const Rect ink = line.InkBounds();
    if (ink.IsEmpty()) return {};

    // The pen is first placed in the untrimmed picture, then moved with the trimming and the
    // border. With an ascent of 40, a top of 30 and a left of 2, the ink starts at (2, 10) and the
    // pen ends at (-1, 31), left of the bitmap.
    const Vec2 pen{float(std::max(-left, 0)), float(std::max(top, TTF_FontAscent(font)))};
    Bitmap bitmap{Image(int(ink.Width()) + 2, int(ink.Height()) + 2), pen - ink.min + Vec2{1, 1}};
    for (int y = 0; y < int(ink.Height()); ++y) {
        // The offset of one in both directions leaves the clear border, for which the image was
        // made two pixels larger.
        std::copy_n(line.Row(int(ink.min.y) + y) + int(ink.min.x), int(ink.Width()), bitmap.Pixels.Row(y + 1) + 1);
    }
    return bitmap;
}

}  // namespace velorun
