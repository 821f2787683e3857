#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "engine/math/Transform.hpp"
#include "engine/render/Image.hpp"
#include "engine/render/Mesh.hpp"

struct SDL_Renderer;
struct SDL_Window;

namespace velorun {

class GlyphAtlas;
class Presenter;
class ShownPicture;
struct PaintQueue;
class SpriteCache;
class Texture;
class UntintedDrawer;

/// What a group of meshes was last drawn as, kept from frame to frame by what draws them: see `Painter::DrawGroup`.
class PaintGroup {
public:
    PaintGroup();
    ~PaintGroup();

    /// Lets go of the picture, which is made again when the group is next drawn.
    void Forget();

private:
    friend class Painter;

    std::unique_ptr<ShownPicture> _drawn;
    std::shared_ptr<Texture> _picture;
    Rect _bounds;
};

/// Draws triangles into a window, in pixels from its top left. What is drawn is given in its own units, y up, with a
/// transform to pixels. `DrawShape`, `DrawSprite` and `DrawText` are built on this.
///
/// Drawing is queued until the picture is needed, so all the sprites that a frame shows for the first time are
/// rasterised side by side on worker threads.
class Painter {
public:
    /// Throws DisplayError.
    Painter(SDL_Window* window, bool vsync);
    ~Painter();

    /// The size in pixels of what is being drawn into.
    Vec2 Size() const;

    void Clear(Color color);
    void Draw(const Transform& toPixels, const Mesh& mesh, Blend blend = Blend::Normal);

    /// `solid` promises that the mesh shows only opaque parts of the texture, which are then copied and not blended.
    void Draw(const Transform& toPixels, const Mesh& mesh, const std::shared_ptr<Texture>& texture, Blend blend,
              bool solid = false);

    /// Draws what `draw` draws as one picture, faded to `alpha`: where its meshes overlap, those beneath do not show
    /// through. The picture is kept in `group` and made again only when what `draw` draws changes, so while only the
    /// fade changes, the group costs one mesh.
    void DrawGroup(PaintGroup& group, float alpha, const std::function<void()>& draw);

    /// Until the matching `PopClip`, draws only within `pixels` and within the clips pushed before.
    void PushClip(const Rect& pixels);
    void PopClip();

    /// The pixels that can be drawn now.
    Rect Clip() const;

    /// Runs `draw` with a clear texture of that size in the window's place, and gives the result.
    Image Capture(int width, int height, const std::function<void()>& draw);

    /// What was drawn since the last `Present`.
    Image ReadPixels();
    void SavePng(const std::filesystem::path& file) { ReadPixels().SavePng(file); }

    /// Shows what was drawn, unless it is the picture already shown. True when it showed a new one.
    bool Present();

    /// The next `Present` shows its picture even if it is the one shown: the window's pixels were lost.
    void ForgetPicture();

    /// Whether pictures are being made for what was drawn, so that a frame soon would show them.
    bool IsBusy() const;

    /// While a sprite is rasterised for a new size, the size before stands in for it. An exact painter waits instead,
    /// so that its pictures do not depend on timing. A capture is always exact.
    void SetExact(bool exact) { _exact = exact; }
    bool IsExact() const { return _exact; }

    SpriteCache& Sprites() { return *_sprites; }
    GlyphAtlas& Glyphs() { return *_glyphs; }

private:
    /// Draws what is queued. Out of turn, the window's pixels are then no longer the picture shown. In turn, it may
    /// draw only `within`, where the window holds the picture shown everywhere else.
    void Flush(bool inTurn = false, const std::optional<Rect>& within = std::nullopt);

    /// A picture of what the queue draws within `bounds`, on a clear ground.
    std::shared_ptr<Texture> DrawInto(const PaintQueue& queue, const Rect& bounds);

    std::unique_ptr<SDL_Renderer, void (*)(SDL_Renderer*)> _renderer;
    std::unique_ptr<Presenter> _presenter;
    std::unique_ptr<PaintQueue> _queue;
    std::unique_ptr<ShownPicture> _shown;
    std::unique_ptr<SpriteCache> _sprites;
    std::unique_ptr<GlyphAtlas> _glyphs;
    std::unique_ptr<UntintedDrawer> _untinted;
    std::vector<Rect> _clips;
    bool _exact = false;
};

}  // namespace velorun
