#pragma once

#include "engine/scene/SceneManager.hpp"
#include "engine/templates/Template.hpp"

namespace velorun {

class IPopupManager;

/// Base of every scene's installer: from its first frame on, popups are injected from this scene.
class SceneInstaller : public Installer {
protected:
    void Prepare() override;

private:
    Inject<IPopupManager> _popups;
};

}  // namespace velorun
