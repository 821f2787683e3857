#pragma once

#include <string>

#include "engine/templates/Template.hpp"

namespace velorun {

class IAudioManager;
class ICareerManager;
class ILevelController;

/// A coin on a career track. It can be collected once over all the races of its level. In a template: `sound`.
class Coin final : public Component {
public:
    /// Names it within its level, in the career record.
    std::string Key() const;

    /// False when it has been collected already.
    bool Collect();

private:
    void Read(const Attributes& attributes) override;
    void Prepare() override;
    void OnEnable() override;
    void OnDisable() override;

    bool IsNeededForGoal() const;

    Child<Node> _picture{*this, "picture"};
    Inject<ICareerManager> _career;
    Inject<ILevelController> _level;
    Inject<IAudioManager> _audio;
    std::string _sound;
    bool _collected = false;
};

}  // namespace velorun
