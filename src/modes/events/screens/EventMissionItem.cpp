/*
 * Shows a mission with its goals, reward, skip price and completion count. After a race, Init can
 * first show the count from before the last completion; Animate then flashes and calls Init again
 * to reveal the present one.
 */
#include "modes/events/screens/EventMissionItem.hpp"

#include "engine/time/Timers.hpp"
#include "engine/util/NumberExtensions.hpp"
#include "lobby/effects/SmartAnimation.hpp"
#include "modes/events/EventConfig.hpp"

namespace velorun {

const ComponentType<EventMissionGoalItem> EventMissionGoalItemType;
const ComponentType<EventMissionItem> EventMissionItemType;
const ComponentType<SpecialEventMissionItem> SpecialEventMissionItemType;

namespace {

constexpr float FlashSeconds = 0.15F;

}  // namespace

void EventMissionGoalItem::Init(const Flag& flag) const {
    _text->SetText(flag.Label());
}

// The special item differs only in the manager that its counts come from.
EventMissionItem& EventMissionItem::Create(Node& parent, bool special) {
    return special ? Instantiate<SpecialEventMissionItem>(parent) : Instantiate<EventMissionItem>(parent);
}

void EventMissionItem::Init(const EventMission& mission, bool willPlayAnim) {
    _mission = &mission;
    _rewardItem->Init(mission.GetReward());
    _rewardItem->SetPackInfoButtonActive(true);
    _skipButton->SetActive(mission.IsSkippable);
    _skipPriceText->SetText(FormatWithCommas(mission.SkipPrice));

    // Init runs again from Animate, so the goals of the earlier run have to go.
    _itemsContainer->DestroyChildren();
    for (const Flag& flag : mission.Flags) Instantiate<EventMissionGoalItem>(*_itemsContainer).Init(flag);

    int count = _events->GetEventCompletedMissionsCount(mission);
    // After the third completion this shows 2, and the flash brings up 3. A count of 0 stays, so
    // it never turns negative.
    if (willPlayAnim && count > 0) --count;
    _startCountText->SetText("0/" + FormatWithCommas(mission.Count));
    _progressCountText->SetText(FormatWithCommas(count) + "/" + FormatWithCommas(mission.Count));
    _completedCountText->SetText(FormatWithCommas(mission.Count));
    // With a Count of 3, the start text shows at 0, the progress at 1 and 2, and the completed
    // mark from 3 on.
    _startCountText->SetActive(count == 0);
    _progressContainer->SetActive(count > 0 && count < mission.Count);
    _completedContainer->SetActive(count >= mission.Count);
}

void EventMissionItem::Animate(bool initInMiddle) {
    auto& flash = GetNode().Add<SmartAnimation>();
    flash.FullWhite = true;
    flash.FullWhiteDuration = FlashSeconds;
    flash.Play();
    // Needs an earlier Init, which sets the mission. The wait equals the full white part of the
    // flash, so the change of numbers is covered.
    if (initInMiddle) SecondsTimer(*this, FlashSeconds, [this] { Init(*_mission, false); });
}

}  // namespace velorun
