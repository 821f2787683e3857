#pragma once

#include <vector>

#include "core/products/Product.hpp"
#include "engine/time/Timers.hpp"

namespace velorun {

/// Rewards that the player has earned and not yet seen. Owe them in the frame that saves the record which says
/// "given": each is then struck off in the frame that grants it, and whatever a quit or a crash leaves over is
/// revealed at the next lobby start. So no reward is lost or doubled.
class IPendingRewards {
public:
    /// Names products that were owed together. It is good for this run only.
    using Debt = int;

    virtual ~IPendingRewards() = default;

    /// Owes the products, and reveals them in the rewards popup.
    void Give(std::vector<Product> products) { Show(Owe(std::move(products))); }
    /// The same, but while a race is loaded the popup waits for it to be left.
    virtual void GiveAfterRace(std::vector<Product> products) = 0;

    /// For a reveal that comes later: follow with `Show` or `Settle`.
    virtual Debt Owe(std::vector<Product> products) = 0;
    /// Does nothing for a debt that is settled or already on show.
    virtual void Show(Debt debt) = 0;
    /// Reveals everything that is owed.
    virtual void ShowAll() = 0;
    /// What an earlier run left owed and this one has not yet begun to reveal.
    virtual bool HasLeftOverToShow() const = 0;

    virtual std::vector<Product> Owed(Debt debt) const = 0;
    /// Grants the debt's first product and strikes it off.
    virtual void SettleNext(Debt debt) = 0;
    /// Puts these products in the place of the debt's first one: the cards drawn from its packs, say.
    virtual void ReplaceNext(Debt debt, std::vector<Product> products) = 0;
    /// Grants all of it, with no popup.
    void Settle(Debt debt) {
        while (!Owed(debt).empty()) SettleNext(debt);
    }
};

}  // namespace velorun
