/*
 * Counts both numbers down along the children: 2 of 3 among five children gives two filled stars,
 * one empty and two hidden.
 */
#include "lobby/widgets/StarsContainer.hpp"

namespace velorun {

const ComponentType<StarsContainer> StarsContainerType;

void StarsContainer::Init(int activeStars, int totalStars) const {
    for (Node* star : GetNode().Children()) {
        star->SetActive(totalStars-- > 0);
        star->ChildAt(0).SetActive(activeStars-- > 0);
    }
}

}  // namespace velorun
