/*
 * Declares the manager that redeems promo codes and remembers the used ones in its saved
 * repository. `OpenPopup` leads to the private `Redeem`, while `Verify` only looks a code up and
 * marks nothing as used.
 */
#pragma once

#include "core/preferences/ManagerWithRepository.hpp"
#include "store/promo/IPromoCodesManager.hpp"

namespace velorun {

class ILocalizationManager;
class IPendingRewards;
class IPopupManager;
class IServerManager;

struct PromoCodesRepository {
    // Grows by one with each redeemed code. Compare through `IsUsed`, since entries may be in any
    // case.
    std::vector<std::string> UsedPromoCodes;

    void Describe(Archive& archive) { archive("UsedPromoCodes", UsedPromoCodes); }
};

class PromoCodesManager final : public IPromoCodesManager, public ManagerWithRepository<PromoCodesRepository> {
public:
    PromoCodesManager() : ManagerWithRepository("UYZJQSpxsgapgtFvuca") {}

    void Initialize() override { Load(); }
    void OpenPopup() override;
    void Verify(const std::string& code, std::function<void(const PromoCodeData*, bool listArrived)> callback) override;

private:
    void Redeem(const std::string& code);
    bool IsUsed(const std::string& code) const;
    void Refuse(const std::string& messageKey) const;

    Inject<ILocalizationManager> _localization;
    Inject<IPendingRewards> _pendingRewards;
    Inject<IPopupManager> _popups;
    Inject<IServerManager> _server;
};

}  // namespace velorun
