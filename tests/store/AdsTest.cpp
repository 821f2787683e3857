/*
 * Checks that ads switched off in the configuration leave the video pack showing its loading
 * state, and that the purchase flag survives a restart.
 */
#include "platform/preferences/IPreferenceStore.hpp"
#include "store/StoreFixture.hpp"
#include "store/ads/IAdsManager.hpp"

namespace velorun {
namespace {

using Ads = StoreFixture;

TEST_F(Ads, SwitchedOffTheyNeverLoadAndThePackWaitsForThem) {
    OverrideContent("config/AdsConfig.json", R"({"EnableForDevices": false, "Ads": []})");
    StartInLobby();
    Play("tap shop\nuntil StoreScreen\nscroll pack-Ads\nwait 10");
    EXPECT_FALSE(Get<IAdsManager>().VideoAdReady().Value());
    EXPECT_TRUE(Drive().Sees("pack-Ads/ad-loading"));
    EXPECT_FALSE(Drive().Sees("pack-Ads/watch-ad"));
}

TEST_F(Ads, ThePaidForFlagIsKept) {
    StartInLobby();
    EXPECT_FALSE(Get<IAdsManager>().Purchased());
    Get<IAdsManager>().SetPurchased(true);
    Restart();
    EXPECT_TRUE(Get<IAdsManager>().Purchased());
    // The default of -1 tells a flag that was never written from a stored 0.
    EXPECT_EQ(Get<IPreferenceStore>().GetInt("AdsPurchasedStatusKey", -1), 1);
}

}  // namespace
}  // namespace velorun
