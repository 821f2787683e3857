/*
 * Switches a police car's beacon and headlights on two repeating timers that run only while the
 * car's body overlaps the camera's view. Update starts or ends them when visibility changes, and
 * both belong to _blinking, so ending its jobs stops them together.
 */
#include "engine/render/world/Camera.hpp"
#include "engine/render/world/LayeredRenderer.hpp"
#include "engine/templates/Template.hpp"
#include "engine/time/Timers.hpp"
#include "race/camera/ICameraController.hpp"

namespace velorun {
namespace {

/// Flashes a police car's lights while it is in view.
class PoliceSiren final : public Component {
    static constexpr float BeaconSeconds = 0.1F;
    static constexpr float HeadLightSeconds = 0.2F;

    void Setup() override {
        _renderer->Separate("LightRed");
        _renderer->Separate("LightBlue");
    }

    void Update() override {
        const bool visible = _renderer->WorldBounds().Overlaps(_cameras->Camera().ViewRect());
        // The exchange stores the new state and yields the old one, so the timers start once on
        // coming into view instead of piling up at each update.
        if (visible == std::exchange(_visible, visible)) return;
        _blinking.EndJobs();
        if (!visible) return;
        ShowBeacon(true);
        Interval(_blinking, BeaconSeconds, [this] { ShowBeacon(!_red->IsActive()); });
        Interval(_blinking, HeadLightSeconds, [this] { _headLights->SetActive(!_headLights->IsActive()); });
    }

    /// It follows the camera, and its timers blink the lights.
    bool NeedsFrames() const override { return false; }

    void OnDisable() override {
        // Forgetting the visibility makes the next update in view count as a change, which starts
        // the blinking again.
        _visible = false;
        _blinking.EndJobs();
    }

    void ShowBeacon(bool red) {
        _red->SetActive(red);
        _blue->SetActive(!red);
        _renderer->SetTint("LightRed", red ? Color::White : Color::Clear);
        _renderer->SetTint("LightBlue", red ? Color::Clear : Color::White);
    }

    Child<LayeredRenderer> _renderer{*this, "body"};
    Child<Node> _red{*this, "red"};
    Child<Node> _blue{*this, "blue"};
    Child<Node> _headLights{*this, "head-lights"};
    Inject<ICameraController> _cameras;
    Owner _blinking;
    bool _visible = false;
};

const ComponentType<PoliceSiren> PoliceSirenType;

}  // namespace
}  // namespace velorun
