#pragma once

#include <deque>

#include "core/products/IPendingRewards.hpp"
#include "engine/reactive/ReactiveCommand.hpp"
#include "engine/templates/Template.hpp"

namespace velorun {

class Input;
class IPackManager;
class IRewardManager;
class RewardCard;

/// Reveals products one card at a time, granting each as its card is added. A pack among them is opened on the spot.
/// A tap adds all the rest at once. It begins when it first shows.
class RewardingContainer final : public Component {
public:
    /// Seconds before the first card.
    float StartTime = 1.5F;

    ReactiveCommand<> OnStartOpening;
    /// Before each card that is animated.
    ReactiveCommand<> OnNewProduct;
    /// After a card's animation.
    ReactiveCommand<> OnAnimateCard;
    ReactiveCommand<> OnSkip;
    /// The last card has been animated. A skip does not fire it.
    ReactiveCommand<> OnFinish;

    /// Opens packs from the player's stock, one for each card.
    void Init(PackId id, int count);
    void Init(IPendingRewards::Debt debt) { _debt = debt; }
    void Skip();

private:
    struct Drawn {
        PackId pack;
        Product card;
    };

    void Prepare() override;
    void Update() override;
    bool NeedsFrames() const override { return false; }
    void OpenPack();
    /// Grants the next product that has a card of its own, and gives it.
    std::optional<Product> GrantNext();
    RewardCard& AddCard(const Product& product);

    Inject<Input> _input;
    Inject<IPackManager> _packs;
    Inject<IPendingRewards> _pending;
    Inject<IRewardManager> _rewards;
    std::optional<IPendingRewards::Debt> _debt;
    std::deque<Drawn> _drawn;
    std::int64_t _shownAtFrame = 0;
    bool _over = false;
};

}  // namespace velorun
