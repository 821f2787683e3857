#include "engine/render/Painter.hpp"

#include <cstring>
#include <optional>
#include <ranges>
#include <span>
#include <utility>

#include <SDL.h>

#include "engine/render/SpriteCache.hpp"
#include "engine/render/Texture.hpp"
#include "engine/render/Window.hpp"
#include "engine/text/GlyphAtlas.hpp"

namespace velorun {
namespace {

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

bool IsUprightRect(std::span<const SDL_Vertex> v) {
    return v.size() == 4 && v[0].position.y == v[1].position.y && v[1].position.x == v[2].position.x &&
           v[2].position.y == v[3].position.y && v[3].position.x == v[0].position.x;
}

}  // namespace

struct Painter::Queue {
    /// Triangles that go to the renderer in one call.
    struct Batch {
        std::shared_ptr<Texture> Source;
        bool Solid = false;
        Rect Clip;
        int FirstVertex = 0;
        int FirstIndex = 0;
        int VertexCount = 0;
        int IndexCount = 0;
        /// An opaque rectangle among them that is as wide as the picture.
        std::optional<Rect> Wall;
    };

    /// Clips away what a later wall will cover. Scenery is layer upon layer, so this is much of the lower half.
    void HideBehindWalls(float bottom) {
        for (Batch& batch : Batches | std::views::reverse) {
            batch.Clip.max.y = std::min(batch.Clip.max.y, bottom);
            if (batch.Wall && batch.Wall->max.y >= bottom) bottom = std::min(bottom, std::ceil(batch.Wall->min.y));
        }
    }

    std::optional<Pixel> Cleared;
    std::vector<Batch> Batches;
    std::vector<SDL_Vertex> Vertices;
    std::vector<int> Indices;
};

/// What a window shows: enough to tell whether the next frame would look the same.
struct Painter::Picture {
    struct Batch {
        uint64_t Source = 0;
        bool Solid = false;
        Rect Clip;
        int VertexCount = 0;
        int IndexCount = 0;

        bool operator==(const Batch&) const = default;
    };

    /// Whether the queue would draw this picture, with the same pixels in each texture.
    bool Matches(const Queue& queue, Vec2 size) const {
        return IsShown && size == Size && queue.Cleared == Cleared && queue.Indices == Indices &&
               queue.Vertices.size() == Vertices.size() &&
               std::equal(queue.Batches.begin(), queue.Batches.end(), Batches.begin(), Batches.end(),
                          [](const Queue::Batch& batch, const Batch& shown) {
                              return Of(batch) == shown && (!batch.Source || !batch.Source->HasChanges());
                          }) &&
               std::memcmp(queue.Vertices.data(), Vertices.data(), Vertices.size() * sizeof(SDL_Vertex)) == 0;
    }

    /// Takes the queue's place, and leaves it empty.
    void Take(Queue& queue, Vec2 size) {
        IsShown = true;
        Size = size;
        Cleared = std::exchange(queue.Cleared, std::nullopt);
        Batches.clear();
        for (const Queue::Batch& batch : queue.Batches) Batches.push_back(Of(batch));
        std::swap(Vertices, queue.Vertices);
        std::swap(Indices, queue.Indices);
        queue.Batches.clear();
        queue.Vertices.clear();
        queue.Indices.clear();
    }

    static Batch Of(const Queue::Batch& batch) {
        return {batch.Source ? batch.Source->Serial() : 0, batch.Solid, batch.Clip, batch.VertexCount,
                batch.IndexCount};
    }

