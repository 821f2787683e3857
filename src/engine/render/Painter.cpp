#include "engine/render/Painter.hpp"

#include <array>
#include <cmath>
#include <optional>
#include <span>
#include <utility>

#include <SDL.h>

#include "engine/render/PaintQueue.hpp"
#include "engine/render/Presenter.hpp"
#include "engine/render/SpriteCache.hpp"
#include "engine/render/Texture.hpp"
#include "engine/render/UntintedDrawer.hpp"
#include "engine/render/Window.hpp"
#include "engine/text/GlyphAtlas.hpp"

namespace velorun {
namespace {

/// A change to no more than this share of the picture is drawn and shown alone, where the window can show a part.
/// A larger one is shown whole, waiting for the screen where it is asked to.
constexpr float MostOfAPart = 1.0F / 3;

/// Below this many pixels, blending an opaque mesh is cheaper than starting a new batch for it.
constexpr float MinSolidArea = 96 * 96;

/// Colours come multiplied by their alpha. One with no alpha left is then simply added.
SDL_BlendMode PremultipliedBlend() {
    return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                      SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

SDL_Renderer* CreateRenderer(SDL_Window* window, bool vsync) {
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    const Uint32 flags = SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE;
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, vsync ? flags | SDL_RENDERER_PRESENTVSYNC : flags);
    if (!renderer) throw DisplayError(std::string("cannot draw with OpenGL: ") + SDL_GetError());
    return renderer;
}

Vec2 Rounded(Vec2 point) {
    return {std::round(point.x), std::round(point.y)};
}

/// Draws a batch of the queue whose corners are `vertices`, within `clip`, or everywhere. Given an `untinted` drawer,
/// it draws into the window, and what has no tint goes to that.
void DrawBatch(SDL_Renderer* renderer, UntintedDrawer* untinted, const PaintQueue::Batch& batch,
               std::span<const SDL_Vertex> vertices, std::span<const int> indices, const SDL_Rect* clip) {
    SDL_Texture* texture = batch.Source ? batch.Source->Upload(renderer) : nullptr;
    const auto corners = vertices.subspan(size_t(batch.FirstVertex), size_t(batch.VertexCount));
    const auto triangles = indices.subspan(size_t(batch.FirstIndex), size_t(batch.IndexCount));
    if (untinted && batch.Untinted && texture && batch.Source->GlName()) {
        return untinted->Draw(batch.Source->GlName(), batch.Solid, corners, triangles, clip);
    }
    if (untinted) untinted->Leave();
    SDL_RenderSetClipRect(renderer, clip);
    const SDL_BlendMode mode = batch.Solid ? SDL_BLENDMODE_NONE : PremultipliedBlend();
    texture ? SDL_SetTextureBlendMode(texture, mode) : SDL_SetRenderDrawBlendMode(renderer, mode);
    SDL_RenderGeometry(renderer, texture, corners.data(), int(corners.size()), triangles.data(), int(triangles.size()));
}

/// Starts the pictures still to be made, and hands over the new pixels of those that are ready before anything is
/// drawn: a texture changed after a batch was drawn from it makes software OpenGL finish drawing that batch first, and
/// a line of text that brings a new glyph to its page stalled the frame for a millisecond and a half.
void StartPictures(SDL_Renderer* renderer, const PaintQueue& queue) {
    for (const PaintQueue::Batch& batch : queue.Batches) {
        if (batch.Source) batch.Source->Start();
    }
    for (const PaintQueue::Batch& batch : queue.Batches) {
        if (batch.Source && batch.Source->IsReady()) batch.Source->Upload(renderer);
    }
}

SDL_Rect Pixels(const Rect& rect) {
    return {int(rect.min.x), int(rect.min.y), int(rect.Width()), int(rect.Height())};
}

/// Fills a rectangle without blending. SDL's own fill turns its two triangles opposite ways, and software OpenGL then
/// cannot take them for a rectangle: every tile along its edges is drawn the slow way, with all that lies over it.
void Fill(SDL_Renderer* renderer, const Rect& pixels, Pixel color) {
    const SDL_Color sdlColor{color.r, color.g, color.b, color.a};
    const std::array<SDL_Vertex, 4> corners{{{{pixels.min.x, pixels.min.y}, sdlColor, {}},
                                             {{pixels.max.x, pixels.min.y}, sdlColor, {}},
                                             {{pixels.max.x, pixels.max.y}, sdlColor, {}},
                                             {{pixels.min.x, pixels.max.y}, sdlColor, {}}}};
    constexpr std::array<int, 6> Indices{0, 1, 2, 0, 2, 3};
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
    SDL_RenderGeometry(renderer, nullptr, corners.data(), int(corners.size()), Indices.data(), int(Indices.size()));
}

}  // namespace

PaintGroup::PaintGroup() : _drawn(std::make_unique<ShownPicture>()) {}

PaintGroup::~PaintGroup() = default;

void PaintGroup::Forget() {
    _drawn->Forget();
    _picture.reset();
}

Painter::Painter(SDL_Window* window, bool vsync)
    : _renderer(CreateRenderer(window, vsync), SDL_DestroyRenderer),
      _presenter(std::make_unique<Presenter>(_renderer.get())),
      _queue(std::make_unique<PaintQueue>()),
      _shown(std::make_unique<ShownPicture>()),
      _sprites(std::make_unique<SpriteCache>()),
      _glyphs(std::make_unique<GlyphAtlas>()),
      _untinted(UntintedDrawer::For(_renderer.get())),
      _clips{{{}, Size()}} {}

Painter::~Painter() = default;

Vec2 Painter::Size() const {
    int width = 0, height = 0;
    SDL_GetRendererOutputSize(_renderer.get(), &width, &height);
    return {float(width), float(height)};
}

void Painter::Clear(Color color) {
    // What the clear covers need not be drawn at all.
    _queue->Clear();
    _queue->Cleared = Pixel::From(color);
    _clips.front() = {{}, Size()};
}

void Painter::Draw(const Transform& toPixels, const Mesh& mesh, Blend blend) {
    Draw(toPixels, mesh, nullptr, blend, true);
}

void Painter::Draw(const Transform& toPixels, const Mesh& mesh, const std::shared_ptr<Texture>& texture, Blend blend,
                   bool solid) {
    if (mesh.Indices.empty()) return;
    std::vector<SDL_Vertex>& vertices = _queue->Vertices;
    const size_t firstVertex = vertices.size();
    const Vec2 start = toPixels.Point(mesh.Vertices.front().position);
    Rect bounds{start, start};
    bool untinted = texture != nullptr;
    for (const Vertex& vertex : mesh.Vertices) {
        const Vec2 point = toPixels.Point(vertex.position);
        Pixel color = Pixel::From(vertex.color);
        if (blend == Blend::Additive) color.a = 0;
        solid = solid && color.a == 255;
        untinted = untinted && color == Pixel{255, 255, 255, 255};
        bounds = bounds.Union({point, point});
        vertices.push_back({{point.x, point.y},
                            {color.r, color.g, color.b, color.a},
                            {Clamp01(vertex.share.x), Clamp01(1 - vertex.share.y)}});
    }
    const Rect clip = Clip();
    const Rect shown = bounds.Intersection(clip);
    if (shown.IsEmpty()) return vertices.resize(firstVertex);
    solid = solid && shown.Width() * shown.Height() >= MinSolidArea;
    std::optional<Rect> wall = solid ? mesh.Wall(toPixels) : std::nullopt;
    if (wall) wall = wall->Intersection(clip);
    _queue->Add(texture, solid, untinted, clip, shown, int(firstVertex), mesh.Indices,
                wall && !wall->IsEmpty() ? wall : std::nullopt);
}

void Painter::DrawGroup(PaintGroup& group, float alpha, const std::function<void()>& draw) {
    std::unique_ptr<PaintQueue> outer = std::exchange(_queue, std::make_unique<PaintQueue>());
    draw();
    const std::unique_ptr<PaintQueue> inner = std::exchange(_queue, std::move(outer));
    inner->Seal();
    std::optional<Rect> reach;
    for (const PaintQueue::Batch& batch : inner->Batches) reach = reach ? reach->Union(batch.Bounds) : batch.Bounds;
    const Vec2 size = Size();
    const Rect bounds = reach ? Rect{{std::floor(reach->min.x), std::floor(reach->min.y)},
                                     {std::ceil(reach->max.x), std::ceil(reach->max.y)}}
                                    .Intersection({{}, size})
                              : Rect{};
    if (bounds.IsEmpty()) return group.Forget();
    if (!group._picture || bounds != group._bounds || group._drawn->Changes(*inner, size)) {
        group._picture = DrawInto(*inner, bounds);
        group._bounds = bounds;
    }
    group._drawn->Take(*inner, size);

    Mesh quad;
    // In pixels, y down: the top of the quad shows the top of the picture.
    quad.AddRect(bounds, Color::White.WithAlpha(alpha), {{0, 1}, {1, 0}});
    Draw(Transform(), quad, group._picture, Blend::Normal);
}

std::shared_ptr<Texture> Painter::DrawInto(const PaintQueue& queue, const Rect& bounds) {
    SDL_Renderer* renderer = _renderer.get();
    auto picture = std::make_shared<Texture>(renderer, int(bounds.Width()), int(bounds.Height()));
    SDL_Texture* const before = SDL_GetRenderTarget(renderer);
    SDL_SetRenderTarget(renderer, picture->Upload(renderer));
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 0);
    SDL_RenderClear(renderer);
    StartPictures(renderer, queue);
    std::vector<SDL_Vertex> corners = queue.Vertices;
    for (SDL_Vertex& corner : corners) {
        corner.position.x -= bounds.min.x;
        corner.position.y -= bounds.min.y;
    }
    for (const PaintQueue::Batch& batch : queue.Batches) {
        const Rect drawn = batch.Clip.Intersection(bounds);
        if (drawn.IsEmpty()) continue;
        const SDL_Rect clip = Pixels({drawn.min - bounds.min, drawn.max - bounds.min});
        DrawBatch(renderer, nullptr, batch, corners, queue.Indices, &clip);
    }
    SDL_RenderSetClipRect(renderer, nullptr);
    SDL_SetRenderTarget(renderer, before);
    return picture;
}

