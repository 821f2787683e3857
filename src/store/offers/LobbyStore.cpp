/*
 * Runs the lobby banner as one routine that takes the handler's offers in turn, shows each for a
 * set time and fades it out. The pointer _shown links this routine with the events around it: Show
 * sets it, the action button reads it, and clearing it ends the offer's turn early. A press goes
 * through Act, and only a true result marks the offer as used. The handler may then drop the offer
 * and fire NextItem, which comes back here and clears _shown.
 */
#include "store/offers/LobbyStore.hpp"

#include <algorithm>

#include "core/account/IPurchaseManager.hpp"
#include "core/config/LevelConfig.hpp"
#include "core/flow/IGameManager.hpp"
#include "core/localization/ILocalizationManager.hpp"
#include "core/products/IPendingRewards.hpp"
#include "core/products/IRewardManager.hpp"
#include "core/products/RewardedRaceManager.hpp"
#include "core/remote/IServerManager.hpp"
#include "core/remote/ServerData.hpp"
#include "core/web/IWebManager.hpp"
#include "engine/text/Utf8.hpp"
#include "engine/util/NumberExtensions.hpp"
#include "lobby/cards/ProductItem.hpp"
#include "lobby/frame/ILobbyController.hpp"
#include "store/IStoreManager.hpp"
#include "store/offers/ILobbyStoreHandler.hpp"
#include "store/screen/StoreViews.hpp"

