/*
 * Fills the container with the game's configurations and services, most of them bound under the
 * interface that the rest of the game asks for. The `Game` constructor calls it after the platform
 * has bound its own services and before `Start`, so nothing here may count on a started service.
 * Configurations are loaded while binding; the services do their first work later, in their start
 * steps.
 */
#include "app/GlobalDiInstaller.hpp"

#include "core/account/AccountManager.hpp"
#include "core/account/PurchaseManager.hpp"
#include "core/analytics/AnalyticsManager.hpp"
#include "core/assets/AssetsCacheManager.hpp"
#include "core/assets/AssetsManager.hpp"
#include "core/assets/TextureDownloader.hpp"
#include "core/audio/AudioManager.hpp"
#include "core/clock/ConnectionManager.hpp"
#include "core/clock/TimeService.hpp"
#include "core/config/GameConfig.hpp"
#include "core/config/SpareRecords.hpp"
#include "core/flow/EventSystemManager.hpp"
#include "core/flow/GameManager.hpp"
#include "core/flow/OrientationManager.hpp"
#include "core/localization/LocalizationManager.hpp"
#include "core/notifications/NotificationManager.hpp"
#include "core/preferences/PreferencesService.hpp"
#include "core/products/PendingRewards.hpp"
#include "core/products/RewardManager.hpp"
#include "core/products/RewardedRaceManager.hpp"
#include "core/remote/GameUpdateManager.hpp"
#include "core/remote/ServerManager.hpp"
#include "core/settings/PrivacyManager.hpp"
#include "core/settings/SettingsManager.hpp"
#include "core/social/SocialManager.hpp"
#include "core/web/WebManager.hpp"
#include "garage/GarageManager.hpp"
#include "garage/inventory/InventoryManager.hpp"
#include "garage/xp/XpManager.hpp"
#include "lobby/effects/SmartAnimation.hpp"
#include "lobby/popups/PopupManager.hpp"
#include "lobby/widgets/ColorsConfig.hpp"
#include "modes/career/CareerManager.hpp"
#include "modes/challenges/ChallengesManager.hpp"
#include "modes/duel/MatchNetworkManager.hpp"
#include "modes/duel/MultiplayerManager.hpp"
#include "modes/endless/EndlessRacesManager.hpp"
#include "modes/events/DailyEventsManager.hpp"
#include "modes/events/SpecialEventsManager.hpp"
#include "modes/firstrun/FtueManager.hpp"
#include "modes/goals/DailyGoalsManager.hpp"
#include "modes/towers/TowersManager.hpp"
#include "platform/ads/HouseAdService.hpp"
#include "platform/purchases/SandboxPurchaseService.hpp"
#include "store/StoreConfig.hpp"
#include "store/StoreManager.hpp"
#include "store/ads/AdsManager.hpp"
#include "store/messages/CrmManager.hpp"
#include "store/packs/PackManager.hpp"
#include "store/promo/PromoCodesManager.hpp"

namespace velorun {

namespace {

/// Binds the configuration whose file is named after its class.
template <class Config, class Interface = Config>
void BindConfig(Container& container) {
    // The class name is the key of the file, so renaming a configuration class means renaming its
    // file too. It is bound as const: whoever resolves it can read the values but not change them.
    container.BindInstance<const Interface>(Assets::Shared().Config<Config>(TypeName<Config>()));
}

}  // namespace

// Start steps run in this order.
void GlobalDiInstaller::InstallBindings(Container& container) {
    BindConfig<GameConfig>(container);
    BindConfig<DefaultsConfig>(container);
    // Loaded by the name `PopupsConfig` but found as `IPopupsConfig`, the one configuration here
    // that is asked for through an interface.
    BindConfig<PopupsConfig, IPopupsConfig>(container);
    BindConfig<LevelsConfig>(container);
    BindConfig<StoreConfig>(container);
    BindConfig<ColorsConfig>(container);
    BindConfig<SmartAnimationConfig>(container);

    // Users know just `IPurchaseService` and `IAdService`, so another implementation of either is
    // chosen here, without touching them.
    container.Bind<SandboxPurchaseService, IPurchaseService>();
    container.Bind<HouseAdService, IAdService>();
    container.Bind<TimeService, ITimeService>();
    // Ahead of the managers, because some of them, such as `AccountManager`, load their saved data
    // in their start step.
    container.Bind<PreferencesService, IPreferencesService>();
    container.Bind<TextureDownloader, ITextureDownloader>();

    container.Bind<GameManager, IGameManager>();
    container.Bind<PrivacyManager, IPrivacyManager>();
    // Has no interface, so it can be found only by its own class.
    container.Bind<EventSystemManager>();
    container.Bind<PopupManager, IPopupManager>();
    container.Bind<SettingsManager, ISettingsManager>();
    container.Bind<AudioManager, IAudioManager>();
    container.Bind<ConnectionManager, IConnectionManager>();
    container.Bind<OrientationManager, IOrientationManager>();
    container.Bind<InventoryManager, IInventoryManager>();
    // One binding under two interfaces, so the garage and the workshop are the same object and
    // share its state.
    container.Bind<GarageManager, IGarageManager, ICarWorkshop>();
    container.Bind<CareerManager, ICareerManager>();
    // The balances are filled in this start step. Services bound below can read them in theirs;
    // those above start too early for that.
    container.Bind<AccountManager, IAccountManager>();
    container.Bind<PackManager, IPackManager>();
    container.Bind<StoreManager, IStoreManager>();
    container.Bind<EndlessRacesManager, IEndlessRacesManager>();
    container.Bind<DailyEventsManager, IDailyEventsManager>();
    container.Bind<DailyGoalsManager, IDailyGoalsManager>();
    container.Bind<ChallengesManager, IChallengesManager>();
    container.Bind<XpManager, IXpManager>();
    container.Bind<FtueManager, IFtueManager>();
    // Needs the account and the popups, both bound above, though it uses them only when a purchase
    // is made.
    container.Bind<PurchaseManager, IPurchaseManager>();
    container.Bind<RewardManager, IRewardManager>();
    container.Bind<AdsManager, IAdsManager>();
    container.Bind<WebManager, IWebManager>();
    // Its start step puts off subscribing to other services until the next frame, so it does not
    // depend on what has started by now.
    container.Bind<AnalyticsManager, IAnalyticsManager>();
    // `AccountManager` starts earlier but turns to this service only when asked for the player's
    // id, so the later place does not matter to it.
    container.Bind<SocialManager, ISocialManager>();
    container.Bind<ServerManager, IServerManager>();
    container.Bind<CrmManager, ICrmManager>();
    // Stale pictures are swept in this start step, before `Game` asks for the loading scene.
    container.Bind<AssetsCacheManager, IAssetsCacheManager>();
    container.Bind<NotificationManager, INotificationManager>();
    container.Bind<TowersManager, ITowersManager>();
    container.Bind<AssetsManager, IAssetsManager>();
    // Like `EventSystemManager`, bound under its own class alone.
    container.Bind<GameUpdateManager>();
    container.Bind<MultiplayerManager, IMultiplayerManager>();
    container.Bind<MatchNetworkManager, IMatchNetworkManager>();
    container.Bind<PromoCodesManager, IPromoCodesManager>();
    container.Bind<SpecialEventsManager, ISpecialEventsManager>();
    container.Bind<RewardedRaceManager, IRewardedRaceManager>();
    container.Bind<LocalizationManager, ILocalizationManager>();
    container.Bind<PendingRewards, IPendingRewards>();
}

}  // namespace velorun
