#include "store/rewards/RewardingContainer.hpp"

#include "core/products/IRewardManager.hpp"
#include "engine/input/Input.hpp"
#include "store/packs/IPackManager.hpp"
#include "store/rewards/RewardCard.hpp"

namespace velorun {

const ComponentType<RewardingContainer> RewardingContainerType;

namespace {

/// More packs than this stay in the stock for another time, rather than make a row that never ends.
constexpr int MostPacksAtOnce = 100;

}  // namespace

void RewardingContainer::Init(PackId id, int count) {
    for (const Product& card : _packs->GetPackCards(id, std::min(count, MostPacksAtOnce))) _drawn.push_back({id, card});
}

void RewardingContainer::Prepare() {
    _shownAtFrame = Time::Frame();
    SecondsTimer(*this, StartTime, [this] {
        OnStartOpening.Execute();
        OpenPack();
    });
}

void RewardingContainer::Update() {
    const bool tapped = std::ranges::count(_input->Touches(), TouchPhase::Began, &Touch::Phase) > 0;
    if (tapped && Time::Frame() > _shownAtFrame) Skip();
}

std::optional<Product> RewardingContainer::GrantNext() {
    while (!_drawn.empty()) {
        const auto [pack, card] = _drawn.front();
        _drawn.pop_front();
        // One at a time: left in the stock by a quit, a pack that is not on sale could not be opened.
        if (_debt) _pending->SettlePacks(*_debt, 1);
        if (_packs->GetAvailablePacksCount(pack) == 0) continue;
        _packs->OpenPack(pack, 1);
        _rewards->Reward({card});
        return card;
    }
    const auto owed = _debt ? _pending->Owed(*_debt) : std::vector<Product>();
    if (owed.empty()) return std::nullopt;
    if (const auto* pack = owed.front().As<Pack>()) {
        _pending->SettlePacks(*_debt, pack->Amount - MostPacksAtOnce);
        Init(pack->PackId, pack->Amount);
        return GrantNext();
    }
    _pending->SettleNext(*_debt);
    return owed.front();
}

void RewardingContainer::OpenPack() {
    if (_over) return;
    const auto product = GrantNext();
    if (!product) {
        _over = true;
        return OnFinish.Execute();
    }
    OnNewProduct.Execute();
    AddCard(*product).Reveal([this] {
        OpenPack();
        OnAnimateCard.Execute();
    });
}

RewardCard& RewardingContainer::AddCard(const Product& product) {
    auto& card = Instantiate<RewardCard>(GetNode());
    card.Init(product);
    return card;
}

void RewardingContainer::Skip() {
    if (std::exchange(_over, true)) return;
    EndJobs();
    while (const auto product = GrantNext()) AddCard(*product);
    OnSkip.Execute();
}

}  // namespace velorun
