#pragma once

#include <string>

#include "engine/reactive/ReactiveCommand.hpp"

namespace velorun {

/// Shows the server's messages in the lobby: after the launch, and at each return to the home page.
class ICrmManager {
public:
    virtual ~ICrmManager() = default;

    /// A message's button asks the lobby for the screen of this name.
    ReactiveCommand<std::string> OpenScreen;
    /// Set by the loading scene. No message shows before.
    bool LoadingDone = false;
};

}  // namespace velorun
