/*
 * Runs the offers shown for a car's stars. The base class wires the button and the points label,
 * while the derived classes supply the amount and the purchase; the locked variant leads to the
 * store instead.
 */
#include "garage/panels/StarOffers.hpp"

#include "garage/IGarageManager.hpp"
#include "lobby/frame/IScreenManager.hpp"

namespace velorun {

class StoreScreen;

const ComponentType<UnlockNewCarContainer> UnlockNewCarContainerType;
const ComponentType<StarUpContainer> StarUpContainerType;
const ComponentType<LockedContainer> LockedContainerType;

void StarOffer::Setup() {
    // The id is read at the click, so a later Init switches the car without wiring the button
    // again.
    GetNode().GetInChildren<Button>()->Clicked.Subscribe(*this, [this] { Accept(_id); });
}

void StarOffer::Init(CarId id) {
    _id = id;
    _points->Init(Points(id));
}

int UnlockNewCarContainer::Points(CarId id) const {
    return _garage->GetGaragePointsForUnlockCar(id);
}

void UnlockNewCarContainer::Accept(CarId id) const {
    _garage->UnlockCar(id);
}

int StarUpContainer::Points(CarId id) const {
    return _garage->GetGaragePointsForStarUpCar(id);
}

void StarUpContainer::Accept(CarId id) const {
    _garage->StarUpCar(id);
}

void LockedContainer::Setup() {
    _getBpButton->Clicked.Subscribe(*this, [this] { _screens->OpenScreen<StoreScreen>(); });
}

}  // namespace velorun
