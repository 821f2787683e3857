#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/reactive/ReactiveCommand.hpp"
#include "engine/templates/Template.hpp"
#include "engine/tween/Ease.hpp"

namespace velorun {

/// Plays the named states of its template: sets of tracks, each of which moves one property of one node.
class Animator final : public Component {
public:
    enum class Property { X, Y, Scale, ScaleX, ScaleY, Rotation, Alpha };

    /// Stops the state that is playing and starts this one from its first values.
    void Play(std::string_view state);
    /// In seconds.
    float Length(std::string_view state) const { return Find(state).length; }

    /// Carries the name of a state that has played to its end.
    ReactiveCommand<std::string> Finished;

private:
    struct Track {
        std::string target;
        Handle<Node> node;
        Property property;
        float from;
        float to;
        float delay;
        float duration;
        Ease ease;
    };
    struct State {
        std::vector<Track> tracks;
        float length = 0;
        bool loop = false;
        bool yoyo = false;
    };

    void Read(const Attributes& attributes) override;
    void Setup() override;
    void OnEnable() override;

    const State& Find(std::string_view state) const;
    static void Sample(const State& state, float seconds);

    std::map<std::string, State, std::less<>> _states;
    std::string _playOnEnable;
    bool _unscaled = false;
};

}  // namespace velorun
