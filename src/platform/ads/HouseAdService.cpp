/*
 * Shows one of the game's own films as a rewarded video and reports its course as `AdEvent`s.
 * `Load` checks that a template exists for the unit id, `Show` uses that result up and
 * instantiates the view, and the view's countdown or close button decides whether a reward comes
 * before `Closed`. `Load` and the two requests of the service answer on the next frame, while
 * `Show` reports before it returns.
 */
#include "platform/ads/HouseAdService.hpp"

#include <cmath>

#include "engine/assets/Assets.hpp"
#include "engine/scene/SceneManager.hpp"
#include "engine/templates/Template.hpp"
#include "engine/time/Timers.hpp"
#include "engine/tween/Tween.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Label.hpp"
#include "engine/ui/Panel.hpp"

namespace velorun {
namespace {

/// What a device reports when it has no advertising identifier.
constexpr const char* NoAdvertisingId = "00000000-0000-0000-0000-000000000000";

/// The film on screen, with its countdown and a way out.
class HouseAdView final : public Component {
public:
    /// True when it was watched to its end.
    ReactiveCommand<bool> Ended;

private:
    void Read(const Attributes& attributes) override { _seconds = attributes.Required<float>("seconds"); }

    void Prepare() override {
        _close->Clicked.Subscribe(*this, [this] { End(false); });
        Tween(*this, _seconds, [this](float share) { ShowProgress(share); })
            .SetEase(Ease::Linear)
            .SetUnscaled()
            .OnComplete(*this, [this] { End(true); });
    }

    void ShowProgress(float share) const {
        _progress->SetFill(share);
        // Rounded up, so a film of 15 seconds starts at 15, shows 8 at half its length and reaches
        // 0 only at the end.
        _countdown->SetText(std::to_string(int(std::ceil(_seconds * (1 - share)))));
    }

    void End(bool watched) const {
        GetNode().Destroy();
        Ended.Execute(watched);
    }

    Child<Button> _close{*this, "close-ad"};
    Child<Ring> _progress{*this, "progress"};
    Child<Label> _countdown{*this, "countdown"};
    float _seconds = 0;
};

const ComponentType<HouseAdView> HouseAdViewType;

class HouseAd final : public IRewardedAd, private Owner {
public:
    HouseAd(std::string film, Node& stage) : _film(std::move(film)), _stage(stage) {}

    void Load() override {
        OnNextFrame(*this, [this] {
            _loaded = Assets::Shared().Has(_film, ".xml");
            Happened.Execute(_loaded ? AdEvent::Loaded : AdEvent::FailedToLoad);
        });
    }

    bool IsLoaded() const override { return _loaded; }

    // Clears `_loaded` before playing, so a second `Show` without a new `Load` skips `Play` and
    // reports `FailedToShow`.
    void Show() override {
        const bool plays = std::exchange(_loaded, false) && Assets::Attempt([this] { Play(); });
        Happened.Execute(plays ? AdEvent::Shown : AdEvent::FailedToShow);
    }

private:
    void Play() {
        // Closing early reports `Closed` alone; watching to the end reports `UserRewarded` first.
        Instantiate<HouseAdView>(_film, _stage).Ended.Subscribe(*this, [this](bool watched) {
            if (watched) Happened.Execute(AdEvent::UserRewarded);
            Happened.Execute(AdEvent::Closed);
        });
    }

    std::string _film;
    Node& _stage;
    bool _loaded = false;
};

}  // namespace

void HouseAdService::Connect(Owner& owner, std::function<void(const std::string&)> done) {
    OnNextFrame(owner, [done = std::move(done)] { done({}); });
}

void HouseAdService::RequestAdvertisingId(Owner& owner, std::function<void(const AdvertisingId&)> done) {
    OnNextFrame(owner, [done = std::move(done)] { done({.Value = NoAdvertisingId}); });
}

// The ad keeps a reference to the root node, so it must not be shown once that node is gone.
std::unique_ptr<IRewardedAd> HouseAdService::CreateRewardedAd(const std::string& unitId) {
    return std::make_unique<HouseAd>(unitId, _scenes->Root());
}

}  // namespace velorun
