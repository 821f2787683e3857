/*
 * Holds the debts in memory by number, next to the saved record that is rebuilt from them. Three
 * further collections track which debts are on show, came from an earlier run, or wait for a race
 * to end.
 */
#pragma once

#include <set>

#include "core/preferences/ManagerWithRepository.hpp"
#include "core/products/IPendingRewards.hpp"

namespace velorun {

class IGameManager;
class IPopupManager;
class IRewardManager;

/// Its record is a list of lists of products.
class PendingRewards final : public IPendingRewards, public ManagerWithRepository<std::vector<std::vector<Product>>> {
public:
    PendingRewards() : ManagerWithRepository("PendingRewards") {}

    void Initialize() override;

    void GiveAfterRace(std::vector<Product> products) override;
    Debt Owe(std::vector<Product> products) override;
    void Show(Debt debt) override;
    void ShowAll() override;
    bool HasLeftOverToShow() const override;
    std::vector<Product> Owed(Debt debt) const override;
    void SettleNext(Debt debt) override;
    void ReplaceNext(Debt debt, std::vector<Product> products) override;

private:
    void Store();

    Inject<IGameManager> _game;
    Inject<IPopupManager> _popups;
    Inject<IRewardManager> _rewards;
    // The working copy: change this and call Store, as _repository is overwritten from it.
    std::map<Debt, std::vector<Product>> _debts;
    std::set<Debt> _onShow;
    // Not trimmed as debts are settled, so HasLeftOverToShow also checks _debts.
    std::set<Debt> _leftOver;
    std::vector<Debt> _afterRace;
    Debt _lastDebt = 0;
};

}  // namespace velorun
