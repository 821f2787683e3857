/*
 * Keeps the garage's points, derives the level from them and grants each level's pack once.
 * AddGaragePoints saves the points and sets the level; a change of level then leads to RewardUpTo
 * on the next frame. StartLevels has to run first, as it loads the record and finds the config.
 */
#include "garage/rules/GarageLevels.hpp"

#include "core/products/IRewardManager.hpp"
#include "engine/assets/Assets.hpp"
#include "lobby/popups/IPopupManager.hpp"
#include "store/popups/PackBuyPopup.hpp"

namespace velorun {

void GarageRepository::Describe(Archive& archive) {
    archive("LastUsedCar", LastUsedCar);
    archive.Count("Points", Points);
    archive("RewardedLevels", RewardedLevels);
}

void GarageLevels::StartLevels() {
    Load();
    _config = &Assets::Shared().Config<GarageConfig>("GarageConfig");
    // Set before subscribing, so restoring the saved level does not itself reach the handler.
    _level.Set(_config->GetLevelByPoints(_repository.Points).Level);
    _level.Subscribe(*this, [this](int level) { OnNextFrame(*this, [this, level] { RewardUpTo(level); }); });
}

void GarageLevels::SetLastUsedCarConfig(CarId id) {
    _repository.LastUsedCar = id;
    Save();
}

void GarageLevels::AddGaragePoints(int points) {
    _repository.Points = std::min(_repository.Points + points, Archive::LargestCount);
    Save();
    _level.Set(_config->GetLevelByPoints(_repository.Points).Level);
    _updated.Execute();
}

// At the top level there is no next one, so the top level's own threshold is returned.
int GarageLevels::GetGarageNextLevelPoints() const {
    return GetGarageLevelData(GetGarageLevel() + (IsGarageLevelMax() ? 0 : 1)).PointsNeeded;
}

// Level 1 is where the garage starts and has no reward to grant.
bool GarageLevels::IsRewarded(int level) const {
    return level <= 1 || std::ranges::count(_repository.RewardedLevels, level) > 0;
}

// One large gain can pass several levels: going from 2 to 5 grants 3, 4 and 5, but only the pack
// of 5 is shown.
void GarageLevels::RewardUpTo(int level) {
    if (IsRewarded(level)) return;
    for (int reached = 2; reached <= level; ++reached) {
        if (IsRewarded(reached)) continue;
        _rewards->Reward({_config->GetLevel(reached).RewardPack});
        _repository.RewardedLevels.push_back(reached);
    }
    Save();
    // Behind, as the car whose unlock or star reached the level is celebrated first.
    _popups->ShowPopup<PackBuyPopup>(
        [pack = _config->GetLevel(level).RewardPack.PackId](PackBuyPopup& popup) { popup.Init(pack); },
        PopupOrder::BehindOfOpenPopup);
}

std::vector<CarId> GarageLevels::GetCarsForCurrentGarageLevel() const {
    std::vector<CarId> cars;
    for (const GarageLevel& row : _config->Levels) {
        if (row.Level <= GetGarageLevel()) cars.insert(cars.end(), row.Cars.begin(), row.Cars.end());
    }
    return cars;
}

std::vector<CarId> GarageLevels::GetNotMaxedCarsForCurrentGarageLevel() const {
    std::vector<CarId> cars = GetCarsForCurrentGarageLevel();
    std::erase_if(cars, [this](CarId id) { return IsCarBlueprintsMaxed(id); });
    return cars;
}

}  // namespace velorun
