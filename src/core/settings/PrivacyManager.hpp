/*
 * Keeps the player's acceptance of the policy as one stored flag, with a command that tells
 * listeners of the change. `Initialize` loads the flag and `AcceptPrivacyPolicy` is the one method
 * that sets it, so the two together decide whether the popup is shown.
 */
#pragma once

#include "core/preferences/ManagerWithRepository.hpp"
#include "core/settings/IPrivacyManager.hpp"

namespace velorun {

class IPopupManager;

struct PrivacyRepository {
    // False by default, so a player without a saved record is asked.
    bool IsPolicyAccepted = false;

    void Describe(Archive& archive) { archive("IsPolicyAccepted", IsPolicyAccepted); }
};

class PrivacyManager final : public IPrivacyManager, public ManagerWithRepository<PrivacyRepository> {
public:
    PrivacyManager() : ManagerWithRepository("QXPRmmODKEMPol") {}

    void Initialize() override;

    const ReactiveCommand<>& Accepted() const override { return _accepted; }
    bool IsPolicyAccepted() const override { return _repository.IsPolicyAccepted; }
    void AcceptPrivacyPolicy() override;

private:
    Inject<IPopupManager> _popups;
    ReactiveCommand<> _accepted;
};

}  // namespace velorun
