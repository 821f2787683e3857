/*
 * Plays named animations made of tracks, each moving one property of one node. `Read` fills the
 * states and `Setup` then finds the nodes and sorts the tracks, so both must come before `Play`.
 * `Play` runs a single tween over the length of the state, and `Sample` sets every property from
 * the time it is given. As `Sample` depends on nothing but that time, loops and backward legs need
 * no code of their own.
 */
#include "engine/ui/Animator.hpp"

#include "engine/tween/Tween.hpp"

namespace velorun {

const ComponentType<Animator> AnimatorType;

namespace {

void SetProperty(Node& node, Animator::Property property, float value) {
    using enum Animator::Property;
    switch (property) {
        case X: node.Position.x = value; break;
        case Y: node.Position.y = value; break;
        case Scale: node.Scale = {value, value}; break;
        case ScaleX: node.Scale.x = value; break;
        case ScaleY: node.Scale.y = value; break;
        case Rotation: node.Rotation = value; break;
        case Alpha: node.Alpha = value; break;
    }
}

}  // namespace

void Animator::Read(const Attributes& attributes) {
    attributes("play", _playOnEnable);
    attributes("unscaled", _unscaled);
    for (const Attributes& row : attributes.Rows("state")) {
        State& state = _states[row.Required<std::string>("name")];
        row("loop", state.loop);
        row("yoyo", state.yoyo);
        row("length", state.length);
        for (const Attributes& track : row.Rows("track")) {
            state.tracks.push_back({track.Or<std::string>("target", ""),
                                    {},
                                    track.Required<Property>("property"),
                                    track.Required<float>("from"),
                                    track.Required<float>("to"),
                                    track.Or("delay", 0.F),
                                    track.Required<float>("duration"),
                                    track.Or("ease", Ease::OutQuad)});
            // The length grows to cover the track that ends last: a given length of 0.4 with a
            // track of delay 0.2 and duration 0.5 becomes 0.7. A greater given length is kept, and
            // the end values hold for the rest.
            state.length = std::max(state.length, state.tracks.back().delay + state.tracks.back().duration);
        }
    }
    if (!_playOnEnable.empty() && !_states.contains(_playOnEnable)) attributes.Fail("play", "no such state");
}

void Animator::Setup() {
    for (auto& [name, state] : _states) {
        // `Sample` relies on this order. Tracks with equal delays keep the order in which they
        // were read, so the later one wins.
        std::ranges::stable_sort(state.tracks, {}, &Track::delay);
        for (Track& track : state.tracks) {
            track.node = track.target.empty() ? &GetNode() : GetNode().Find(track.target);
            if (!track.node)
                throw ContentError("the animation \"" + name + "\"", "there is no \"" + track.target + "\" to move");
        }
    }
}

void Animator::OnEnable() {
    if (!_playOnEnable.empty()) Play(_playOnEnable);
}

const Animator::State& Animator::Find(std::string_view state) const {
    const auto found = _states.find(state);
    if (found == _states.end())
        throw ContentError(GetNode().TemplateName, "no animation \"" + std::string(state) + "\"");
    return found->second;
}

void Animator::Play(std::string_view name) {
    const State& state = Find(name);
    // The animator itself is the target, so this stops its previous animation without `Finished`
    // and leaves tweens on other targets alone.
    KillTweens(*this);
    // The tween first applies on the next frame, so the opening pose is set now.
    Sample(state, 0);
    // Running from 0 to the length, over that same length and without easing, makes the value the
    // seconds into the animation. The state is held by reference and must stay in place while it
    // plays.
    TweenValue(*this, 0.F, state.length, state.length, [&state](float seconds) { Sample(state, seconds); })
        .SetEase(Ease::Linear)
        .SetUnscaled(_unscaled)
        .SetLoops(state.loop ? Tween::Forever : 1, state.yoyo ? LoopType::Yoyo : LoopType::Restart)
        .OnComplete(*this, [this, name = std::string(name)] { Finished.Execute(name); });
}

void Animator::Sample(const State& state, float seconds) {
    // Of several tracks on one property the latest that has begun holds, and before any has, the earliest.
    for (auto track = state.tracks.rbegin(); track != state.tracks.rend(); ++track) {
        // Going backward writes the earliest track last. With tracks on X at delays 0.2 and 1, the
        // first one's `from` holds at 0.1 seconds; at 0.5 the loop below overwrites it with the
        // first track's movement.
        if (track->node && seconds < track->delay) SetProperty(*track->node, track->property, track->from);
    }
    for (const Track& track : state.tracks) {
        if (!track.node || seconds < track.delay) continue;
        // The share passes 1 after the track's end, where `Evaluate` clamps it, so the track holds
        // `to`. A track without duration jumps there at once.
        const float share = track.duration > 0 ? (seconds - track.delay) / track.duration : 1;
        SetProperty(*track.node, track.property, Lerp(track.from, track.to, Evaluate(track.ease, share)));
    }
}

}  // namespace velorun
