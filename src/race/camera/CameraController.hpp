/*
 * Steers the race's cameras through the injected view, and hooks them up when the car controller
 * announces the car.
 */
#pragma once

#include "engine/inject/Inject.hpp"
#include "race/camera/ICameraController.hpp"

namespace velorun {

class Car;
class ICarController;
class ISettingsManager;

class CameraController final : public ICameraController, public Service {
public:
    void Initialize() override;

    CameraView& View() const override;
    // Qualified, because inside this class the plain name means the method.
    velorun::Camera& Camera() const override;
    void SetCloseCamera() override;
    void SetRunningCamera() override;

private:
    void Follow(Car& car);

    Inject<CameraView> _view;
    Inject<ICarController> _cars;
    Inject<ISettingsManager> _settings;
};

}  // namespace velorun
