/*
 * Scrolls layers of pictures at different speeds to give depth. Setup builds the pictures and
 * shows a first one in each layer; after that Scroll moves a layer, fills its ends and clears what
 * has left the view. Spawn may refuse a picture by chance or by time, which leaves a hole until a
 * later frame. The derived class differs in the gaps it puts between pictures.
 */
#include "race/scenery/BackgroundParalax.hpp"

#include "engine/base/Random.hpp"
#include "engine/time/Clock.hpp"
#include "race/camera/CameraUtils.hpp"

namespace velorun {
namespace {

const ComponentType<BackgroundParalax> BackgroundParalaxType;
const ComponentType<MiamiIslandsParallax> MiamiIslandsParallaxType;

constexpr int CopiesOfEachPicture = 2;
constexpr float EdgeMargin = 0.5F;
/// How far beyond the view a `to-front` layer puts a new picture.
constexpr float FrontDistance = 5;

}  // namespace

void BackgroundParalax::Read(const Attributes& attributes) {
    Backdrop::Read(attributes);
    attributes("follow", _follow);
    attributes("follow-y", _followY);
    for (const Attributes& row : attributes.Rows("strip")) {
        Layer& layer = _layers.emplace_back(Layer{SceneryLayer(row)});
        row("follow", layer.Sensitivity);
        row("probability", layer.SpawnProbability);
        row("interval", layer.SpawnInterval);
        row("to-front", layer.SpawnToFront);
    }
}

void BackgroundParalax::Setup() {
    for (Layer& layer : _layers) {
        layer.Pictures.Build(GetNode(), CopiesOfEachPicture);
        // Gives the chain its first picture, since Fill reads both ends without checking for an
        // empty chain.
        layer.Pictures.Extend(1, 0);
    }
}

Vec2 BackgroundParalax::Sensitivity(size_t layer) const {
    // With three layers and a follow of 0.9 to 0.4, the middle one has a share of 0.5 and follows
    // by 0.65.
    const float share = InverseLerp(0, static_cast<float>(_layers.size() - 1), static_cast<float>(layer));
    const Vec2 vertical = _followY.value_or(_follow);
    return _layers[layer].Sensitivity.value_or(
        Vec2{Lerp(_follow.x, _follow.y, share), Lerp(vertical.x, vertical.y, share)});
}

void BackgroundParalax::Scroll(const Movement& movement) {
    for (size_t i = 0; i < _layers.size(); ++i) {
        // The backdrop already travels with the camera, so a layer is moved back by the part it
        // does not follow: at 1 it stands still in the view, at 0 it passes at full speed.
        const Vec2 leftBehind = Vec2{1, 1} - Sensitivity(i);
        _layers[i].Pictures.Move(-movement.Across * leftBehind.x, movement.Altitude * leftBehind.y);
        Fill(i);
        _layers[i].Pictures.Clear(View());
    }
}

void BackgroundParalax::Fill(size_t index) {
    const auto& chain = _layers[index].Pictures.Chain();
    // A refused spawn also ends the loop, which would otherwise go on trying within the same
    // frame.
    while (CameraUtils::RightEdgeIn(*chain.back(), View(), EdgeMargin) && Spawn(index, 1)) {
    }
    if (_layers[index].SpawnToFront) return;
    // What lies in the gap at the left end is empty on purpose.
    const float leftMargin = EdgeMargin - GetExtraOffset(index) * GetNode().Scale.x;
    while (CameraUtils::LeftEdgeIn(*chain.front(), View(), leftMargin) && Spawn(index, -1)) {
    }
}

bool BackgroundParalax::Spawn(size_t index, int side) {
    Layer& layer = _layers[index];
    // With a probability of 30, draws from 0 to 30 go on and higher ones place nothing.
    if (layer.SpawnProbability && *layer.SpawnProbability < Random::Shared().Range(0, 101)) return false;
    if (layer.SpawnInterval && Time::Now() - layer.LastSpawnTime < *layer.SpawnInterval) return false;

    // Set only once both tests have passed, so an unlucky draw does not restart the interval. The
    // two ends of a layer share this time.
    layer.LastSpawnTime = Time::Now();
    SpriteRenderer& piece = layer.Pictures.Extend(side, GetExtraOffset(index));
    // Replaces the place that Extend chose. With a half view of 22.5 and a picture 8 wide, its
    // middle goes to 22.5 + 5 + 4 = 31.5, so its left edge is 5 beyond the view.
    if (layer.SpawnToFront) piece.GetNode().Position.x = HalfWidth() + FrontDistance + SceneryLayer::HalfWidth(piece);
    return true;
}

void MiamiIslandsParallax::Read(const Attributes& attributes) {
    BackgroundParalax::Read(attributes);
    attributes("offsets", _offsets);
}

}  // namespace velorun
