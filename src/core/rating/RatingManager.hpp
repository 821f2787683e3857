#pragma once

#include "core/preferences/ManagerWithRepository.hpp"
#include "engine/reactive/ReactiveCommand.hpp"
#include "engine/time/Timers.hpp"

namespace velorun {

class IPopupManager;
class IWebManager;

struct RatingConfig {
    std::vector<int> ShowLevels;

    void Describe(Archive& archive) { archive("ShowLevels", ShowLevels); }
};

struct RatingData {
    int Rating = 0;
    std::vector<int> ShowedLevels;

    void Describe(Archive& archive) {
        archive("Rating", Rating);
        archive("ShowedLevels", ShowedLevels);
    }
};

class IRatingManager {
public:
    virtual ~IRatingManager() = default;

    virtual void ShowRatingPopup() = 0;
};

/// Asks for one to five stars, and leads on to the store, the contact page or the community. The game does not bind it.
class RatingManager final : public IRatingManager, public ManagerWithRepository<RatingData> {
public:
    RatingManager() : ManagerWithRepository("SaveRating") {}

    void Initialize() override;
    void ShowRatingPopup() override;
    void Rate(int rating);
    void OnCancel();
    void StoreRateCancel();

    ReactiveCommand<std::string> OnFunctionCall;
    ReactiveCommand<int> OnRate;

private:
    void Ask(const char* title, const char* message, const char* no, const char* yes, Action onNo, Action onYes);

    Inject<IPopupManager> _popups;
    Inject<IWebManager> _web;
    const RatingConfig* _config = nullptr;
};

}  // namespace velorun
