#pragma once

#include <atomic>
#include <filesystem>
#include <memory>
#include <thread>
#include <vector>

#include "engine/audio/ClipRecipe.hpp"
#include "engine/audio/Sound.hpp"

namespace velorun {

class AudioClip;
using AudioClipPtr = std::shared_ptr<const AudioClip>;

/// A recipe and, once someone wants to hear it, its samples. They are made on a thread of their own, so that even a
/// piece of music never holds up a frame.
class AudioClip {
public:
    static constexpr std::string_view Extensions = ".json";
    static AudioClipPtr Load(const std::filesystem::path& file);

    explicit AudioClip(ClipRecipe recipe) : _recipe(std::move(recipe)) {}

    const ClipRecipe& Recipe() const { return _recipe; }

    /// Starts making the samples, unless that has been done.
    void Prepare() const;

    /// Empty until they are ready. For any thread.
    std::span<const float> Samples() const { return _ready ? _samples : std::span<const float>(); }

private:
    const ClipRecipe _recipe;
    mutable std::vector<float> _samples;
    mutable std::atomic<bool> _ready = false;
    mutable std::jthread _worker;  // Last, so that it stops before the rest goes.
};

/// Plays a clip at any pitch, once or round and round.
class ClipPlayer : public Sound {
public:
    /// `start` is a share of the clip's length.
    ClipPlayer(AudioClipPtr clip, bool loop, float start);

    bool Render(std::span<float> out, float pitch) override;

private:
    AudioClipPtr _clip;
    bool _loop;
    double _position;
};

}  // namespace velorun
