/*
 * Holds each option twice, as a field of the saved record and as a reactive property that the game
 * sees. `Keep` joins the two during `Initialize`, and from then on a change to the property flows
 * into the record and is saved. The configuration supplies the camera's limits and the defaults
 * for a reset.
 */
#pragma once

#include "core/preferences/ManagerWithRepository.hpp"
#include "core/settings/ISettingsManager.hpp"

namespace velorun {

// What the game's assets fix, as opposed to what the player chooses. The two outer distances are
// required and the default must lie between them.
struct SettingsConfig {
    float MinCameraDistance = 0;
    float MaxCameraDistance = 0;
    float DefaultCameraDistance = 0;
    bool DefaultAutoAcceleration = true;

    void Describe(Archive& archive);
};

// The player's saved choices. The initial values here serve until a record has been loaded.
struct SettingsRepository {
    float SoundsVolume = 1;
    /// 0 until one has been chosen.
    float CameraDistance = 0;
    velorun::SpeedUnit SpeedUnit = SpeedUnit::KmH;
    bool AutoAcceleration = true;

    void Describe(Archive& archive);
};

class SettingsManager final : public ISettingsManager, public ManagerWithRepository<SettingsRepository> {
public:
    SettingsManager() : ManagerWithRepository("QXSettPPwooooIng") {}

    void Initialize() override;

    // The properties are handed out by reference, so callers set them directly. Saving depends on
    // the subscription made in `Initialize`, and a value set earlier would be replaced there by
    // the stored one.
    ReactiveProperty<float>& SoundVolume() override { return _soundVolume; }
    ReactiveProperty<float>& CameraDistance() override { return _cameraDistance; }
    ReactiveProperty<velorun::SpeedUnit>& SpeedUnit() override { return _speedUnit; }
    ReactiveProperty<bool>& AutoAcceleration() override { return _autoAcceleration; }
    // This and the other two distances are 0 until `Initialize` has loaded the configuration.
    float MinCameraDistance() const override { return _config.MinCameraDistance; }
    float MaxCameraDistance() const override { return _config.MaxCameraDistance; }
    float DefaultCameraDistance() const override { return _config.DefaultCameraDistance; }
    void ResetDefaults() override;

private:
    /// Starts the option at the record's value, and saves it from then on.
    template <class T>
    void Keep(ReactiveProperty<T>& option, T& stored);

    SettingsConfig _config;
    ReactiveProperty<float> _soundVolume;
    ReactiveProperty<float> _cameraDistance;
    ReactiveProperty<velorun::SpeedUnit> _speedUnit;
    ReactiveProperty<bool> _autoAcceleration;
};

}  // namespace velorun
