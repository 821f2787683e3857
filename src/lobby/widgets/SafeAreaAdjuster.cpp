/*
 * Fits a node's region to the screen's safe area. Setup applies it once and Update repeats the
 * work, but the region is set, and the change logged, just when the result differs from the
 * current one.
 */
#include "engine/Display.hpp"
#include "engine/base/Log.hpp"
#include "engine/templates/Template.hpp"
#include "engine/ui/RectTransform.hpp"

namespace velorun {

/// Keeps its node clear of a screen's notches and rounded corners.
class SafeAreaAdjuster final : public Component {
    void Read(const Attributes& attributes) override {
        attributes("safe-top", _top);
        attributes("safe-bottom", _bottom);
        attributes("conform-x", _conforms[0]);
        attributes("conform-y", _conforms[1]);
        attributes("logging", _logging);
    }

    void Setup() override { Update(); }

    void Update() override {
        const Rect area = _display->SafeArea();
        Rect region = Ui().Region();
        for (const int axis : {0, 1}) {
            // Regions are fractions of the screen: a safe area that starts at pixel 60 of 1200
            // gives 0.05. An axis that does not conform gets the full 0 to 1. Each flag covers one
            // end of both axes, not just the vertical one, and when it is off that end keeps its
            // value.
            if (_bottom) region.min[axis] = _conforms[axis] ? area.min[axis] / _display->PixelSize[axis] : 0;
            if (_top) region.max[axis] = _conforms[axis] ? area.max[axis] / _display->PixelSize[axis] : 1;
        }
        if (region == Ui().Region()) return;
        Ui().SetRegion(region);
        if (_logging)
            Log::Info("New safe area applied to {}: x={}, y={}, w={}, h={}", GetNode().Id, area.min.x, area.min.y,
                      area.Width(), area.Height());
    }

    bool NeedsFrames() const override { return false; }

    Inject<Display> _display;
    bool _top = true;
    bool _bottom = true;
    bool _conforms[2]{true, true};
    bool _logging = false;
};

const ComponentType<SafeAreaAdjuster> SafeAreaAdjusterType;

}  // namespace velorun
