/*
 * Declares the purchase service, which holds no balance itself: the account keeps the money and
 * the popups report a shortage.
 */
#pragma once

#include "core/account/IPurchaseManager.hpp"
#include "engine/inject/Inject.hpp"

namespace velorun {

class IAccountManager;
class IPopupManager;

class PurchaseManager final : public IPurchaseManager, public Service {
public:
    bool Purchase(std::int64_t amount, CurrencyType type) override;

private:
    Inject<IAccountManager> _account;
    Inject<IPopupManager> _popups;
};

}  // namespace velorun
