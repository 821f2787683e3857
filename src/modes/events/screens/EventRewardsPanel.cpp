/*
 * Presents the missions of the raced event, then scrolls to each completed one and flashes it. The
 * items are first built with the older count, and Animate reveals the new one.
 */
#include "modes/events/screens/EventRewardsPanel.hpp"

#include <algorithm>

#include "core/flow/IGameManager.hpp"
#include "engine/tween/Tween.hpp"
#include "modes/events/EventConfig.hpp"
#include "modes/events/screens/EventMissionItem.hpp"

namespace velorun {

const ComponentType<EventRewardsPanel> EventRewardsPanelType;
const ComponentType<SpecialEventRewardsPanel> SpecialEventRewardsPanelType;

namespace {

constexpr float ScrollSeconds = 0.3F;
constexpr float LingerSeconds = 0.4F;

}  // namespace

Routine EventRewardsPanel::Present() {
    const EventConfig& event = *RacedEvent(*_gameManager);
    // A copy, because the routine waits between steps and the manager's list may be cleared
    // meanwhile.
    const std::vector<const EventMission*> completed = _events->RecentlyCompletedMissions();
    std::vector<EventMissionItem*> items;
    for (const EventMission& mission : event.Missions) {
        items.push_back(&EventMissionItem::Create(*_container, _events.IsSpecial));
        // Missions are compared by address, so the list must point into this same config.
        items.back()->Init(mission, std::ranges::count(completed, &mission) > 0);
    }
    co_await NextFrame();

    for (const EventMission* mission : completed) {
        const int index = event.IndexOf(*mission);
        if (index < 0) continue;
        // With 4 items, index 2 scrolls to 2/3. The lower bound of 1 avoids dividing by zero for a
        // single item.
        const float position = float(index) / float(std::max<size_t>(items.size() - 1, 1));
        TweenValue(*this, _scrollRect->NormalizedPosition().x, position, ScrollSeconds, [this](float x) {
            _scrollRect->SetNormalizedPosition({x, 1});
        });
        co_await Seconds(ScrollSeconds);
        items[size_t(index)]->Animate(true);
        co_await Seconds(LingerSeconds);
    }
}

}  // namespace velorun
