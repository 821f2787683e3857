/*
 * Registers the popup canvas and its spinner, which turns endlessly while active.
 */
#include "lobby/popups/PopupView.hpp"

namespace velorun {

const ComponentType<CircleLoader> CircleLoaderType;
const ComponentType<PopupView> PopupViewType;

void CircleLoader::SetActive(bool active) {
    constexpr float TurnSeconds = 0.5F;
    Node& node = GetNode();
    node.SetActive(active);
    // Killing first keeps a second activation from stacking another endless turn on the same node.
    KillTweens(node);
    if (active)
        TweenRotate(node, node.Rotation - 360, TurnSeconds)
            .SetEase(Ease::Linear)
            .SetLoops(Tween::Forever)
            .SetUnscaled();
}

}  // namespace velorun
