#pragma once

#include <memory>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include <SDL.h>

#include "engine/math/Rect.hpp"
#include "engine/render/Image.hpp"

namespace velorun {

class Texture;

/// Where some triangles are in a queue's corners and indices.
struct TriangleRange {
    int FirstVertex = 0;
    int FirstIndex = 0;
    int VertexCount = 0;
    int IndexCount = 0;

    std::span<const SDL_Vertex> CornersIn(std::span<const SDL_Vertex> vertices) const {
        return vertices.subspan(FirstVertex, VertexCount);
    }
    std::span<const int> IndicesIn(std::span<const int> indices) const {
        return indices.subspan(FirstIndex, IndexCount);
    }
};

/// Triangles that go to the renderer in one call: where they are in a queue, and how they are drawn.
struct BatchRange : TriangleRange {
    bool Solid = false;
    Rect Clip;
};

/// What a painter is to draw, in the renderer's own terms: triangles in pixels, in batches that each go to the
/// renderer in one call.
struct PaintQueue {
    struct Batch : BatchRange {
        std::shared_ptr<Texture> Source;
        /// Every corner is opaque white, so the texture is drawn as it is.
        bool Untinted = false;
        /// The widest opaque rectangle among them.
        std::optional<Rect> Wall;
        /// The pixels that its triangles can reach.
        Rect Bounds;
    };

    /// Puts the triangles of a mesh whose corners were just put at the end of `Vertices` in a batch: in the last one
    /// where it goes on from there, or in one a little further back that it shares its texture and clip with, where
    /// nothing that lies between would be drawn over it.
    void Add(const std::shared_ptr<Texture>& texture, bool solid, bool untinted, const Rect& clip, const Rect& shown,
             int firstVertex, std::span<const int> indices, const std::optional<Rect>& wall);

    /// Puts each batch's corners and triangles one after the other, as `BatchRange` tells.
    void Seal();

    /// How far down each batch shows within `region`: not below the top of a later wall across all of it.
    std::vector<float> ShownBottoms(const Rect& region) const;

    /// How far down a clear beneath every batch shows within `region`.
    float ClearShownBottom(const Rect& region) const;

    /// Clips away what a later wall across all of `region` will cover. Scenery is layer upon layer, so this is much of
    /// the lower half.
    void HideBehindWalls(const Rect& region);

    void Clear();

    std::optional<Pixel> Cleared;
    std::vector<Batch> Batches;
    std::vector<SDL_Vertex> Vertices;
    std::vector<int> Indices;

private:
    /// Walks the batches from the last, putting how far down each shows in `bottoms` where given, and gives how far
    /// down what lies beneath them all shows.
    float WalkWalls(const Rect& region, std::vector<float>* bottoms) const;

    /// A mesh, as it came, until the queue is sealed. Its indices count from its first corner.
    struct Piece : TriangleRange {
        size_t Batch = 0;
    };

    std::vector<Piece> _pieces;
    // Kept from one sealing to the next, so that their memory is.
    std::vector<SDL_Vertex> _sealedVertices;
    std::vector<int> _sealedIndices;
    std::vector<std::pair<int, int>> _filled;
};

/// What a window shows: enough to tell where the next picture would differ.
class ShownPicture {
public:
    /// Where the queue would draw other pixels than these, in whole pixels: nowhere when it would draw this picture
    /// with the same pixels in each texture.
    std::optional<Rect> Changes(const PaintQueue& queue, Vec2 size) const;

    /// Takes the queue's place, and leaves it empty.
    void Take(PaintQueue& queue, Vec2 size);

    /// The window's pixels are no longer these.
    void Forget() { _isShown = false; }

private:
    struct Batch : BatchRange {
        uint64_t Source = 0;
    };

    /// The queue's batches from `front` to `drawnEnd` and this picture's from `front` to `shownEnd` that are alike, in
    /// pairs: as many as can be in the order of both.
    std::vector<std::pair<size_t, size_t>> Pairs(const PaintQueue& queue, size_t front, size_t drawnEnd,
                                                 size_t shownEnd) const;

    /// Whether the queue's batch draws what this picture's did.
    bool Same(const PaintQueue& queue, size_t drawn, size_t shown) const;

    /// Whether the queue's batch draws from the same pixels and within the same clip as this picture's, if not the
    /// same triangles.
    bool Alike(const PaintQueue& queue, size_t drawn, size_t shown) const;

    /// Where the triangles of two alike batches differ, before and after: nowhere if they do not.
    std::optional<Rect> Moved(const PaintQueue& queue, size_t drawn, size_t shown) const;

    bool _isShown = false;
    Vec2 _size;
    std::optional<Pixel> _cleared;
    std::vector<Batch> _batches;
    std::vector<SDL_Vertex> _vertices;
    std::vector<int> _indices;
};

}  // namespace velorun
