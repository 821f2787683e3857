#pragma once

#include "engine/render/world/SpriteRenderer.hpp"
#include "engine/templates/Template.hpp"

namespace velorun {

class Camera;
class ICameraController;

/// Scenery that travels with the camera and grows with its lens, so that it looks the same from any distance. Its
/// children are placed as in a view that is `HalfHeight` from middle to top.
///
/// A child tagged "Overlay" is kept large enough to cover the view, times `overlay-margin`.
class Backdrop : public Component {
public:
    static constexpr float HalfHeight = 11.25F;

protected:
    /// How the camera has moved, in the backdrop's own units.
    struct Movement {
        /// Since the last frame.
        float Across = 0;
        /// Above where it is when the car stands on level road.
        float Altitude = 0;
    };

    void Read(const Attributes& attributes) override;
    void Prepare() override;
    /// Every frame, once the camera has its place.
    virtual void Scroll(const Movement& /*movement*/) {}

    const Camera& View() const;
    float HalfWidth() const;

private:
    void Follow();

    Inject<ICameraController> _cameras;
    std::vector<SpriteRenderer*> _overlays;
    float _overlayMargin = 1.3F;
    std::optional<float> _lastX;
};

}  // namespace velorun