void Painter::PushClip(const Rect& pixels) {
    _clips.push_back(Clip().Intersection({Rounded(pixels.min), Rounded(pixels.max)}));
}

void Painter::PopClip() {
    if (_clips.size() > 1) _clips.pop_back();
}

Rect Painter::Clip() const {
    return _clips.back();
}

void Painter::Flush(bool inTurn, const std::optional<Rect>& within) {
    SDL_Renderer* renderer = _renderer.get();
    _queue->Seal();
    const PaintQueue& queue = *_queue;
    const std::optional<Pixel>& cleared = queue.Cleared;
    if (!inTurn) {
        // A capture draws into a texture of its own, and leaves the window's pixels alone.
        const bool intoWindow = SDL_GetRenderTarget(renderer) == nullptr;
        if (intoWindow && (cleared || !queue.Batches.empty())) ForgetPicture();
        _queue->HideBehindWalls(_clips.front());
    }
    const Rect whole = _clips.front();
    const Rect part = within.value_or(whole);
    // What a wall across all of the part covers need not be cleared. Within a part, clearing would clear it all.
    if (cleared) {
        const float bottom = queue.ClearShownBottom(part);
        if (part == whole && bottom >= whole.max.y) {
            SDL_SetRenderDrawColor(renderer, cleared->r, cleared->g, cleared->b, cleared->a);
            SDL_RenderClear(renderer);
        } else if (bottom > part.min.y) {
            Fill(renderer, {part.min, {part.max.x, bottom}}, *cleared);
        }
    }
    StartPictures(renderer, queue);
    UntintedDrawer* untinted = SDL_GetRenderTarget(renderer) == nullptr ? _untinted.get() : nullptr;
    // Within a part, what a wall across all of it covers is hidden too.
    const std::vector<float> bottoms = within ? queue.ShownBottoms(*within) : std::vector<float>();
    for (size_t index = 0; index < queue.Batches.size(); ++index) {
        const PaintQueue::Batch& batch = queue.Batches[index];
        Rect drawn = batch.Clip.Intersection(part);
        if (within) drawn.max.y = std::min(drawn.max.y, bottoms[index]);
        // A batch whose clip reaches into a part may have no triangle there.
        if (drawn.IsEmpty() || !batch.Bounds.Overlaps(drawn)) continue;
        const SDL_Rect clip = Pixels(drawn);
        DrawBatch(renderer, untinted, batch, queue.Vertices, queue.Indices, drawn == whole ? nullptr : &clip);
        // Drawing in software, the threads that make the pixels of the first half then work while the rest is set up.
        if (inTurn && !within && index + 1 == queue.Batches.size() / 2) {
            if (untinted) untinted->Leave();
            _presenter->Hurry();
        }
    }
    if (untinted) untinted->Leave();
    SDL_RenderSetClipRect(renderer, nullptr);
    inTurn ? _shown->Take(*_queue, Size()) : _queue->Clear();
}