namespace velorun {

const ComponentType<LobbyStore> LobbyStoreType;

namespace {

// Show also waits this long once the fade-out has begun, so the next offer is not filled in while
// the last one can still be seen.
constexpr float FadeSeconds = 0.35F;
constexpr int DefaultIntervalSeconds = 7;

}  // namespace

void LobbyStore::Prepare() {
    _banner->Alpha = 0;
    _banner->Ui().BlocksPointer = false;
    _actionButton->Clicked.Subscribe(*this, [this] {
        if (const auto* offer = _shown; offer && Act(*offer)) Handler().MarkAsUsed(offer->Id);
    });
    Handler().NextItem().Subscribe(*this, [this] {
        // NextItem does not say which offer left. A purchase that completes late may remove
        // another offer than the one on screen, which then keeps its turn.
        if (_shown && !IsListed(*_shown)) _shown = nullptr;
    });
    StartRoutine(*this, Rotate());
}

ILobbyStoreHandler& LobbyStore::Handler() const {
    return _store->LobbyStoreHandler();
}

bool LobbyStore::IsListed(const LobbyStoreItemData& offer) const {
    return std::ranges::count(Handler().Items(), &offer) > 0;
}

Routine LobbyStore::Rotate() {
    // The list is copied right after this wait. If it is empty by then, the routine ends and the
    // banner keeps the zero alpha from Prepare.
    co_await Until([this] { return _localization->Loaded().Value() && _store->Initialized().Value(); });
    // Walking a copy, no offer loses its turn when another leaves the list.
    const auto round = Handler().Items();
    // Offers leave the list but none join it, so one that is still listed is also in the copy, and
    // the loop cannot spin without finding it. With 4 offers and 3 backdrops, i runs 0, 1, 2, 3, 0
    // and the backdrops 0, 1, 2, 0, 0.
    for (size_t i = 0; !Handler().Items().empty(); i = (i + 1) % round.size()) {
        if (IsListed(*round[i])) co_await Show(round[i], _backdrops.at(i % _backdrops.size()));
    }
}

Routine LobbyStore::Show(const LobbyStoreItemData* offer, std::string backdrop) {
    _shown = offer;
    _backdrop->SetSource(backdrop);
    InitUI(*offer);
    // Saved at the start of the turn, so an offer with ShowOnlyOnce is withheld in the next run
    // even if the game closes before the turn is over.
    Handler().MarkAsShowed(offer->Id);
    TweenFade(*_banner, 1, FadeSeconds).OnComplete(*this, [this] { _banner->Ui().BlocksPointer = true; });

    // Zero or less falls back to 7 seconds.
    const int interval = _server->Data().Value()->LobbyStoreItemChangeInterval;
    // Only time on screen counts: an offer that comes once must not pass behind a race.
    for (float left = float(interval > 0 ? interval : DefaultIntervalSeconds); _shown && left > 0;) {
        co_await NextFrameWithin(left);
        if (IsRunning()) left -= Time::Delta();
    }

    _shown = nullptr;
    _banner->Ui().BlocksPointer = false;
    Handler().MarkAsPassed(*offer);
    // A turn cut short within 0.35 seconds still has its fade-in under way, which would work
    // against the fade-out.
    KillTweens(*_banner);
    TweenFade(*_banner, 0, FadeSeconds);
    co_await Seconds(FadeSeconds);
    // Without this wait the next offer would be marked as showed, and saved as such, while the
    // component is not running.
    co_await Until([this] { return IsRunning(); });
}

void LobbyStore::InitUI(const LobbyStoreItemData& offer) const {
    _titleText->SetText(_localization->GetText(offer.TitleKey));
    _descriptionText->SetText(_localization->GetText(offer.DescriptionKey));
    _valueText->SetText(
        fmt::format("x{} <size=36>{}", FormatWithCommas(offer.Value), Utf8::ToLower(_localization->GetText("value"))));
    _valueText->GetNode().Parent()->SetActive(offer.Value > 0);
    ShowPrice(offer);

    const char* defaultLabel = offer.IsForRealMoney() || offer.Price > 0 ? "buy" : "collect";
    _actionButton->SetText(_localization->GetText(offer.ButtonTextKey.empty() ? defaultLabel : offer.ButtonTextKey));
    _actionButton->SetActive(offer.HasButton);

    _productsContainer->DestroyChildren();
    for (const Product& product : offer.Products()) {
        auto& item = Instantiate<ProductItem>("OfferCell", *_productsContainer);
        // Each new cell goes to the front, so products A, B, C end up as C, B, A.
        item.GetNode().SetSiblingIndex(0);
        item.Init(product);
        item.SetPackInfoButtonActive(true);
    }
}

void LobbyStore::ShowPrice(const LobbyStoreItemData& offer) const {
    const bool costsCurrency = !offer.IsForRealMoney() && offer.Price > 0;
    // A real-money offer shows the store's price and ignores Price. A price of 0 reads as free
    // only where the button buys, so a link or a race does not carry that label.
    _freeText->SetActive(offer.ButtonAction == ButtonAction::Buy && !offer.IsForRealMoney() && offer.Price == 0);
    _priceIcon->SetActive(costsCurrency);
    _priceIcon->SetSource(CurrencyIcon(offer.CurrencyType));
    _priceText->SetActive(costsCurrency || offer.IsForRealMoney());
    _priceText->SetText(offer.IsForRealMoney() ? _store->GetPrice(offer.ProductId()) : FormatWithCommas(offer.Price));
}

// Screens and links count as used once opened. A real-money purchase gives false here, and the
// handler marks the offer when the purchase completes.
bool LobbyStore::Act(const LobbyStoreItemData& offer) const {
    switch (offer.ButtonAction) {
        case ButtonAction::Reward: _pendingRewards->Give(offer.Products()); return true;
        case ButtonAction::MoveToEvents: _lobby->OpenScreen("DailyEventsScreen"); return true;
        case ButtonAction::OpenStore: _lobby->OpenScreen("StoreScreen"); return true;
        case ButtonAction::OpenUrl: _web->Open(offer.Url); return true;
        case ButtonAction::Buy: return Buy(offer);
        case ButtonAction::PlayRewardedRace: return PlayRewardedRace(offer);
        default: return false;
    }
}

bool LobbyStore::Buy(const LobbyStoreItemData& offer) const {
    if (offer.IsForRealMoney()) {
        // The handler does the rest, if the player pays.
        _store->Buy(offer.ProductId());
        return false;
    }
    if (!_purchases->Purchase(offer.Price, offer.CurrencyType)) return false;
    const std::vector<Product> products = offer.Products();
    // With 2 products and 2 currencies the reward goes straight to _rewards. With a third product
    // that is no currency, all three go through _pendingRewards.
    products.size() == offer.Currencies.size() ? _rewards->Reward(products) : _pendingRewards->Give(products);
    return true;
}

bool LobbyStore::PlayRewardedRace(const LobbyStoreItemData& offer) const {
    // Picked once and kept, since a random level is drawn anew at each call.
    const LevelConfig* level = offer.PickLevel();
    if (!level || _game->IsGameLoaded) return false;
    _rewardedRace->Products = offer.Products();
    _game->GameplayType = GameplayType::RewardedRace;
    _game->SelectedLevelConfig = level;
    _game->SelectedEnvironmentConfig = level->Environment;
    _game->LoadGame();
    return true;
}

}  // namespace velorun
