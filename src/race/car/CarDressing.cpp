/*
 * Lists the car's paintable parts and writes a driver name and colours into the car, from the
 * account and garage for the player and from the given data for an opponent. GatherParts has to
 * run first, since the dressing functions change entries that exist and add none.
 */
#include "race/car/CarDressing.hpp"

#include "core/account/IAccountManager.hpp"
#include "engine/base/Random.hpp"
#include "engine/ui/ColorPicker.hpp"
#include "garage/ICarWorkshop.hpp"
#include "race/car/Car.hpp"
#include "race/car/CarLook.hpp"

namespace velorun {
namespace {

constexpr std::array RandomColorParts{CarPartId::DoorHandle, CarPartId::FrontLogo,      CarPartId::FrontTire,
                                      CarPartId::RearTire,   CarPartId::FrontSideLight, CarPartId::RearSideLight,
                                      CarPartId::SideLogo,   CarPartId::SideMirror};

void ChooseColor(Car& car, CarPartId id, Color color) {
    // Paint for a part that this car lacks is dropped.
    if (CarPart* part = car.FindPart(id)) part->Color = color;
}

}  // namespace

void GatherParts(Car& car, const CarLook& look) {
    for (const CarPartId id : EnumValues<CarPartId>()) {
        if (look.HasPart(id)) car.Parts.push_back({id});
    }
}

void DressAsPlayer(Car& car) {
    car.DriverName = Inject<IAccountManager>()->Name().Value();
    const Inject<ICarWorkshop> workshop;
    for (CarPart& part : car.Parts) part.Color = workshop->GetColor(car.Config().Id, part.Id);
}

void DressAsOpponent(Car& car, const PlayerData& opponent) {
    car.DriverName = opponent.Name;
    for (const auto& paint : opponent.PartColors) ChooseColor(car, paint.Id, paint.Color);
    if (!opponent.RandomColor) return;

    Random& random = Random::Shared();
    // One colour is drawn for all the listed parts. Coming last, it replaces any paint the
    // opponent's data gave them.
    const Color color = Hsv{random.Value(), random.Value(), random.Value()}.ToColor();
    for (const CarPartId id : RandomColorParts) ChooseColor(car, id, color);
}

}  // namespace velorun
