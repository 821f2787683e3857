#include "store/rewards/RewardingContainer.hpp"

#include "core/audio/IAudioManager.hpp"
#include "core/products/IRewardManager.hpp"
#include "engine/input/Input.hpp"
#include "lobby/cards/Card.hpp"
#include "store/packs/IPackManager.hpp"

namespace velorun {

const ComponentType<RewardingContainer> RewardingContainerType;

namespace {

constexpr float CardScale = 0.88F;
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
        if (_packs->GetAvailablePacksCount(pack) == 0) continue;
        _packs->OpenPack(pack, 1);
        _rewards->Reward({card});
        return card;
    }
    const auto owed = _debt ? _pending->Owed(*_debt) : std::vector<Product>();
    if (owed.empty()) return std::nullopt;
    _pending->SettleNext(*_debt);
    const auto* pack = owed.front().As<Pack>();
    if (!pack) return owed.front();
    Init(pack->PackId, pack->Amount);
    return GrantNext();
}

void RewardingContainer::OpenPack() {
    if (_over) return;
    const auto product = GrantNext();
    if (!product) {
        _over = true;
        return OnFinish.Execute();
    }
    OnNewProduct.Execute();
    _audio->Play(AudioId::ItemPick);
    AddCard(*product).PlayShowAnimations(0, [this] {
        OpenPack();
        OnAnimateCard.Execute();
    });
}

Card& RewardingContainer::AddCard(const Product& product) {
    auto& card = Instantiate<Card>("RewardCard", GetNode());
    card.Init(product);
    card.GetNode().Scale = {CardScale, CardScale};
    return card;
}

void RewardingContainer::Skip() {
    if (std::exchange(_over, true)) return;
    EndJobs();
    while (const auto product = GrantNext()) AddCard(*product);
    OnSkip.Execute();
}

}  // namespace velorun
