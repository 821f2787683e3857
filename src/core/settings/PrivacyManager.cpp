/*
 * Asks for the policy at start-up until it has been accepted, then saves and announces the
 * acceptance once.
 */
#include "core/settings/PrivacyManager.hpp"

#include "lobby/popups/IPopupManager.hpp"

namespace velorun {

void PrivacyManager::Initialize() {
    // Must come before the check, which would otherwise see the default and ask every time.
    Load();
    if (!IsPolicyAccepted()) _popups->ShowPopup("PrivacyPopup");
}

void PrivacyManager::AcceptPrivacyPolicy() {
    // The exchange sets the flag and returns its old value, so a second call neither saves nor
    // fires again.
    if (std::exchange(_repository.IsPolicyAccepted, true)) return;
    Save();
    _accepted.Execute();
}

}  // namespace velorun
