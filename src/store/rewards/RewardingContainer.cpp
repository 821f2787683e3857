/*
 * Pays out a debt of products one at a time and shows a card for each. `OpenPack` grants a
 * product, reveals it, and is called again when the reveal ends, until nothing is owed. A tap
 * grants and shows the rest at once, while `GrantRest` grants it without cards.
 */
#include "store/rewards/RewardingContainer.hpp"

#include "core/products/IRewardManager.hpp"
#include "engine/input/Input.hpp"
#include "store/packs/IPackManager.hpp"
#include "store/rewards/RewardCard.hpp"

namespace velorun {

const ComponentType<RewardingContainer> RewardingContainerType;

void RewardingContainer::Prepare() {
    _shownAtFrame = Time::Frame();
    SecondsTimer(*this, StartTime, [this] {
        OnStartOpening.Execute();
        OpenPack();
    });
}

void RewardingContainer::Update() {
    const bool tapped = std::ranges::count(_input->Touches(), TouchPhase::Began, &Touch::Phase) > 0;
    // The touch that opened the popup may still be reported in this frame and must not skip the
    // reveal.
    if (tapped && Time::Frame() > _shownAtFrame) Skip();
}

std::optional<Product> RewardingContainer::GrantNext() {
    while (_debt) {
        const std::vector<Product> owed = _pending->Owed(*_debt);
        if (owed.empty()) return std::nullopt;
        const Pack* pack = owed.front().As<Pack>();
        if (!pack) {
            // Settled before the card is shown, so closing the popup during the animation loses
            // nothing. `owed` is a local copy and stays valid.
            _pending->SettleNext(*_debt);
            return owed.front();
        }
        // The packs' cards are drawn together and owed in their place, in this frame.
        const int opened = std::min(pack->Amount, IPackManager::MostPacksAtOnce);
        // With a limit of 10, 25 packs would open 10 here and pass 15 on as a reward.
        if (opened < pack->Amount) _rewards->Reward({Pack{pack->PackId, pack->Amount - opened}});
        _pending->ReplaceNext(*_debt, _packs->GetPackCards(pack->PackId, opened));
    }
    return std::nullopt;
}

void RewardingContainer::GrantRest() {
    while (GrantNext()) {
    }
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
        // Adds the next card before announcing the step, so a listener that scrolls to the end
        // includes it.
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
    // `_over` also stops a reveal callback that still arrives from opening more.
    if (std::exchange(_over, true)) return;
    EndJobs();
    while (const auto product = GrantNext()) AddCard(*product);
    OnSkip.Execute();
}

}  // namespace velorun
