/*
 * Declares the player's options as reactive properties, which callers read, set and subscribe to
 * directly, along with the limits and default of the camera distance.
 */
#pragma once

#include "engine/reactive/ReactiveProperty.hpp"

namespace velorun {

enum class SpeedUnit { KmH, MpH };

/// The player's options. Setting one saves it.
class ISettingsManager {
public:
    virtual ~ISettingsManager() = default;

    /// 0..1.
    virtual ReactiveProperty<float>& SoundVolume() = 0;
    virtual ReactiveProperty<float>& CameraDistance() = 0;
    // The enum is written with its namespace because this method's name hides it inside the class.
    virtual ReactiveProperty<velorun::SpeedUnit>& SpeedUnit() = 0;
    virtual ReactiveProperty<bool>& AutoAcceleration() = 0;

    virtual float MinCameraDistance() const = 0;
    virtual float MaxCameraDistance() const = 0;
    virtual float DefaultCameraDistance() const = 0;

    virtual void ResetDefaults() = 0;
};

}  // namespace velorun
