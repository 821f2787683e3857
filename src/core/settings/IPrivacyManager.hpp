#pragma once

#include "engine/reactive/ReactiveCommand.hpp"

namespace velorun {

class IPrivacyManager {
public:
    virtual ~IPrivacyManager() = default;

    /// Fires when the player accepts, and never again.
    virtual const ReactiveCommand<>& Accepted() const = 0;
    virtual bool IsPolicyAccepted() const = 0;
    virtual void AcceptPrivacyPolicy() = 0;
};

}  // namespace velorun
