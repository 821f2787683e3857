#pragma once

#include "engine/scene/SceneManager.hpp"
#include "engine/templates/Template.hpp"

namespace velorun {

/// Creates what lets the interface answer the pointer, in every scene.
class EventSystemManager final : public Service {
public:
    void Initialize() override { Instantiate("EventSystem", _scenes->Root()); }

private:
    Inject<SceneManager> _scenes;
};

}  // namespace velorun
