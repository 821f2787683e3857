/*
 * Writes the required number of stars into the info bubble, in the brand colour, and passes the
 * same number to the row of stars.
 */
#include "modes/events/screens/EventMissionNeededStarsContainer.hpp"

#include <fmt/format.h>

#include "engine/util/ValueExtensions.hpp"
#include "lobby/widgets/ColorsConfig.hpp"

namespace velorun {

const ComponentType<EventMissionNeededStarsContainer> EventMissionNeededStarsContainerType;

void EventMissionNeededStarsContainer::Init(int stars) const {
    _infoPanel->SetText(fmt::format("TO OBTAIN THE REWARDS YOU NEED A <color=#{}>{} STARS CAR",
                                    ToHexString(_colors->BrandColor), stars));
    _stars->Init(stars, stars);
}

}  // namespace velorun
