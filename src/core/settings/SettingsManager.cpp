/*
 * Connects the saved options to the reactive properties that the game uses. `Initialize` loads the
 * record and the configuration, corrects the camera distance, and then ties each property to its
 * stored field, so that later changes are written back and saved.
 */
#include "core/settings/SettingsManager.hpp"

#include "engine/assets/Assets.hpp"

namespace velorun {

void SettingsConfig::Describe(Archive& archive) {
    archive.Required("MinCameraDistance", MinCameraDistance);
    archive.Required("MaxCameraDistance", MaxCameraDistance);
    // The limits must be read first, because they are the bounds of this check.
    archive.Within("DefaultCameraDistance", DefaultCameraDistance, MinCameraDistance, MaxCameraDistance);
    archive("DefaultAutoAcceleration", DefaultAutoAcceleration);
}

void SettingsRepository::Describe(Archive& archive) {
    archive.Within("SoundsVolume", SoundsVolume, 0, 1);
    archive("CameraDistance", CameraDistance);
    archive("SpeedUnit", SpeedUnit);
    archive("AutoAcceleration", AutoAcceleration);
}

template <class T>
void SettingsManager::Keep(ReactiveProperty<T>& option, T& stored) {
    option.Set(stored);
    // `stored` is captured by reference and written long after this call, so it must be a field of
    // `_repository`, not a local variable. Subscribing after `Set` keeps this handler away from
    // that first change.
    option.Subscribe(*this, [this, &stored](T value) {
        stored = value;
        Save();
    });
}

void SettingsManager::Initialize() {
    Load();
    _config = Assets::Shared().Config<SettingsConfig>("SettingsConfig");
    float& distance = _repository.CameraDistance;
    // Needs `_config` to be loaded already. With limits of 2 and 8, a stored 0 becomes the default
    // and a stored 10 becomes 8, which matters when the limits have changed since the save.
    // `distance` is a reference, so the record itself is corrected.
    distance = distance == 0 ? DefaultCameraDistance() : std::clamp(distance, MinCameraDistance(), MaxCameraDistance());

    Keep(_soundVolume, _repository.SoundsVolume);
    Keep(_cameraDistance, distance);
    Keep(_speedUnit, _repository.SpeedUnit);
    Keep(_autoAcceleration, _repository.AutoAcceleration);
}

void SettingsManager::ResetDefaults() {
    // Goes through the properties, not the record, so that subscribers hear of it and the handlers
    // from `Keep` store and save each value.
    _soundVolume.Set(1);
    _cameraDistance.Set(DefaultCameraDistance());
    _speedUnit.Set(velorun::SpeedUnit::KmH);
    _autoAcceleration.Set(_config.DefaultAutoAcceleration);
}

}  // namespace velorun
