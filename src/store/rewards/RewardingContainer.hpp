#pragma once

#include <optional>

#include "core/products/IPendingRewards.hpp"
#include "engine/reactive/ReactiveCommand.hpp"
#include "engine/templates/Template.hpp"

namespace velorun {

class Input;
class IPackManager;
class IRewardManager;
class RewardCard;

/// Reveals what the player is owed one card at a time, granting each as its card is added. Packs among them are
/// opened on the spot, their cards owed in their place. A tap adds all the rest at once. It begins when it first
/// shows.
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

    void Init(IPendingRewards::Debt debt) { _debt = debt; }
    void Skip();
    /// Grants what is left, with no cards.
    void GrantRest();

private:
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
    std::int64_t _shownAtFrame = 0;
    bool _over = false;
};

}  // namespace velorun
