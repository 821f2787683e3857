/*
 * Gathers meshes into batches that can be drawn together, and works out which part of the picture
 * differs from the one shown last. Vertices are appended to the queue before Add records them;
 * Seal then lays each batch out in one piece. HideBehindWalls trims the clips, which Changes
 * compares, so it belongs before that. Changes holds the sealed queue against the picture kept by
 * the last Take, and Take must follow it, as it replaces that picture and empties the queue.
 */
#include "engine/render/PaintQueue.hpp"

#include <array>
#include <cmath>
#include <cstring>
#include <ranges>
#include <span>

#include "engine/render/Texture.hpp"

namespace velorun {
namespace {

/// Batches between those that two pictures begin and end with alike are paired up only when there are no more of them
/// than this between the two.
constexpr size_t MostPairings = 128 * 128;

/// How many batches back a mesh looks for one to join.
constexpr size_t LookBack = 8;

using Vertices = std::span<const SDL_Vertex>;
using Indices = std::span<const int>;

// 0 stands for no texture. The shown picture keeps this number in place of the texture.
uint64_t SerialOf(const std::shared_ptr<Texture>& texture) {
    return texture ? texture->Serial() : 0;
}

// Null means that nothing has been included yet, so the first rectangle is taken as it is.
void Include(std::optional<Rect>& bounds, const Rect& more) {
    bounds = bounds ? bounds->Union(more) : more;
}

// Needs at least one vertex, as it starts from the first.
Rect Bounds(Vertices vertices) {
    const auto at = [](const SDL_Vertex& vertex) { return Vec2{vertex.position.x, vertex.position.y}; };
    Rect bounds{at(vertices.front()), at(vertices.front())};
    for (const SDL_Vertex& vertex : vertices) bounds = bounds.Union({at(vertex), at(vertex)});
    return bounds;
}

/// A batch's triangles, each by its three corners.
struct Triangles {
    Vertices Corners;
    // These count from the batch's own first vertex, as Seal writes them.
    Indices Order;

