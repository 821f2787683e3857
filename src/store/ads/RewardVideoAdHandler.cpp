/*
 * Follows one rewarded video by its events: loading makes it available, and a reward, a failure or
 * a close ends it through Complete and then Dispose. A handler is meant for a single video, so the
 * owner makes a new one after OnDispose.
 */
#include "store/ads/RewardVideoAdHandler.hpp"

#include "engine/base/Log.hpp"

namespace velorun {

void RewardVideoAdHandler::Init(const std::string& adUnitId) {
    _ad = _service.CreateRewardedAd(adUnitId);
    // Subscribed before Load, so that no event of the load is missed.
    _ad->Happened.Subscribe(_listening, [this](AdEvent event) { Handle(event); });
    _ad->Load();
}

void RewardVideoAdHandler::Show() {
    if (_ad && _ad->IsLoaded()) _ad->Show();
}

void RewardVideoAdHandler::Handle(AdEvent event) {
    switch (event) {
        case AdEvent::Loaded: Log::Debug("Ad loaded."); return Available.Set(true);
        case AdEvent::Shown: return Log::Debug("Ad shown successfully.");
        case AdEvent::FailedToLoad: return Complete(false, "Ad failed to load.");
        case AdEvent::FailedToShow: return Complete(false, "Ad failed to show.");
        case AdEvent::UserRewarded: return Complete(true, "Ad has rewarded user.");
        case AdEvent::Closed: return Complete(false, "Ad is closed.");
    }
}

void RewardVideoAdHandler::Complete(bool rewarded, std::string_view logText) {
    Log::Debug("{}", logText);
    OnComplete.Execute(rewarded);
    Dispose();
}

// Listening ends first, so a Closed that follows UserRewarded is not reported as a second,
// unrewarded completion. The ad object itself is kept, because this can run inside the ad's own
// event; it goes when the handler does.
void RewardVideoAdHandler::Dispose() {
    _listening.EndJobs();
    Available.Set(false);
    OnDispose.Execute();
}

}  // namespace velorun
