#pragma once

namespace velorun {

// These numbers are stored in saves and sent to peers: only ever append.

// clang-format off
enum class CarId {
    Camry, Mclaren570s, GTB488, Turbo911, Spyder918, AgeraRS, Avio, Batur, C63, Centenario,
    Chiron, Civic, ContinentalGT, Cullinan, Dawn, ES, FxxK, G63, GT63s, GTRNismo,
    HuayraRoadster, I7, Jesko, LaFerrri, M3, M8, MullinerBacalar, Mustang1969, NSX, Panamera,
    Q8, Q50, S63W221, Senna, Urus, VoitureNoire, RoverVogue, R8, Tuatra,
};

/// A paintable part. Each is a layer of that name in a car's drawing.
enum class CarPartId {
    Body, HeadLight, BrakeLight, FrontTire, RearTire, FrontRim1, RearRim1, FrontRim2, RearRim2, FrontBumper,
    RearBumper, SideBumper, SideMirror, DoorHandle, FrontSideLight, RearSideLight, SideLogo, FrontLogo, Spoiler, FuelDoor,
    SpoilerConnect, FrontUnderLight, RearUnderLight, SideMetal, DoorLock, Exhaust, DoorCarbon, SpoilerTop, SideCarbon, Side,
};
// clang-format on

enum class Rarity { Common, Rare, Epic };
enum class SpecType { TopSpeed, Acceleration, Handling, Nitro };
enum class NitroId { None, Regular, Perfect, Double, Shockwave };
enum class CarIconType { Full, Front, Rear };
enum class ColorType { Custom, BaseColor };

}  // namespace velorun
