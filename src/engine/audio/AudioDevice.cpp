/*
 * Opens an SDL audio device that pulls mono float samples from the mixer through a callback. If
 * none opens, the reason is logged and the mixer is left unconnected. The mixer must outlive the
 * device, since the callback holds a bare pointer to it.
 */
#include "engine/audio/AudioDevice.hpp"

#include <SDL.h>
#include <fcntl.h>
#include <unistd.h>

#include "engine/audio/Mixer.hpp"
#include "engine/base/Log.hpp"

namespace velorun {
namespace {

constexpr Uint16 BufferSamples = 512;

// SDL calls this on its own audio thread. The size is in bytes: 2048 of them are 512 floats.
void FillBuffer(void* mixer, Uint8* bytes, int size) {
    static_cast<Mixer*>(mixer)->Mix({reinterpret_cast<float*>(bytes), size / sizeof(float)});
}

/// On a machine without a sound card, ALSA prints a page of complaints before it gives up.
class QuietErrors {
public:
    QuietErrors() {
        const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
        dup2(nowhere, STDERR_FILENO);
        close(nowhere);
    }
    ~QuietErrors() {
        dup2(_errors, STDERR_FILENO);
        close(_errors);
    }

private:
    // Initialised before the constructor's body runs, so it saves the real error stream before
    // that is redirected.
    int _errors = dup(STDERR_FILENO);
};

}  // namespace

AudioDevice::AudioDevice(Mixer& mixer) {
    const SDL_AudioSpec wanted{.freq = SampleRate,
                               .format = AUDIO_F32SYS,
                               .channels = 1,
                               .samples = BufferSamples,
                               .callback = FillBuffer,
                               .userdata = &mixer};
    {
        // The inner scope ends before the log call below, so error output is back by then.
        const QuietErrors quiet;
        _started = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
        if (_started) _device = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
    }
    if (!_device) {
        Log::Info("Playing without sound: {}", SDL_GetError());
        return;
    }
    // SDL opens devices paused, so the mixer is connected before the first callback.
    mixer.Connect();
    SDL_PauseAudioDevice(_device, 0);
}

AudioDevice::~AudioDevice() {
    // Closing comes first: it ends the callbacks before the subsystem goes.
    if (_device) SDL_CloseAudioDevice(_device);
    if (_started) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

}  // namespace velorun
