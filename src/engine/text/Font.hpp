#pragma once

#include <memory>
#include <unordered_map>

#include "engine/render/Image.hpp"
#include "engine/text/TextStyle.hpp"

struct _TTF_Font;

namespace velorun {

/// One face of the game's typeface. Its measures are shares of the em, and so hold at every size.
class Font {
public:
    /// The same for all four faces.
    static constexpr float Ascent = 0.928F;
    static constexpr float Descent = 0.244F;
    static constexpr float CapHeight = 0.711F;

    struct Bitmap {
        /// White, trimmed, with a clear pixel all round. Empty for a space.
        Image Pixels;
        /// Where the pen stands on the baseline, in pixels from the top left.
        Vec2 Pen;
    };

    /// Throws ContentError when the face is not installed.
    static Font& Of(FontFace face);

    float Advance(char32_t code);

    /// What to add between the two.
    float Kerning(char32_t left, char32_t right);

    Bitmap Render(char32_t code, int pixelsPerEm);

private:
    using Handle = std::unique_ptr<_TTF_Font, void (*)(_TTF_Font*)>;

    explicit Font(const std::filesystem::path& file);

    Handle _measuring;
    Handle _drawing;
    int _drawingSize;
    std::unordered_map<char32_t, float> _advances;
    std::unordered_map<uint64_t, float> _kernings;
};

}  // namespace velorun
