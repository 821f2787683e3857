#include "race/scenery/Backdrop.hpp"
#include "race/scenery/SceneryLayer.hpp"

namespace velorun {
namespace {

/// Layers that are laid end to end over a fixed stretch around the camera, each following it by a share of its own.
///
/// In a template: a `<strip>` for each layer, with `follow="x y"`.
class EnvironmentBackground final : public Backdrop {
    static constexpr int CopiesOfEachPicture = 3;
    /// How far beyond the right edge of the view the layers are laid.
    static constexpr float Lead = 10;

    struct LayerData {
        SceneryLayer Pictures;
        Vec2 ParallaxSpeed;
    };

    void Read(const Attributes& attributes) override {
        Backdrop::Read(attributes);
        for (const Attributes& row : attributes.Rows("strip")) {
            _layers.push_back({SceneryLayer(row), row.Required<Vec2>("follow")});
        }
    }

    void Setup() override {
        for (LayerData& layer : _layers) {
            layer.Pictures.Build(GetNode(), CopiesOfEachPicture);
            layer.Pictures.Extend(1, 0);
        }
    }

    void Scroll(const Movement& movement) override {
        for (auto& [pictures, speed] : _layers) {
            pictures.Move(-movement.Across * (1 - speed.x), movement.Altitude * (1 - speed.y));
            while (Edge(*pictures.Chain().back(), 1) < HalfWidth() + Lead) pictures.Extend(1, 0);
            while (Edge(*pictures.Chain().front(), -1) > -HalfWidth()) pictures.Extend(-1, 0);
            pictures.Clear(View());
        }
    }

    static float Edge(const SpriteRenderer& piece, float side) {
        return piece.GetNode().Position.x + side * SceneryLayer::HalfWidth(piece);
    }

    std::vector<LayerData> _layers;
};

const ComponentType<EnvironmentBackground> EnvironmentBackgroundType;

}  // namespace
}  // namespace velorun
