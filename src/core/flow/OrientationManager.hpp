/*
 * Tells the rest of the game whether the display is upright or wide. The service compares the
 * pixel sizes once, in `Initialize`, and does not follow later changes of size.
 */
#pragma once

#include "engine/Display.hpp"
#include "engine/inject/Inject.hpp"
#include "engine/reactive/ReactiveProperty.hpp"

namespace velorun {

class IOrientationManager {
public:
    enum class Orientation { Horizontal, Vertical };

    virtual ~IOrientationManager() = default;

    /// As it was at the start.
    virtual const ReactiveProperty<Orientation>& Current() const = 0;
};

class OrientationManager final : public IOrientationManager, public Service {
public:
    void Initialize() override {
        // Only a height greater than the width counts as vertical, so a square of 1000 by 1000 is
        // horizontal.
        _current.Set(_display->PixelSize.y > _display->PixelSize.x ? Orientation::Vertical : Orientation::Horizontal);
    }

    const ReactiveProperty<Orientation>& Current() const override { return _current; }

private:
    Inject<Display> _display;
    ReactiveProperty<Orientation> _current;
};

}  // namespace velorun
