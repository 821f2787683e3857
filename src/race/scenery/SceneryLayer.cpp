/*
 * Lays pictures side by side and reuses them. Build makes hidden pieces that wait; Extend moves a
 * random one to an end of the chain and shows it, and Clear hides pieces on the left and returns
 * them to the waiting ones. Build must come first, as it makes the node that the pieces hang on. A
 * piece is either in the chain or waiting, never in both.
 */
#include "race/scenery/SceneryLayer.hpp"

#include "engine/assets/Assets.hpp"
#include "engine/templates/Attributes.hpp"
#include "engine/util/ArrayExtensions.hpp"
#include "race/camera/CameraUtils.hpp"

namespace velorun {
namespace {

constexpr float ArtUnitsPerMetre = 48;
/// Neighbours overlap by about a pixel, so that no seam shows between them.
constexpr float Overlap = 0.04F;
constexpr float SkirtWidth = 200;
constexpr float ViewMargin = 1;

}  // namespace

SceneryLayer::SceneryLayer(const Attributes& row) {
    for (const auto& key : row.Required<std::vector<std::string>>("sprites")) {
        _pictures.push_back(Assets::Shared().Load<Sprite>(key));
    }
    // Extend draws from this list when nothing is waiting, so it must hold at least one picture.
    if (_pictures.empty()) row.Fail("sprites", "is empty");
    row("y", _y);
    row("scale", _scale);
    row("order", _order);
    row("color", _color);
    row("skirt", _skirt);
    row("skirt-depth", _skirtDepth);
}

void SceneryLayer::Build(Node& backdrop, int copies) {
    _node = &backdrop.AddChild();
    for (const SpritePtr& picture : _pictures) {
        for (int i = 0; i < copies; ++i) _waiting.push_back(&MakePiece(picture));
    }
    if (!_skirt) return;
    auto& skirt = _node->AddChild().Add<SpriteRenderer>();
    // The pivot is on the top edge, so this lifts the skirt slightly into the pictures and hides
    // the seam.
    skirt.GetNode().Position.y = Overlap;
    skirt.Size = {SkirtWidth, _skirtDepth};
    skirt.Pivot = {0.5F, 1};
    skirt.Tint = *_skirt;
    skirt.SortingOrder = _order;
}

SpriteRenderer& SceneryLayer::MakePiece(const SpritePtr& picture) {
    auto& piece = _node->AddChild().Add<SpriteRenderer>();
    piece.Sprite = picture;
    // Fewer units to the metre make a larger picture: at a scale of 2 it is 24, and art 96 units
    // wide covers 4 metres, not 2.
    piece.UnitsPerMetre = ArtUnitsPerMetre / _scale;
    piece.Pivot = {0.5F, 0};
    piece.Tint = _color;
    piece.SortingOrder = _order;
    piece.SetActive(false);
    return piece;
}

SpriteRenderer& SceneryLayer::Extend(int side, float gap) {
    // When the copies run out, one more is made and later reused like the rest.
    if (_waiting.empty()) _waiting.push_back(&MakePiece(ArrayExtensions::RandomElement(_pictures)));
    SpriteRenderer& piece = *ArrayExtensions::RandomElement(_waiting);
    std::erase(_waiting, &piece);

    float x = 0;
    if (!_chain.empty()) {
        const SpriteRenderer& end = *(side > 0 ? _chain.back() : _chain.front());
        // From an end at 10 with half widths of 5 and 3 and no gap, the new middle is 17.96 on the
        // right or 2.04 on the left.
        x = end.GetNode().Position.x + (HalfWidth(end) + HalfWidth(piece) + gap - Overlap) * static_cast<float>(side);
    }
    piece.GetNode().Position.x = x;
    piece.SetActive(true);
    _chain.insert(side > 0 ? _chain.end() : _chain.begin(), &piece);
    return piece;
}

void SceneryLayer::Move(float across, float sink) {
    // The height is set afresh from the layer's line at each call, whereas the sideways steps
    // below add up.
    _node->Position.y = _y - sink;
    for (SpriteRenderer* piece : _chain) piece->GetNode().Position.x += across;
}

// One picture stays even when it is out of view, because Extend measures from it and callers read
// the chain's ends.
void SceneryLayer::Clear(const Camera& camera) {
    // Only on the left: what waits beyond a gap on the right would otherwise be drawn anew in every frame.
    while (_chain.size() > 1 && _chain.front()->GetNode().Position.x < 0 &&
           CameraUtils::OutOfView(*_chain.front(), camera, ViewMargin)) {
        _chain.front()->SetActive(false);
        _waiting.push_back(_chain.front());
        _chain.pop_front();
    }
}

}  // namespace velorun
