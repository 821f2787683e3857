/*
 * Reads clip recipes, turns them into samples on a worker thread, and plays those samples with
 * interpolation. `Prepare` starts the worker, which raises `_ready` when it is done; until then a
 * `ClipPlayer` finds no samples and waits in place.
 */
#include "engine/audio/AudioClip.hpp"

#include "engine/audio/Synthesiser.hpp"
#include "engine/base/Files.hpp"
#include "engine/data/Archive.hpp"
#include "engine/math/Math.hpp"

namespace velorun {

AudioClipPtr AudioClip::Load(const std::filesystem::path& file) {
    ClipRecipe recipe;
    Archive::Parse(ReadFile(file), file.string(), Archive::UnknownKeys::Reject,
                   [&](Archive& archive) { archive.Value(recipe); });
    return std::make_shared<AudioClip>(std::move(recipe));
}

void AudioClip::Prepare() const {
    // A finished thread stays joinable until it is joined, so this also holds after the work is
    // done and the samples are made once.
    if (_worker.joinable()) return;
    _worker = std::jthread([this](const std::stop_token& stop) {
        _samples = Synthesise(_recipe, stop);
        // Set last: whoever sees true also sees the complete vector.
        _ready = true;
    });
}

// The position counts samples and comes from the recipe's length, as the samples may not exist
// yet.
ClipPlayer::ClipPlayer(AudioClipPtr clip, bool loop, float start)
    : _clip(std::move(clip)), _loop(loop), _position(Clamp01(start) * _clip->Recipe().Seconds * SampleRate) {}

bool ClipPlayer::Render(std::span<float> out, float pitch) {
    const auto samples = _clip->Samples();
    // Neither `out` nor the position is touched, so a late clip still begins at its start.
    if (samples.empty()) return true;

    const auto length = static_cast<double>(samples.size());
    const double step = pitch > 0 ? pitch : 0;
    for (float& sample : out) {
        if (_position >= length) {
            if (!_loop) return false;
            // Keeps the fraction: at length 100, 101.5 becomes 1.5.
            _position = std::fmod(_position, length);
        }
        const auto index = static_cast<size_t>(_position);
        // Position 2.25 mixes three quarters of sample 2 with a quarter of sample 3. The last
        // sample blends into the first in a loop, otherwise into silence.
        const float next = index + 1 < samples.size() ? samples[index + 1] : _loop ? samples[0] : 0;
        sample = Lerp(samples[index], next, static_cast<float>(_position - static_cast<double>(index)));
        _position += step;
    }
    return true;
}

}  // namespace velorun