Image Painter::Capture(int width, int height, const std::function<void()>& draw) {
    Flush();
    SDL_Renderer* renderer = _renderer.get();
    SDL_Texture* target = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_BGRA32, SDL_TEXTUREACCESS_TARGET, width, height);
    if (!target) throw DisplayError(std::string("cannot draw into a texture: ") + SDL_GetError());

    auto restore = [&, before = SDL_GetRenderTarget(renderer), clips = std::exchange(_clips, {Rect{}}),
                    exact = std::exchange(_exact, true)](SDL_Texture* texture) {
        SDL_SetRenderTarget(renderer, before);
        SDL_DestroyTexture(texture);
        _clips = clips;
        _exact = exact;
    };
    const std::unique_ptr<SDL_Texture, decltype(restore)> guard(target, restore);

    SDL_SetRenderTarget(renderer, target);
    Clear(Color::Clear);
    draw();
    return ReadPixels();
}

Image Painter::ReadPixels() {
    Flush();
    const Vec2 size = Size();
    Image image(int(size.x), int(size.y));
    // A window has no alpha, and what is read in its place is not defined.
    const bool isWindow = SDL_GetRenderTarget(_renderer.get()) == nullptr;
    if (SDL_RenderReadPixels(_renderer.get(), nullptr, SDL_PIXELFORMAT_BGRA32, image.Row(0),
                             image.Width() * int(sizeof(Pixel))) != 0) {
        throw DisplayError(std::string("cannot read the picture: ") + SDL_GetError());
    }
    if (isWindow) std::for_each(image.Row(0), image.Row(image.Height()), [](Pixel& pixel) { pixel.a = 255; });
    return image;
}

bool Painter::Present() {
    // Before the new pictures are made, so that they take the place of those that are let go of.
    _sprites->EndFrame(Size());
    const Vec2 size = Size();
    _queue->Seal();
    _queue->HideBehindWalls(_clips.front());
    const std::optional<Rect> changes = _shown->Changes(*_queue, size);
    if (!changes) {
        _shown->Take(*_queue, size);
    } else if (_presenter->CanShowPart() && changes->Width() * changes->Height() <= size.x * size.y * MostOfAPart) {
        // The first part after a whole picture was shown is drawn whole, as what the window holds is not known.
        const std::optional<Rect> part = _presenter->HoldsShown() ? changes : std::nullopt;
        Flush(true, part);
        _presenter->ShowPart(part.value_or(Rect{{}, size}));
    } else {
        Flush(true);
        _presenter->ShowWhole();
    }
    _clips = {{{}, size}};
    _glyphs->EndFrame(size);
    return changes.has_value();
}

void Painter::ForgetPicture() {
    _shown->Forget();
}

bool Painter::IsBusy() const {
    return _sprites->IsBusy();
}

}  // namespace velorun
