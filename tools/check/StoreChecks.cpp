/*
 * Checks the store's config and the server's data against the services that use them. CheckStore
 * looks up the items and their prices, then passes the offers of both sources to CheckOffers with
 * one set of ids, so an id must be unique across the two. The pictures of the server's messages
 * and the promo codes come last.
 */
#include <set>

#include "check/ContentCheck.hpp"
#include "core/localization/ILocalizationManager.hpp"
#include "core/remote/IServerManager.hpp"
#include "core/remote/ServerData.hpp"
#include "engine/assets/Assets.hpp"
#include "engine/inject/Inject.hpp"
#include "engine/text/Utf8.hpp"
#include "store/IStoreManager.hpp"
#include "store/StoreConfig.hpp"
#include "store/promo/IPromoCodesManager.hpp"
#include "store/promo/PromoCodeData.hpp"

namespace velorun {
namespace {

constexpr std::string_view StoreFile = "config/StoreConfig.json";
// Only names the source in findings; the data itself comes through IServerManager.
constexpr std::string_view RemoteFile = "server/qx_config.json";

// Adds the offers' ids to `ids`, which the caller keeps between calls, so a clash with an earlier
// list is found too.
void CheckOffers(Findings& findings, const std::vector<LobbyStoreItemData>& offers, std::string_view file,
                 std::set<std::string>& ids) {
    const Inject<ILocalizationManager> texts;
    for (const LobbyStoreItemData& offer : offers) {
        findings.Require(ids.insert(offer.Id).second, file, offer.Id, "another offer has this id");
        // An empty key passes, as an offer need not have all three texts.
        for (const std::string& key : {offer.TitleKey, offer.DescriptionKey, offer.ButtonTextKey})
            findings.Require(key.empty() || texts->HasText(key), file, offer.Id, "there is no text " + key);
        // A Buy offer at price 0 is as much a gift as a Reward, unless it is sold for real money,
        // where Price does not decide.
        const bool isGift = offer.ButtonAction == ButtonAction::Reward ||
                            (offer.ButtonAction == ButtonAction::Buy && offer.Price == 0 && !offer.IsForRealMoney());
        findings.Require(!isGift || offer.AvailableOnlyOnce || offer.AvailableOnlyOnceDuringSession, file, offer.Id,
                         "is a gift that can be collected without end");
    }
}

void CheckStore(Findings& findings) {
    Assets& assets = Assets::Shared();
    const auto& store = assets.Config<StoreConfig>("StoreConfig");
    const Inject<IStoreManager> manager;
    // The result is dropped because the lookup is itself the check; an exception from it is left
    // to Attempt.
    for (const TokenStoreItemData& item : store.TokenStoreConfig.Items)
        findings.Attempt([&] { store.GetItem(item.Id); });
    for (const StoreItemData& bundle : store.BundleStoreConfig.Items)
        findings.Attempt([&] { store.GetItem(bundle.Id); });
    for (const StoreItemData& item : store.Items) {
        findings.Require(!manager->GetPrice(item.ProductIdGoogle).empty(), StoreFile, item.ProductIdGoogle,
                         "the purchase service does not sell it");
    }

    // Dereferenced at once, so the server's data must be there before this check runs.
    const ServerData& remote = *Inject<IServerManager>()->Data().Value();
    std::set<std::string> ids;
    CheckOffers(findings, store.LobbyStoreConfig.Items, StoreFile, ids);
    CheckOffers(findings, remote.LobbyStoreItems, RemoteFile, ids);
    // ImageUrl is taken as a path below the content's server folder: "a.png" must be the file
    // server/a.png.
    for (const CrmData& message : remote.CrmList) {
        findings.Require(std::filesystem::is_regular_file(assets.Root() / ("server/" + message.ImageUrl)), RemoteFile,
                         message.Id, "its picture is missing");
    }
    for (const PromoCodeData& promo : assets.Config<PromoCodesServerData>("pr_cd").PromoCodes) {
        // A code such as "Abc" differs from its lower-case form and is reported, however long it
        // is.
        findings.Require(promo.Code == Utf8::ToLower(promo.Code) &&
                             int(Utf8::Length(promo.Code)) >= IPromoCodesManager::ShortestCode,
                         "server/pr_cd.json", promo.Code, "is too short or has a capital, so it can never be entered");
    }
}

const ContentCheck Store(CheckStore);

}  // namespace
}  // namespace velorun
