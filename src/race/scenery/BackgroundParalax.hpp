#pragma once

#include "race/scenery/Backdrop.hpp"
#include "race/scenery/SceneryLayer.hpp"

namespace velorun {

/// Layers that follow the camera by a share that runs evenly from the first layer's to the last's. Each is kept filled
/// at both ends.
///
/// In a template: `follow="first last"` and `follow-y`, and a `<strip>` for each layer. A strip may have its own
/// `follow="x y"`, and may thin itself out with `probability` (percent), `interval` (seconds) and `to-front`.
class BackgroundParalax : public Backdrop {
public:
    /// The share of the camera's movement that a layer goes along with, on each axis.
    Vec2 Sensitivity(size_t layer) const;

protected:
    void Read(const Attributes& attributes) override;
    /// The gap between a layer's neighbouring pictures.
    virtual float GetExtraOffset(size_t /*layer*/) const { return 0; }

private:
    struct Layer {
        SceneryLayer Pictures;
        std::optional<Vec2> Sensitivity = {};
        std::optional<int> SpawnProbability = {};
        std::optional<float> SpawnInterval = {};
        bool SpawnToFront = false;
        double LastSpawnTime = 0;
    };

    void Setup() override;
    void Scroll(const Movement& movement) override;
    void Fill(size_t index);
    bool Spawn(size_t index, int side);

    std::vector<Layer> _layers;
    Vec2 _follow{0.9F, 0.4F};
    std::optional<Vec2> _followY;
};

/// The same with gaps, for islands and clouds. In a template: `offsets`, one for each layer.
class MiamiIslandsParallax final : public BackgroundParalax {
    void Read(const Attributes& attributes) override;
    float GetExtraOffset(size_t layer) const override { return layer < _offsets.size() ? _offsets[layer] : 0; }

    std::vector<float> _offsets;
};

}  // namespace velorun
