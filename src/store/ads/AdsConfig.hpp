/*
 * Holds the advertisement settings, read through Describe: a few switches and a list of
 * placements, from which AdsManager picks the one whose unit id it loads.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/data/Archive.hpp"

namespace velorun {

enum class AdType { Interstitial, RewardAd };

struct AdData {
    std::string PlacementName;
    // The member bears the enum's name, hence the qualified type. In the default value, a name
    // before :: is looked up among types and namespaces only, so it still reaches the enum.
    velorun::AdType AdType = AdType::Interstitial;
    std::string IosUnitId;
    std::string AndroidUnitId;
    bool LoadOnStart = false;

    // Callers go through this method, so the choice of platform id is made in one place.
    const std::string& UnitId() const { return AndroidUnitId; }

    void Describe(Archive& archive) {
        archive("PlacementName", PlacementName);
        archive("AdType", AdType);
        archive("IosUnitId", IosUnitId);
        archive("AndroidUnitId", AndroidUnitId);
        archive("LoadOnStart", LoadOnStart);
    }
};

struct AdsConfig {
    /// False switches videos off altogether.
    bool EnableForDevices = false;
    bool EnableInEditor = false;
    bool ShowTrackingPopupInEditor = false;
    /// Only the first `RewardAd` is used.
    std::vector<AdData> Ads;

    void Describe(Archive& archive) {
        archive("EnableForDevices", EnableForDevices);
        archive("EnableInEditor", EnableInEditor);
        archive("ShowTrackingPopupInEditor", ShowTrackingPopupInEditor);
        archive("Ads", Ads);
    }
};

}  // namespace velorun
