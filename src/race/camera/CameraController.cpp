/*
 * Ties a close and a running virtual camera to the car once it is ready, and switches between them
 * by swapping their priorities. The close camera follows the car itself, the running one the aim
 * node, with a size and offset that track the camera distance setting. Speed brings in the running
 * camera; only SetCloseCamera goes back.
 */
#include "race/camera/CameraController.hpp"

#include "core/settings/ISettingsManager.hpp"
#include "race/camera/CameraView.hpp"
#include "race/car/Car.hpp"
#include "race/level/ICarController.hpp"

namespace velorun {
namespace {

const ComponentType<CameraView> CameraViewType;

/// In km/h.
constexpr float RunningSpeed = 10;
/// As a share of half the view's height. It leaves the top of the screen to the HUD.
constexpr float Headroom = 0.95F;

}  // namespace

void CameraController::Initialize() {
    _cars->CarReady().Subscribe(*this, [this] { Follow(*_cars->Car()); });
}

CameraView& CameraController::View() const {
    return *_view;
}

Camera& CameraController::Camera() const {
    return *_view->Camera;
}

void CameraController::Follow(Car& car) {
    VirtualCamera& running = *_view->RunningCamera;
    // The starting offset is captured once, so a distance of 1.5 times the default gives 1.5 times
    // that offset, however often the setting changes.
    _settings->CameraDistance().Subscribe(*this, [this, &running, startOffset = running.FollowOffset](float distance) {
        running.OrthographicSize = distance;
        running.FollowOffset = startOffset * (distance / _settings->DefaultCameraDistance());
        _view->Aim->Headroom = distance * Headroom;
    });
    _view->Aim->Follow(car.GetNode());
    running.Follow(&_view->Aim->GetNode());

    _view->CloseCamera->FollowOffset.y += car.Config().CloseCameraDeltaY;
    _view->CloseCamera->Follow(&car.GetNode());

    car.Speed.Subscribe(*this, [this](float speed) {
        // Checked at each reported speed, so a close view chosen above 10 km/h gives way at the
        // next report.
        if (speed > RunningSpeed) SetRunningCamera();
    });
}

void CameraController::SetCloseCamera() {
    _view->CloseCamera->Priority = 1;
    _view->RunningCamera->Priority = 0;
}

void CameraController::SetRunningCamera() {
    _view->CloseCamera->Priority = 0;
    _view->RunningCamera->Priority = 1;
}

}  // namespace velorun
