/*
 * Calls Follow at once if the player's car already exists, and otherwise when CarReady fires.
 */
#include "race/hud/CarPanel.hpp"

#include "race/level/ICarController.hpp"

namespace velorun {

Car* CarPanel::PlayerCar() const {
    return _cars->Car();
}

void CarPanel::Prepare() {
    if (PlayerCar()) {
        Follow(*PlayerCar());
    } else {
        _cars->CarReady().Subscribe(*this, [this] { Follow(*PlayerCar()); });
    }
}

}  // namespace velorun