    /// False once the window's pixels are no longer these.
    bool IsShown = false;
    Vec2 Size;
    std::optional<Pixel> Cleared;
    std::vector<Batch> Batches;
    std::vector<SDL_Vertex> Vertices;
    std::vector<int> Indices;
};

Painter::Painter(SDL_Window* window, bool vsync)
    : _renderer(CreateRenderer(window, vsync), SDL_DestroyRenderer),
      _queue(std::make_unique<Queue>()),
      _shown(std::make_unique<Picture>()),
      _sprites(std::make_unique<SpriteCache>()),
      _glyphs(std::make_unique<GlyphAtlas>()),
      _clips{{{}, Size()}} {}

Painter::~Painter() = default;

Vec2 Painter::Size() const {
    int width = 0, height = 0;
    SDL_GetRendererOutputSize(_renderer.get(), &width, &height);
    return {float(width), float(height)};
}

void Painter::Clear(Color color) {
    // What the clear covers need not be drawn at all.
    _queue->Batches.clear();
    _queue->Vertices.clear();
    _queue->Indices.clear();
    _queue->Cleared = Pixel::From(color);
    _clips.front() = {{}, Size()};
}

void Painter::Draw(const Transform& toPixels, const Mesh& mesh, Blend blend) {
    Draw(toPixels, mesh, nullptr, blend, true);
}

void Painter::Draw(const Transform& toPixels, const Mesh& mesh, const std::shared_ptr<Texture>& texture, Blend blend,
                   bool solid) {
    if (mesh.Indices.empty()) return;
    auto& [cleared, batches, vertices, indices] = *_queue;
    const size_t firstVertex = vertices.size();
    const Vec2 start = toPixels.Point(mesh.Vertices.front().position);
    Rect bounds{start, start};
    for (const Vertex& vertex : mesh.Vertices) {
        const Vec2 point = toPixels.Point(vertex.position);
        Pixel color = Pixel::From(vertex.color);
        if (blend == Blend::Additive) color.a = 0;
        solid = solid && color.a == 255;
        bounds = bounds.Union({point, point});
        vertices.push_back({{point.x, point.y},
                            {color.r, color.g, color.b, color.a},
                            {Clamp01(vertex.share.x), Clamp01(1 - vertex.share.y)}});
    }
    const Rect clip = Clip();
    const Rect shown = bounds.Intersection(clip);
    if (shown.IsEmpty()) return vertices.resize(firstVertex);
    solid = solid && shown.Width() * shown.Height() >= MinSolidArea;

    if (batches.empty() || batches.back().Source != texture || batches.back().Solid != solid ||
        batches.back().Clip != clip) {
        batches.push_back({texture, solid, clip, int(firstVertex), int(indices.size())});
    }
    Queue::Batch& batch = batches.back();
    for (const int index : mesh.Indices) indices.push_back(batch.VertexCount + index);
    batch.VertexCount += int(mesh.Vertices.size());
    batch.IndexCount += int(mesh.Indices.size());
    const auto added = std::span(vertices).subspan(firstVertex);
    if (solid && shown.Width() == _clips.front().Width() && mesh.Indices.size() == 6 && IsUprightRect(added))
        batch.Wall = shown;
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

void Painter::Flush(bool inTurn) {
    SDL_Renderer* renderer = _renderer.get();
    const SDL_BlendMode premultiplied = PremultipliedBlend();
    auto& [cleared, batches, vertices, indices] = *_queue;
    if (!inTurn) {
        // A capture draws into a texture of its own, and leaves the window's pixels alone.
        const bool intoWindow = SDL_GetRenderTarget(renderer) == nullptr;
        if (intoWindow && (cleared || !batches.empty())) ForgetPicture();
        _queue->HideBehindWalls(_clips.front().max.y);
    }
    if (cleared) {
        SDL_SetRenderDrawColor(renderer, cleared->r, cleared->g, cleared->b, cleared->a);
        SDL_RenderClear(renderer);
    }
    for (const Queue::Batch& batch : batches) {
        if (batch.Source) batch.Source->Start();
    }
    for (const Queue::Batch& batch : batches) {
        if (batch.Clip.IsEmpty()) continue;
        const SDL_Rect clip{int(batch.Clip.min.x), int(batch.Clip.min.y), int(batch.Clip.Width()),
                            int(batch.Clip.Height())};
        SDL_RenderSetClipRect(renderer, batch.Clip == _clips.front() ? nullptr : &clip);

        const SDL_BlendMode mode = batch.Solid ? SDL_BLENDMODE_NONE : premultiplied;
        SDL_Texture* texture = batch.Source ? batch.Source->Upload(renderer) : nullptr;
        texture ? SDL_SetTextureBlendMode(texture, mode) : SDL_SetRenderDrawBlendMode(renderer, mode);
        SDL_RenderGeometry(renderer, texture, &vertices[batch.FirstVertex], batch.VertexCount,
                           &indices[batch.FirstIndex], batch.IndexCount);
    }
    SDL_RenderSetClipRect(renderer, nullptr);
    if (inTurn) return _shown->Take(*_queue, Size());
    cleared.reset();
    batches.clear();
    vertices.clear();
    indices.clear();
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
    _queue->HideBehindWalls(_clips.front().max.y);
    const bool changed = !_shown->Matches(*_queue, size);
    if (changed) {
        Flush(true);
        SDL_RenderPresent(_renderer.get());
    } else {
        _shown->Take(*_queue, size);
    }
    _clips = {{{}, size}};
    _glyphs->EndFrame(size);
    return changed;
}

void Painter::ForgetPicture() {
    _shown->IsShown = false;
}

bool Painter::IsBusy() const {
    return _sprites->IsBusy();
}

}  // namespace velorun
