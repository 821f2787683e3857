/*
 * Hands the scene's services to the popup manager when its installer is prepared.
 */
#include "core/flow/SceneInstaller.hpp"

#include "lobby/popups/IPopupManager.hpp"

namespace velorun {

void SceneInstaller::Prepare() {
    _popups->SetSceneContainer(GetNode().Services());
}

}  // namespace velorun