    size_t Count() const { return Order.size() / 3; }
    std::array<SDL_Vertex, 3> operator[](size_t triangle) const {
        return {Corners[Order[triangle * 3]], Corners[Order[triangle * 3 + 1]], Corners[Order[triangle * 3 + 2]]};
    }
    // Compares the corners themselves, not their indices, so a triangle stays the same when its
    // vertices move within the buffer. Position, colour and texture point all count, bit by bit.
    bool Same(size_t triangle, const Triangles& other, size_t otherTriangle) const {
        const auto mine = (*this)[triangle], theirs = other[otherTriangle];
        return std::memcmp(mine.data(), theirs.data(), sizeof mine) == 0;
    }
    void Include(std::optional<Rect>& bounds, size_t triangle) const {
        velorun::Include(bounds, Bounds((*this)[triangle]));
    }
};

}  // namespace

void PaintQueue::Add(const std::shared_ptr<Texture>& texture, bool solid, bool untinted, const Rect& clip,
                     const Rect& shown, int firstVertex, std::span<const int> indices,
                     const std::optional<Rect>& wall) {
    // Joining an older batch draws the mesh earlier than it was added, which is harmless only if
    // no batch in between overlaps it. With A and then B apart from the mesh, a mesh like A joins
    // A; if it touches B, it starts a new batch.
    size_t target = Batches.size();
    // Touching is taken as overlapping: a pixel on the seam may be the other's.
    const Rect reach = shown.Expanded(1);
    for (size_t batch = Batches.size(); batch-- > 0 && Batches.size() - batch <= LookBack;) {
        const Batch& before = Batches[batch];
        // This test comes before the one for overlap, because within a batch the mesh is still
        // drawn after what is there.
        if (before.Source == texture && before.Solid == solid && before.Untinted == untinted && before.Clip == clip) {
            target = batch;
            break;
        }
        if (before.Bounds.Overlaps(reach)) break;
    }
    if (target == Batches.size()) Batches.push_back({{{}, solid, clip}, texture, untinted, std::nullopt, shown});

    Batch& batch = Batches[target];
    // The piece owns all vertices from `firstVertex` to the end, so they must be in place before
    // this call and nothing else may follow them. Its indices count from `firstVertex`.
    const int vertexCount = int(Vertices.size()) - firstVertex;
    // The piece notes the size of `Indices` as its start, so it must be recorded before the
    // insertion.
    _pieces.push_back({{firstVertex, int(Indices.size()), vertexCount, int(indices.size())}, target});
    Indices.insert(Indices.end(), indices.begin(), indices.end());
    batch.VertexCount += vertexCount;
    batch.IndexCount += int(indices.size());
    batch.Bounds = batch.Bounds.Union(shown);
    if (wall && (!batch.Wall || wall->Width() >= batch.Wall->Width())) batch.Wall = wall;
}

// Sorts the pieces by batch. If A, B and A again add 4 vertices each, A starts at 0 and B at 8,
// and the third piece lands at 4, where its index 0 becomes 4. Calling it again at once changes
// nothing, but nothing may be added between Seal and Clear: another Seal would copy the new pieces
// alone.
void PaintQueue::Seal() {
    if (_pieces.empty()) return;
    int vertices = 0, indices = 0;
    for (Batch& batch : Batches) {
        batch.FirstVertex = std::exchange(vertices, vertices + batch.VertexCount);
        batch.FirstIndex = std::exchange(indices, indices + batch.IndexCount);
    }
    _sealedVertices.resize(vertices);
    _sealedIndices.resize(indices);
    _filled.assign(Batches.size(), {});
    // Pieces are visited in the order they were added, so later meshes stay on top within their
    // batch.
    for (const Piece& piece : _pieces) {
        const Batch& batch = Batches[piece.Batch];
        auto& [vertex, index] = _filled[piece.Batch];
        std::copy_n(&Vertices[piece.FirstVertex], piece.VertexCount, &_sealedVertices[batch.FirstVertex + vertex]);
        for (int i = 0; i < piece.IndexCount; ++i) {
            _sealedIndices[batch.FirstIndex + index + i] = Indices[piece.FirstIndex + i] + vertex;
        }
        vertex += piece.VertexCount;
        index += piece.IndexCount;
    }
    // Swapping keeps the memory of both buffers for the next picture.
    std::swap(Vertices, _sealedVertices);
    std::swap(Indices, _sealedIndices);
    _pieces.clear();
}

std::vector<float> PaintQueue::ShownBottoms(const Rect& region) const {
    std::vector<float> bottoms(Batches.size());
    WalkWalls(region, &bottoms);
    return bottoms;
}

// Takes the walls of all batches into account, whereas ShownBottoms gives a batch the limit set by
// those after it.
float PaintQueue::ClearShownBottom(const Rect& region) const {
    return WalkWalls(region, nullptr);
}

float PaintQueue::WalkWalls(const Rect& region, std::vector<float>* bottoms) const {
    // Walls drawn later cover what comes before them in whatever order they came, where they join up from the bottom:
    // the road above the ground drawn after it, say.
    std::vector<std::pair<float, float>> walls;
    float bottom = region.max.y;
    for (size_t batch = Batches.size(); batch-- > 0;) {
        // Noted before the batch's own wall is looked at, so that a batch is not hidden by itself.
        if (bottoms) (*bottoms)[batch] = bottom;
        const std::optional<Rect>& wall = Batches[batch].Wall;
        // A wall that leaves part of the region's width open hides nothing for certain.
        if (!wall || wall->min.x > region.min.x || wall->max.x < region.max.x) continue;
        // The rows whose middles it covers.
        walls.emplace_back(std::floor(wall->min.y - 0.5F) + 1, std::ceil(wall->max.y - 0.5F));
        // Repeats because a wall that moves the bottom may let an earlier one reach it. With the
        // bottom at 100, a wall from 50 to 80 does nothing until one from 80 to 100 raises it to
        // 80; then the first raises it to 50.
        for (bool raised = true; raised;) {
            raised = false;
            for (const auto& [top, end] : walls) {
                if (end < bottom || top >= bottom) continue;
                bottom = top;
                raised = true;
            }
        }
    }
    return bottom;
}

// Goes after the last Add, since Add joins batches by equal clips and these change here. The
// minimum keeps a clip from growing.
void PaintQueue::HideBehindWalls(const Rect& region) {
    const std::vector<float> bottoms = ShownBottoms(region);
    for (size_t batch = 0; batch < Batches.size(); ++batch) {
        Batches[batch].Clip.max.y = std::min(Batches[batch].Clip.max.y, bottoms[batch]);
    }
}

void PaintQueue::Clear() {
    Cleared.reset();
    _pieces.clear();
    Batches.clear();
    Vertices.clear();
    Indices.clear();
}

// The batches that the two pictures begin and end with alike are drawn alike, as what lies beneath them is the same
// wherever the others do not reach.
std::optional<Rect> ShownPicture::Changes(const PaintQueue& queue, Vec2 size) const {
    const Rect whole{{}, size};
    // With no earlier picture, or one of another size or clearing, there is nothing to compare,
    // and all is redrawn.
    if (!_isShown || size != _size || queue.Cleared != _cleared) return whole;
    const size_t drawn = queue.Batches.size(), shown = _batches.size();
    // `back` stops short of the batches that `front` has taken, so none is counted twice. From A B
    // C to A X B C, the front is 1 and the back 2, which leaves X.
    size_t front = 0, back = 0;
    while (front < std::min(drawn, shown) && Same(queue, front, front)) ++front;
    while (back < std::min(drawn, shown) - front && Same(queue, drawn - 1 - back, shown - 1 - back)) ++back;
    if (front + back == drawn && front + back == shown) return std::nullopt;

    // Where batches pair up, only their triangles that differ change anything. Others change all they cover.
    std::optional<Rect> changes;
    const auto include = [&](const std::optional<Rect>& bounds, const Rect& clip) {
        // What a batch has outside its clip was never visible and does not count.
        if (bounds && !bounds->Intersection(clip).IsEmpty()) Include(changes, bounds->Intersection(clip));
    };
    std::vector<bool> drawnPaired(drawn), shownPaired(shown);
    for (const auto& [now, was] : Pairs(queue, front, drawn - back, shown - back)) {
        include(Moved(queue, now, was), queue.Batches[now].Clip);
        drawnPaired[now] = shownPaired[was] = true;
    }
    for (size_t batch = front; batch < drawn - back; ++batch) {
        const PaintQueue::Batch& now = queue.Batches[batch];
        if (!drawnPaired[batch]) include(Bounds(now.CornersIn(queue.Vertices)), now.Clip);
    }
    // Batches that are gone matter as much as new ones: what they covered has to be painted over.
    for (size_t batch = front; batch < shown - back; ++batch) {
        const Batch& was = _batches[batch];
        if (!shownPaired[batch]) include(Bounds(was.CornersIn(_vertices)), was.Clip);
    }
    // Changes can all lie outside their clips, which also gives null. Otherwise the area grows to
    // whole pixels and one more: 10.3 to 20.2 becomes 9 to 22.
    if (!changes) return std::nullopt;
    // Every pixel that a triangle touches lies within its corners.
    return Rect{Vec2{std::floor(changes->min.x), std::floor(changes->min.y)} - Vec2{1, 1},
                Vec2{std::ceil(changes->max.x), std::ceil(changes->max.y)} + Vec2{1, 1}}
        .Intersection(whole);
}

void ShownPicture::Take(PaintQueue& queue, Vec2 size) {
    _isShown = true;
    _size = size;
    _cleared = queue.Cleared;
    _batches.clear();
    for (const PaintQueue::Batch& batch : queue.Batches) {
        _batches.push_back({batch, SerialOf(batch.Source)});
    }
    // The queue gets the buffers of the previous picture in exchange, and Clear then empties them
    // for reuse.
    std::swap(_vertices, queue.Vertices);
    std::swap(_indices, queue.Indices);
    queue.Clear();
}

std::vector<std::pair<size_t, size_t>> ShownPicture::Pairs(const PaintQueue& queue, size_t front, size_t drawnEnd,
                                                           size_t shownEnd) const {
    // As many alike pairs as there can be in order, found from the end of both towards their front.
    const size_t drawn = drawnEnd - front, shown = shownEnd - front;
    // Too many batches give no pairs, so Changes counts each unmatched one in full. The limit also
    // keeps the lengths well within uint16_t.
    if (drawn * shown > MostPairings) return {};
    // The extra row and column stay 0 and stand for the ends of both lists.
    const auto at = [&](size_t now, size_t was) { return now * (shown + 1) + was; };
    std::vector<uint16_t> longest((drawn + 1) * (shown + 1));
    for (size_t now = drawn; now-- > 0;) {
        for (size_t was = shown; was-- > 0;) {
            longest[at(now, was)] = Alike(queue, front + now, front + was)
                                        ? uint16_t(longest[at(now + 1, was + 1)] + 1)
                                        : std::max(longest[at(now + 1, was)], longest[at(now, was + 1)]);
        }
    }
    // Walks the table from the front. For X A B against A C B it skips X, pairs A, skips C and
    // pairs B. Pairs never cross, as two overlapping batches that swap places look different.
    std::vector<std::pair<size_t, size_t>> pairs;
    for (size_t now = 0, was = 0; now < drawn && was < shown;) {
        if (Alike(queue, front + now, front + was) && longest[at(now, was)] == longest[at(now + 1, was + 1)] + 1) {
            pairs.emplace_back(front + now++, front + was++);
        } else if (longest[at(now + 1, was)] >= longest[at(now, was + 1)]) {
            ++now;
        } else {
            ++was;
        }
    }
    return pairs;
}

bool ShownPicture::Same(const PaintQueue& queue, size_t drawn, size_t shown) const {
    const PaintQueue::Batch& batch = queue.Batches[drawn];
    const Batch& was = _batches[shown];
    // The counts are checked before memcmp, which would otherwise read past the shorter batch.
    return Alike(queue, drawn, shown) && batch.VertexCount == was.VertexCount && batch.IndexCount == was.IndexCount &&
           std::ranges::equal(batch.IndicesIn(queue.Indices), was.IndicesIn(_indices)) &&
           std::memcmp(&queue.Vertices[batch.FirstVertex], &_vertices[was.FirstVertex],
                       batch.VertexCount * sizeof(SDL_Vertex)) == 0;
}

bool ShownPicture::Alike(const PaintQueue& queue, size_t drawn, size_t shown) const {
    const PaintQueue::Batch& batch = queue.Batches[drawn];
    const Batch& was = _batches[shown];
    // A texture with changes makes the batch differ even under the same serial, since the vertices
    // cannot show it. Such a batch finds no partner and counts with its whole area.
    return SerialOf(batch.Source) == was.Source && !(batch.Source && batch.Source->HasChanges()) &&
           batch.Solid == was.Solid && batch.Clip == was.Clip;
}

std::optional<Rect> ShownPicture::Moved(const PaintQueue& queue, size_t drawn, size_t shown) const {
    const PaintQueue::Batch& batch = queue.Batches[drawn];
    const Batch& was = _batches[shown];
    const Triangles now{batch.CornersIn(queue.Vertices), batch.IndicesIn(queue.Indices)};
    const Triangles before{was.CornersIn(_vertices), was.IndicesIn(_indices)};
    std::optional<Rect> moved;
    // Triangles are matched by position here. One that moved adds both places, the old to be
    // painted over and the new to be drawn.
    if (now.Count() == before.Count()) {
        // Moved or faded: each triangle where it was and where it is.
        for (size_t triangle = 0; triangle < now.Count(); ++triangle) {
            if (now.Same(triangle, before, triangle)) continue;
            now.Include(moved, triangle);
            before.Include(moved, triangle);
        }
        return moved;
    }
    // Some were left out or put in: all between those they begin and end with alike.
    size_t front = 0, back = 0;
    // If T1 T2 T3 become T1 T3, front and back are 1 each and T2 alone is included. `back` is
    // limited so that a triangle is not matched from both ends.
    const size_t fewer = std::min(now.Count(), before.Count());
    while (front < fewer && now.Same(front, before, front)) ++front;
    while (back < fewer - front && now.Same(now.Count() - 1 - back, before, before.Count() - 1 - back)) ++back;
    for (size_t triangle = front; triangle < now.Count() - back; ++triangle) now.Include(moved, triangle);
    for (size_t triangle = front; triangle < before.Count() - back; ++triangle) before.Include(moved, triangle);
    return moved;
}

}  // namespace velorun
